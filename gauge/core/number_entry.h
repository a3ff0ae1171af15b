// Numbers typed into the scratchpad, read as the pilot means them: the leading number of the
// text, with anything after it ignored ("350/" is 350, "113.1X" is 113.1). Not-a-number,
// infinities, hexadecimal forms and values out of range are no number.
//
//   LeadingWholeNumber("-12ABC") == -12
//   LeadingDecimalNumber("ABC") == std::nullopt
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvela {

std::optional<std::int32_t> LeadingWholeNumber(std::string_view text);
std::optional<double> LeadingDecimalNumber(std::string_view text);

}  // namespace corvela

// Numbers typed into the scratchpad, read as the "%d" and "%lf" conversions read them: blanks
// skipped, then the leading number of the text. No number, one out of range, NaN or infinity
// read as none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvela {

std::optional<std::int32_t> LeadingWholeNumber(std::string_view text);
std::optional<double> LeadingDecimalNumber(std::string_view text);

}  // namespace corvela

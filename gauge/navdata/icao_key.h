// The GPS module's facility keys: the kind letter first, the ident from the eighth character,
// blank padded ("VK1    SEA  ", "A      KSEA").
#pragma once

#include <cstddef>
#include <string_view>

#include "base/fixed_text.h"

namespace corvela {

inline constexpr std::size_t kIcaoIdentOffset = 7;

// The text of the key from its eighth character on; empty for a shorter key.
inline std::string_view IcaoIdentPart(std::string_view key) {
  return key.size() > kIcaoIdentOffset ? key.substr(kIcaoIdentOffset) : std::string_view();
}

// The ident of a key: from its eighth character, cut at the first blank. A null key has none.
inline FixedText<16> IdentOfIcaoKey(const char* key) {
  std::string_view rest = IcaoIdentPart(key != nullptr ? key : "");
  return FixedText<16>(rest.substr(0, rest.find(' ')));
}

}  // namespace corvela

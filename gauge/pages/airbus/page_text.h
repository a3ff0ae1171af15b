// Small pieces of text the Airbus pages share.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvela::airbus_pages {

// A number shown as a whole number: truncated toward zero; 0 for not-a-number, and held within
// what the screen's "%d" can show.
inline int Truncated(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  if (value <= kLowest) return std::numeric_limits<int>::min();
  if (value >= kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

inline constexpr char kDegreeSign = '\xB0';  // in the gauge font

}  // namespace corvela::airbus_pages

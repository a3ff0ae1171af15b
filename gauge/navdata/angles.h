// Headings and longitudes brought into their ranges: every magnetic heading the FMC shows or
// publishes lies in [0, 360), every longitude it computes in [-180, 180].
#pragma once

#include <cmath>

namespace corvela {

inline double NormalizedHeading(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  return wrapped >= 360.0 ? 0.0 : wrapped;  // -1e-15 + 360 rounds to 360
}

inline double NormalizedLongitude(double degrees) {
  return std::remainder(degrees, 360.0);  // the nearest equivalent: [-180, 180]
}

}  // namespace corvela

// Units and constants used throughout the module, as the simulator and its GPS module count.
#pragma once

namespace corvela::units {

inline constexpr double kMetresPerNauticalMile = 1852.176;
inline constexpr double kFeetPerMetre = 3.2808;
inline constexpr double kMetresPerLatitudeTurn = 40007000.0;         // 360 degrees of latitude
inline constexpr double kLongitudeUnitsPerTurn = 281474976710656.0;  // 2^48, the simulator variable
inline constexpr double kPackedLongitudeUnitsPerTurn = 18446744073709551616.0;  // 2^64
inline constexpr double kNauticalMilesPerDegree = 60.0;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
// The single-precision values of pi and 2 pi, used as doubles by the longitude wrap.
inline constexpr double kPi = 3.1415927410125732;
inline constexpr double kTwoPi = 6.2831854820251465;
inline constexpr double kHertzPerMegahertz = 1000000.0;
inline constexpr double kHertzPerKilohertz = 1000.0;

}  // namespace corvela::units

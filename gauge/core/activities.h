// The asynchronous activities of the update cycle: one at a time, advanced once per frame.
#pragma once

#include <cstdint>

namespace corvela::activities {

inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kFromAirportEntry = 1;
inline constexpr std::int32_t kFromAirportCheck = 2;
inline constexpr std::int32_t kToAirportEntry = 3;
inline constexpr std::int32_t kToAirportDetails = 4;
inline constexpr std::int32_t kResolveMatches = 5;
inline constexpr std::int32_t kNavaidInformation = 6;
inline constexpr std::int32_t kAirportInformation = 7;
inline constexpr std::int32_t kTuneNav1 = 8;
inline constexpr std::int32_t kTuneNav2 = 9;
inline constexpr std::int32_t kTuneAdf1 = 10;
inline constexpr std::int32_t kTuneAdf2 = 11;
inline constexpr std::int32_t kBearingDistancePlace = 12;

}  // namespace corvela::activities

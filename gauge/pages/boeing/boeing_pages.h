// Page identifiers of the Boeing look; 0-6 mean the same pages in both looks.
#pragma once

#include <cstdint>

namespace corvela::boeing_pages {

inline constexpr std::int32_t kData = 0;
inline constexpr std::int32_t kRoute = 1;
inline constexpr std::int32_t kNavaidInfo = 3;
inline constexpr std::int32_t kAirportInfo = 4;
inline constexpr std::int32_t kAirportRunways = 5;
inline constexpr std::int32_t kAirportFrequencies = 6;
inline constexpr std::int32_t kProgress = 7;
inline constexpr std::int32_t kSelectWaypoint = 12;
inline constexpr std::int32_t kInitRefIndex = 13;
inline constexpr std::int32_t kIdent = 14;
inline constexpr std::int32_t kPosInit = 15;
inline constexpr std::int32_t kPerfInit = 16;
inline constexpr std::int32_t kLegs = 17;
inline constexpr std::int32_t kDepArrIndex = 18;
inline constexpr std::int32_t kDepartures = 19;
inline constexpr std::int32_t kArrivals = 20;

}  // namespace corvela::boeing_pages

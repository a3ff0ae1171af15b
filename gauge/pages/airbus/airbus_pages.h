// Page identifiers of the Airbus look; 0-6 mean the same pages in both looks.
#pragma once

#include <cstdint>

namespace corvela::airbus_pages {

inline constexpr std::int32_t kData = 0;
inline constexpr std::int32_t kFlightPlan = 1;
inline constexpr std::int32_t kRouteEntryDetail = 2;
inline constexpr std::int32_t kNavaidInfo = 3;
inline constexpr std::int32_t kAirportInfo = 4;
inline constexpr std::int32_t kAirportRunways = 5;
inline constexpr std::int32_t kAirportFrequencies = 6;
inline constexpr std::int32_t kNone = 7;
inline constexpr std::int32_t kMenu = 8;
inline constexpr std::int32_t kInit = 9;
inline constexpr std::int32_t kDirTo = 10;
inline constexpr std::int32_t kRadioNav = 11;
inline constexpr std::int32_t kMultiples = 12;

}  // namespace corvela::airbus_pages

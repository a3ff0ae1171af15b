// Page identifiers of the Airbus look; 0-6 mean the same pages in both looks.
#pragma once

#include <cstdint>

#include "core/common_pages.h"

namespace corvela::airbus_pages {

inline constexpr std::int32_t kData = common_pages::kData;
inline constexpr std::int32_t kFlightPlan = common_pages::kRoute;
inline constexpr std::int32_t kRouteEntryDetail = common_pages::kRouteEntryDetail;
inline constexpr std::int32_t kNavaidInfo = common_pages::kNavaidInfo;
inline constexpr std::int32_t kAirportInfo = common_pages::kAirportInfo;
inline constexpr std::int32_t kAirportRunways = common_pages::kAirportRunways;
inline constexpr std::int32_t kAirportFrequencies = common_pages::kAirportFrequencies;
inline constexpr std::int32_t kNone = 7;
inline constexpr std::int32_t kMenu = 8;
inline constexpr std::int32_t kInit = 9;
inline constexpr std::int32_t kDirTo = 10;
inline constexpr std::int32_t kRadioNav = 11;
inline constexpr std::int32_t kMultiples = common_pages::kMultipleMatches;

}  // namespace corvela::airbus_pages

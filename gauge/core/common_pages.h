// Pages that operations of the base class open: the same identifiers in both looks.
#pragma once

#include <cstdint>

namespace corvela::common_pages {

inline constexpr std::int32_t kData = 0;
// F-PLN on the Airbus look, RTE on the Boeing look.
inline constexpr std::int32_t kRoute = 1;
inline constexpr std::int32_t kRouteEntryDetail = 2;
inline constexpr std::int32_t kNavaidInfo = 3;
inline constexpr std::int32_t kAirportInfo = 4;
inline constexpr std::int32_t kAirportRunways = 5;
inline constexpr std::int32_t kAirportFrequencies = 6;
// RADIO NAV on the Airbus look, where tuning a receiver by ident returns; no page on the
// Boeing look, which does not tune by ident.
inline constexpr std::int32_t kRadioNav = 11;
// MULTIPLES on the Airbus look, SELECT DESIRED WPT on the Boeing look.
inline constexpr std::int32_t kMultipleMatches = 12;

}  // namespace corvela::common_pages

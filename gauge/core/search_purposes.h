// What an ident search is for: the purpose travels with the search to the found-key dispatch,
// and the multiple-match pages use it to format the matches and to know where RETURN leads.
#pragma once

#include <cstdint>

namespace corvela::search_purposes {

inline constexpr std::int32_t kInsertWaypoint = 1;
inline constexpr std::int32_t kBearingDistancePlace = 2;
inline constexpr std::int32_t kDirectTo = 3;
inline constexpr std::int32_t kTuneNav1 = 4;
inline constexpr std::int32_t kTuneNav2 = 5;
inline constexpr std::int32_t kTuneAdf1 = 6;
inline constexpr std::int32_t kTuneAdf2 = 7;
inline constexpr std::int32_t kVorInformation = 9;
inline constexpr std::int32_t kNdbInformation = 10;

}  // namespace corvela::search_purposes

// An airway entered on a route page: its fixes go into the flight plan after an entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "flightplan/airway_segment.h"

namespace corvela {

class FMC;

// Inserts the fixes of `airway` from route entry `fromIndex` to the fix `exitIdent` after that
// entry. When the exit is already the next entry (`exitIsNext`) only the fixes between go in,
// and the exit takes the airway too. A refusal ("NOT IN DATA BASE", "INVALID ENTRY") goes to the
// message line and nothing changes; true when the airway went in.
bool EnterAirway(FMC& fmc, std::uint32_t fromIndex, std::string_view airway,
                 std::string_view exitIdent, bool exitIsNext);

// Puts the fixes of `airway` from route entry `fromIndex` to the fix `exitIdent` in place of the
// `replaced` entries after it. When the entry after those is the exit it stays and takes the
// airway. Refused as EnterAirway is, with nothing changed; true when the airway went in.
bool ReplaceWithAirway(FMC& fmc, std::uint32_t fromIndex, std::uint32_t replaced,
                       std::string_view airway, std::string_view exitIdent);

// Takes the airway off the `count` route entries from `first` on: the entries before the last
// go, and the last is reached direct.
void TakeOffAirway(FMC& fmc, std::uint32_t first, std::uint32_t count);

// Deletes `count` route entries from entry `first` on.
void DeleteRouteEntries(FMC& fmc, std::uint32_t first, std::uint32_t count);

// The message of a refusal; null for none.
const char* RefusalMessage(RouteDataRefusal refusal);

}  // namespace corvela

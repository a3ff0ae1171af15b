// The rows of the RTE list pages: one for each direct leg, and one for each airway, shown by the
// airway and its exit fix (the fixes between are the airway's own; LEGS lists them all).
#pragma once

#include <cstdint>
#include <vector>

#include "core/records.h"

namespace corvela {

struct RouteListRow {
  std::uint32_t first = 0;  // the first route entry of the row
  std::uint32_t last = 0;   // the entry under TO: the direct leg's end, or the airway's exit
  bool OnAirway(const RouteWaypoint* waypoints) const { return !waypoints[last].airway.Empty(); }
  // The entries that go with the row: the airway's fixes up to its exit.
  std::uint32_t EntryCount() const { return last - first + 1; }
};

// The rows of the intermediate entries of a route of `count` entries (the origin and the
// destination are never listed): entries in a row carry the same airway.
std::vector<RouteListRow> ListRouteRows(const RouteWaypoint* waypoints, std::uint32_t count);

}  // namespace corvela

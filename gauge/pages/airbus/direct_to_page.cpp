// DIR TO (page 10): the entries after the FROM waypoint, to fly direct to one of them, or to a
// waypoint typed on L1.
#include <algorithm>

#include "pages/airbus/active_waypoint.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace {

constexpr std::uint32_t kTargetRows = 5;  // L2-L6

}  // namespace

void AirbusFMC::DrawDirectToPage() {
  title.Set("DIR");
  SetData(Row::L1, "[   ]", kCyan);
  const std::uint32_t active = airbus_pages::ActiveWaypoint(gpsLink);
  if (!planActive || active >= waypointCount) {
    SetData(Row::L1, "NO FPLN");
    return;
  }
  const std::uint32_t end = std::min(routeListFirst + 1 + kTargetRows, waypointCount);
  int line = LineIndex(Row::L2);
  for (std::uint32_t entry = routeListFirst + 1; entry < end; ++entry, ++line) {
    DataLine(line).text.Set(waypoints[entry].ident.view());
    DataLine(line).color = entry == active ? kWhite : kGreen;
  }
}

void AirbusFMC::OnDirectToPageKey(int index) {
  if (!planActive) return;
  if (index == LineIndex(Row::L1)) {
    // An ident typed; with nothing typed there is nothing to search.
    if (!scratchpad.Empty()) StartDirectToEntry();
    return;
  }
  if (index > LineIndex(Row::L6)) return;
  const std::uint32_t entry = routeListFirst + static_cast<std::uint32_t>(index);
  if (entry >= waypointCount) return;
  DirectToRouteWaypoint(entry);
  currentPage = airbus_pages::kFlightPlan;
}

}  // namespace corvela

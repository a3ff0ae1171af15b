#include "pages/boeing/route_list_rows.h"

namespace corvela {

std::vector<RouteListRow> ListRouteRows(const RouteWaypoint* waypoints, std::uint32_t count) {
  std::vector<RouteListRow> rows;
  for (std::uint32_t i = 1; i + 1 < count; ++i) {
    const bool continuesAirway = !rows.empty() && !waypoints[i].airway.Empty() &&
                                 waypoints[i].airway == waypoints[rows.back().last].airway.view();
    if (continuesAirway) {
      rows.back().last = i;
    } else {
      rows.push_back({i, i});
    }
  }
  return rows;
}

}  // namespace corvela

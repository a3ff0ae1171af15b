// Direct-to: a turn point at the present position, made the active waypoint, ahead of the
// target.
#include <cmath>

#include "core/fmc.h"
#include "flightplan/flight_plan_edits.h"
#include "flightplan/route_points.h"
#include "navdata/gps_module_link.h"

namespace corvela {

void FMC::StartDirectToEntry() {
  if (!gpsLink) return;
  insertionIndex = static_cast<std::int32_t>(std::trunc(gps::ActiveWaypoint(*gpsLink)));
  FixedText<50> ident(scratchpad.view());
  SearchIdent(ident.c_str(), SearchKinds::kRouteWaypoints, SearchPurpose::kDirectTo);
}

// The target takes the active index; the turn point goes before it and becomes active.
void FMC::DirectToNewWaypoint(const char* icao) {
  InsertWaypointByIcao(icao);
  Position present = GetAircraftPosition();
  flightplan::DescribeWaypointAt(*gpsLink, present, turnPointName.c_str());
  flightplan::AddWaypoint(*gpsLink, insertionIndex);
  gps::SetActiveWaypoint(*gpsLink, insertionIndex);
}

void FMC::DirectToRouteWaypoint(std::uint32_t index) {
  if (!gpsLink) return;
  Position present = GetAircraftPosition();
  double active = gps::ActiveWaypoint(*gpsLink);
  auto activeIndex = static_cast<std::int32_t>(std::trunc(active));
  // Removes the waypoints from the active one up to the one before the target.
  if (activeIndex < static_cast<std::int64_t>(index)) {
    for (std::int64_t n = index - activeIndex; n > 0; --n) {
      DeleteRouteWaypoint(*this, static_cast<std::uint32_t>(activeIndex));
    }
  }
  flightplan::DescribeWaypointAt(*gpsLink, present, turnPointName.c_str());
  gpsLink->SetNumber(GpsProperty::kFlightPlanAddWaypoint, active);
  gps::SetActiveWaypoint(*gpsLink, active);
}

}  // namespace corvela

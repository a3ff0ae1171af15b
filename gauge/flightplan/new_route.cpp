#include "core/fmc.h"
#include "flightplan/flight_plan_edits.h"
#include "flightplan/route_annotations.h"
#include "navdata/gps_module_link.h"

namespace corvela {

// Direct to the arrival, the departure put before it, then the present position removed: the
// plan is departure, arrival.
void FMC::CreateRouteFromAirports() {
  if (!gpsLink) return;
  GpsModuleLink& link = *gpsLink;
  flightplan::DescribeWaypointByIcao(link,
                                     flightplan::AirportIcao(arrivalAirport.ident.c_str()).c_str());
  link.SetNumber(GpsProperty::kFlightPlanDirectToDestination, 1);
  flightplan::DescribeWaypointByIcao(
      link, flightplan::AirportIcao(departureAirport.ident.c_str()).c_str());
  flightplan::AddWaypoint(link, 1);
  gps::SetActiveWaypoint(link, 2);
  gps::DeleteWaypoint(link, 0);
  // A new route: nothing the FMC added to the old one (airways, procedures, constraints) holds.
  if (routeAnnotations) routeAnnotations->Clear();
  scratchpad.Clear();
}

}  // namespace corvela

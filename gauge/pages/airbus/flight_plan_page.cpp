// F-PLN (page 1): the route's legs from routeListFirst, waypoint entries on its lines, and the
// AIRPORT key that jumps between the end of the route and the FROM waypoint.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// A new route is listed from its first entry.
void AirbusFMC::CreateRouteFromAirports() {
  FMC::CreateRouteFromAirports();
  routeListFirst = 0;
  routeListMinimum = 0;
}

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawFlightPlanPage() {}
void AirbusFMC::OnFlightPlanPageKey(int) {}
void AirbusFMC::OnAirportKey() {}

}  // namespace corvela

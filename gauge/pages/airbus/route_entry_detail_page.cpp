// The route entry detail (page 2): DEPARTURE and ARRIVAL with their runways, or a waypoint.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// A newly opened entry shows its list from the top.
void AirbusFMC::OpenRouteEntryDetail(std::int32_t index) {
  FMC::OpenRouteEntryDetail(index);
  detailListFirst = 0;
}

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawWaypointDetailPage() {}
void AirbusFMC::OnWaypointDetailPageKey(int) {}

}  // namespace corvela

// What the Boeing look adds to route edits made from its route pages.
#include "core/activities.h"
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"

namespace corvela {

namespace pages = boeing_pages;

void BoeingFMC::FromAirportEntry() {
  FMC::FromAirportEntry();
  if (activity == activities::kFromAirportCheck && currentPage == pages::kRoute) scratchpad.Clear();
}

// Back to the page the route pages saved when the entry was made.
void BoeingFMC::InsertWaypointByIcao(const char* icao) {
  FMC::InsertWaypointByIcao(icao);
  currentPage = savedPage;
}

}  // namespace corvela

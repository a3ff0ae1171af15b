// The Boeing look's numbered pages of runways and frequencies, and what it adds to route edits.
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

void BoeingFMC::DrawAirportRunwaysPage() {
  auto rows = static_cast<std::uint32_t>(ListRows());
  pageCount = lookedUpAirport.runwayEndCount / rows + 1;
  detailListFirst = pageIndex * rows;
  FMC::DrawAirportRunwaysPage();
}

void BoeingFMC::DrawAirportFrequenciesPage() {
  auto rows = static_cast<std::uint32_t>(ListRows());
  pageCount = lookedUpAirport.frequencyCount / rows + 1;
  detailListFirst = pageIndex * rows;
  FMC::DrawAirportFrequenciesPage();
}

void BoeingFMC::OnAirportInfoPageKey(int index) {
  switch (static_cast<Row>(index)) {
    case Row::L5:
      currentPage = pages::kAirportRunways;
      pageIndex = 0;
      break;
    case Row::R5:
      currentPage = pages::kAirportFrequencies;
      pageIndex = 0;
      break;
    case Row::L6:
      currentPage = pages::kData;
      break;
    default:
      break;
  }
}

}  // namespace corvela

// The Boeing look's numbered pages of runways (5) and frequencies (6), and the keys of the airport
// information page (4); what they show is shared (navdata/airport_pages.cpp).
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"

namespace corvela {

namespace pages = boeing_pages;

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

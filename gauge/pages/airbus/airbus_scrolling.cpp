// Scroll Up and Scroll Down, and the two arrows that say whether they would move: they act on
// F-PLN, the route entry detail of the departure or arrival, the runways and frequencies, and
// MULTIPLES. Each of those pages scrolls one list index between a lowest value and the last
// value that still fills its rows.
#include <algorithm>

#include "flightplan/predictions.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;

namespace {

// F-PLN scrolls while an entry lies beyond its five rows and the destination line; the other
// lists while one lies beyond their five rows.
constexpr std::uint32_t kRouteRowsAndDestination = 6;
constexpr std::uint32_t kListRows = 5;

// The tops of climb and descent on the legs from the first entry shown take rows of their own,
// so the list runs that much longer.
std::uint32_t TopRowsFrom(const RoutePredictions& predictions, std::uint32_t first,
                          std::uint32_t count) {
  if (!predictions.valid) return 0;
  std::uint32_t rows = 0;
  for (const VerticalPoint* top : {&predictions.topOfClimb, &predictions.topOfDescent}) {
    if (top->valid && top->legIndex >= first && top->legIndex + 1 < count) ++rows;
  }
  return rows;
}

}  // namespace

std::optional<AirbusFMC::ScrollList> AirbusFMC::CurrentScrollList() {
  switch (currentPage) {
    case pages::kFlightPlan:
      if (!planActive) return std::nullopt;
      return ScrollList{&routeListFirst,
                        waypointCount + TopRowsFrom(PredictionsOf(*this), routeListFirst,
                                                    waypointCount),
                        kRouteRowsAndDestination, routeListMinimum};
    case pages::kRouteEntryDetail:
      if (const AirportRecord* airport = DetailAirport()) {
        // The runways and the procedures beside them scroll together.
        const auto procedures = static_cast<std::uint32_t>(DetailProcedureColumn().size());
        return ScrollList{&detailListFirst, std::max(airport->runwayEndCount, procedures),
                          kListRows, 0};
      }
      return std::nullopt;
    case pages::kAirportRunways:
      return ScrollList{&detailListFirst, lookedUpAirport.runwayEndCount, kListRows, 0};
    case pages::kAirportFrequencies:
      return ScrollList{&detailListFirst, lookedUpAirport.frequencyCount, kListRows, 0};
    case pages::kMultiples:
      return ScrollList{&multiplesFirst, matchCount, kListRows, 0};
    default:
      return std::nullopt;
  }
}

bool AirbusFMC::CanScrollForward() {
  std::optional<ScrollList> list = CurrentScrollList();
  return list && std::uint64_t{*list->first} + list->rows < list->count;
}

bool AirbusFMC::CanScrollBack() {
  std::optional<ScrollList> list = CurrentScrollList();
  return list && *list->first > list->lowest;
}

void AirbusFMC::OnScrollUpKey() {
  if (CanScrollForward()) ++*CurrentScrollList()->first;
}

void AirbusFMC::OnScrollDownKey() {
  if (CanScrollBack()) --*CurrentScrollList()->first;
}

}  // namespace corvela

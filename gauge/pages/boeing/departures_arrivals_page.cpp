// DEPARTURES (page 19) and ARRIVALS (page 20) of lookedUpAirport: its SIDs or STARs with their
// transitions on the left, its runways (ARRIVALS: its approaches first) on the right, the
// route's choices marked; choosing one for the route puts it into the plan.
#include <algorithm>
#include <cmath>

#include "core/activities.h"
#include "core/display_numbers.h"
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"
#include "pages/boeing/boeing_rows.h"
#include "pages/boeing/dep_arr_lists.h"

namespace corvela {

namespace pages = boeing_pages;
using boeing_rows::kListRows;
using boeing_rows::kRule;

namespace {

DepArrColumns ColumnsOf(BoeingFMC& fmc) {
  return fmc.currentPage == pages::kDepartures ? DepartureColumns(fmc) : ArrivalColumns(fmc);
}

}  // namespace

void BoeingFMC::DrawDepArrPage() {
  bool departures = currentPage == pages::kDepartures;
  title.Format("%s %s", lookedUpAirport.ident.c_str(), departures ? "DEPARTURES" : "ARRIVALS");
  SetLabel(Row::L6, kRule);
  SetLabel(Row::R6, kRule);
  SetData(Row::L6, "<INDEX");
  SetData(Row::R6, "ROUTE>");
  const DepArrColumns columns = ColumnsOf(*this);
  const auto rows = static_cast<std::uint32_t>(std::max(columns.left.size(), columns.right.size()));
  pageCount = rows / kListRows + 1;
  KeepPageIndexInFamily();
  detailListFirst = pageIndex * kListRows;
  const auto drawColumn = [&](const std::vector<DepArrEntry>& entries, int firstLine) {
    for (std::uint32_t row = 0; row < kListRows; ++row) {
      const std::uint32_t j = detailListFirst + row;
      if (j >= entries.size()) break;
      dataLines[firstLine + row].text.Set(entries[j].text.view());
      if (entries[j].label != nullptr) labelLines[firstLine + row].text.Set(entries[j].label);
    }
  };
  drawColumn(columns.left, 0);
  drawColumn(columns.right, kRightRows);
}

// Pages 19 and 20; on the index page (18) its own keys.
void BoeingFMC::OnDepArrPageKey(int index) {
  if (currentPage == pages::kDepArrIndex) {
    OnDepArrIndexPageKey(index);
  } else {
    OnRunwayListKey(static_cast<Row>(index));
  }
}

// A procedure or runway is chosen only for the airport on screen: DEPARTURES of the route's
// departure airport, ARRIVALS of its arrival airport.
void BoeingFMC::OnRunwayListKey(Row row) {
  if (row == Row::L6) {
    currentPage = pages::kInitRefIndex;
    return;
  }
  if (row == Row::R6) {
    OpenRouteFrame();
    return;
  }
  const int line = LineIndex(row);
  const DepArrColumns columns = ColumnsOf(*this);
  const bool right = line >= kRightRows;
  const std::vector<DepArrEntry>& entries = right ? columns.right : columns.left;
  const std::uint32_t j =
      pageIndex * kListRows + static_cast<std::uint32_t>(right ? line - kRightRows : line);
  if (j >= entries.size() || entries[j].act == nullptr) return;
  message.Clear();
  entries[j].act(*this, entries[j]);
  if (message.Empty()) scratchpad.Clear();
}

template <std::int32_t Page>
void BoeingFMC::CompleteRunwayListAirport(const void* record) {
  lookedUpAirport = *static_cast<const AirportRecord*>(record);
  currentPage = Page;
  activity = activities::kNone;
  scratchpad.Clear();
}

template void BoeingFMC::CompleteRunwayListAirport<pages::kDepartures>(const void* record);
template void BoeingFMC::CompleteRunwayListAirport<pages::kArrivals>(const void* record);

}  // namespace corvela

// RTE: page 1 the route's frame (origin, destination, flight number, runway, save), pages 2
// and on the intermediate entries with the airway into each, where waypoints are added.
#include <algorithm>

#include "core/activities.h"
#include "core/messages.h"
#include "flightplan/procedure_choice.h"
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"
#include "pages/boeing/boeing_rows.h"

namespace corvela {

namespace pages = boeing_pages;
using boeing_rows::kListRows;
using boeing_rows::kRule;

namespace {

constexpr const char* kNoEntry = "-----";
constexpr std::size_t kFlightNumberLength = 10;  // what the FLT NO. line holds

// The first entry listed on list page `pageIndex` (1 and on): the origin is never listed.
std::uint32_t FirstListedEntry(std::uint32_t pageIndex) {
  return (pageIndex - 1) * kListRows + 1;
}

}  // namespace

void BoeingFMC::DrawRoutePage() {
  title.Set("RTE");
  // Always one list page with an empty row for the next waypoint.
  pageCount = planActive ? (std::max(waypointCount, 2u) - 2) / kListRows + 2 : 2;
  KeepPageIndexInFamily();
  if (pageIndex == 0) {
    DrawRouteFrame();
  } else {
    DrawRouteList();
  }
}

void BoeingFMC::DrawRouteFrame() {
  auto airportText = [&](const AirportRecord& airport) {
    return !planActive && !airport.loaded ? boeing_rows::kBoxes : airport.ident.c_str();
  };
  SetLabel(Row::L1, "ORIGIN");
  SetData(Row::L1, airportText(departureAirport));
  SetLabel(Row::R1, "DEST");
  SetData(Row::R1, airportText(arrivalAirport));
  SetLabel(Row::L2, "CO ROUTE");
  SetData(Row::L2, kNoEntry);
  SetLabel(Row::R2, "FLT NO.");
  SetData(Row::R2, flightNumber.c_str());
  SetLabel(Row::L3, "RUNWAY");
  SetData(Row::L3, departureRunway.Empty() ? kNoEntry : departureRunway.c_str());
  if (planActive) {
    SetLabel(Row::L4, "SAVE");
    SetData(Row::L4, "<ROUTE");
  }
  SetLabel(Row::R4, "ROUTE");
  SetData(Row::R4, "REQUEST>");
  SetLabel(Row::L5, kRule);
  SetLabel(Row::R5, kRule);
  SetData(Row::R6, "PERF INIT>");
}

void BoeingFMC::DrawRouteList() {
  SetLabel(Row::L6, kRule);
  SetLabel(Row::R6, kRule);
  SetData(Row::R6, "PERF INIT>");
  if (!planActive) {
    SetData(Row::L1, "NO ROUTE");
    return;
  }
  SetLabel(Row::L1, "VIA");
  SetLabel(Row::R1, "TO");
  std::uint32_t first = FirstListedEntry(pageIndex);
  routeListMinimum = first;
  // The destination is never listed here.
  std::uint32_t end = std::min(first + kListRows, waypointCount - 1);
  std::uint32_t row = 0;
  for (std::uint32_t i = first; i < end; ++i, ++row) {
    const RouteWaypoint& entry = waypoints[i];
    dataLines[row].text.Set(entry.airway.Empty() ? "DIRECT" : entry.airway.c_str());
    dataLines[row + kRightRows].text.Set(entry.ident.c_str());
  }
  if (row < kListRows && !DrawHeldAirway(static_cast<int>(row))) {
    dataLines[row].text.Set(kNoEntry);
    dataLines[row + kRightRows].text.Set(kNoEntry);
  }
}

void BoeingFMC::OnRoutePageKey(int index) {
  if (pageIndex == 0) {
    OnRouteFrameKey(static_cast<Row>(index));
  } else {
    OnRouteListKey(static_cast<Row>(index));
  }
}

void BoeingFMC::OnRouteFrameKey(Row row) {
  switch (row) {
    case Row::L1:
      if (!scratchpad.Empty()) {
        departureAirport.ident.Set(scratchpad.view());
        departureAirport.loaded = 0;
        arrivalEntryFollows = false;
        activity = activities::kFromAirportEntry;  // the scratchpad empties once it is found
      } else if (departureAirport.loaded) {
        scratchpad.Set(departureAirport.ident.view());
      }
      break;
    case Row::R1:
      if (!scratchpad.Empty()) {
        arrivalAirport.ident.Set(scratchpad.view());
        arrivalAirport.loaded = 0;
        activity = activities::kToAirportEntry;
      } else if (arrivalAirport.loaded) {
        scratchpad.Set(arrivalAirport.ident.view());
      }
      break;
    case Row::L3:
      if (!scratchpad.Empty()) EnterDepartureRunway();
      break;
    case Row::L4:
      if (planActive) SaveRoute();
      break;
    case Row::R2:
      if (scratchpad.Empty()) break;
      if (scratchpad.Length() > kFlightNumberLength) {
        message.Set(messages::kInvalidEntry);
        break;
      }
      flightNumber.Set(scratchpad.view());
      scratchpad.Clear();
      break;
    case Row::R4:
      message.Set(messages::kInop);
      break;
    case Row::R6:
      currentPage = pages::kPerfInit;
      break;
    default:
      break;
  }
}

// The DATA page's export, with its messages.
void BoeingFMC::SaveRoute() {
  FMC::DataPageCommand(static_cast<std::uint32_t>(LineIndex(Row::L6)));
}

// ROUTE> of the other pages opens page 1 of the family.
void BoeingFMC::OpenRouteFrame() {
  currentPage = pages::kRoute;
  pageIndex = 0;
}

// Chosen, not published: the runway is published when the departure airport is stored.
void BoeingFMC::EnterDepartureRunway() {
  for (std::uint32_t i = 0; i < departureAirport.runwayEndCount; ++i) {
    const RunwayEnd& end = departureAirport.runwayEnds[i];
    if (end.designation == scratchpad.view()) {
      departureRunway.Set(end.designation.view());
      FitSidToDepartureRunway(*this);
      scratchpad.Clear();
      return;
    }
  }
  message.Set(messages::kNotInDatabase);
}

// The right keys address the entries they sit beside, the VIA keys the airway into them.
void BoeingFMC::OnRouteListKey(Row row) {
  if (row == Row::R6) {
    currentPage = pages::kPerfInit;
    return;
  }
  int line = LineIndex(row);
  if (!planActive) return;
  if (line < kRightRows) {
    if (row != Row::L6) EnterRouteVia(routeListMinimum + static_cast<std::uint32_t>(line));
    return;
  }
  std::uint32_t entry = routeListMinimum + static_cast<std::uint32_t>(line - kRightRows);
  if (EnterHeldAirwayExit(entry)) return;
  // The row after the last entry addresses the destination: an entry there appends.
  if (entry >= waypointCount) return;
  // An empty scratchpad would open the Airbus entry detail page, which this look has not.
  if (scratchpad.Empty() && !deleteArmed) return;
  savedPage = currentPage;
  savedPageIndex = pageIndex;
  InsertWaypointEntry(entry);
}

}  // namespace corvela

// The route entry detail page (page 2), opened from a F-PLN row with nothing typed: the runway
// ends of the departure or the arrival, one chosen by its key, with the airport's procedures on
// the right; the position of any other entry.
#include <algorithm>

#include "base/units.h"
#include "flightplan/procedure_choice.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"
#include "pages/airbus/procedure_column.h"

namespace corvela {

namespace {

constexpr std::uint32_t kRunwayRows = 5;
using search_purposes::kNdbInformation;
using search_purposes::kVorInformation;

}  // namespace

// A newly opened entry shows its list from the top.
void AirbusFMC::OpenRouteEntryDetail(std::int32_t index) {
  FMC::OpenRouteEntryDetail(index);
  detailListFirst = 0;
  detailAirway.Clear();
}

AirbusFMC::RouteEnd AirbusFMC::DetailRouteEnd() const {
  if (!planActive || detailRouteEntry >= waypointCount) return RouteEnd::kNone;
  if (detailRouteEntry == 0) return RouteEnd::kDeparture;  // also a route of one entry
  if (detailRouteEntry + 1 == waypointCount) return RouteEnd::kArrival;
  return RouteEnd::kIntermediate;
}

AirportRecord* AirbusFMC::DetailAirport() {
  switch (DetailRouteEnd()) {
    case RouteEnd::kDeparture:
      return &departureAirport;
    case RouteEnd::kArrival:
      return &arrivalAirport;
    default:
      return nullptr;
  }
}

void AirbusFMC::DrawWaypointDetailPage() {
  const RouteEnd end = DetailRouteEnd();
  if (end == RouteEnd::kIntermediate) {
    DrawIntermediateDetail(waypoints[detailRouteEntry]);
  } else if (AirportRecord* airport = DetailAirport()) {
    title.Format("%s %s", waypoints[detailRouteEntry].ident.c_str(),
                 end == RouteEnd::kDeparture ? "DEPARTURE" : "ARRIVAL");
    DrawRunwayEnds(*airport);
    DrawProcedureColumn(DetailProcedureColumn());
  }
  SetData(Row::L6, "<RETURN", kWhite);
}

// The title is the one the page was opened with (INT, NDB, VOR or WPT and the ident).
void AirbusFMC::DrawIntermediateDetail(const RouteWaypoint& entry) {
  const char kind = entry.icao.c_str()[0];
  if ((kind == 'V' || kind == 'N') && lookedUpNavaid.loaded) {
    FixedText<16> frequency;
    frequency.Format("%.3f", lookedUpNavaid.frequency);
    SetLabel(Row::L1, "FREQ", kWhite);
    SetData(Row::L1, frequency.c_str(), kCyan);
  }
  SetLabel(Row::L4, "LAT", kWhite);
  SetData(Row::L4, LatitudeText(entry.latitude), kCyan);
  SetLabel(Row::R4, "LON", kWhite);
  SetData(Row::R4, LongitudeText(entry.longitude), kCyan);
  DrawAirwayEntry();
}

void AirbusFMC::DrawRunwayEnds(const AirportRecord& airport) {
  const std::uint32_t count = std::min<std::uint32_t>(airport.runwayEndCount, kMaxRunwayEnds);
  const std::uint32_t last = std::min(detailListFirst + kRunwayRows, count);
  for (std::uint32_t j = detailListFirst; j < last; ++j) {
    const RunwayEnd& end = airport.runwayEnds[j];
    const int row = static_cast<int>(j - detailListFirst);
    ScreenLine& name = DataLine(row);
    ScreenLine& length = LabelLine(row + 1);
    name.color = length.color = kCyan;
    name.text.Format("<RW%s", end.designation.c_str());
    length.text.Format("  %.0fm (%.0fft)", end.lengthMetres,
                       end.lengthMetres * units::kFeetPerMetre);
  }
}

std::vector<ProcedureRow> AirbusFMC::DetailProcedureColumn() {
  switch (DetailRouteEnd()) {
    case RouteEnd::kDeparture:
      return DepartureProcedureColumn(*this);
    case RouteEnd::kArrival:
      return ArrivalProcedureColumn(*this);
    default:
      return {};
  }
}

// The right column scrolls with the runways: its label above its row, on the right of the line
// that holds the length of the runway above.
void AirbusFMC::DrawProcedureColumn(const std::vector<ProcedureRow>& rows) {
  const std::uint32_t last = std::min<std::uint32_t>(detailListFirst + kRunwayRows,
                                                     static_cast<std::uint32_t>(rows.size()));
  for (std::uint32_t j = detailListFirst; j < last; ++j) {
    const ProcedureRow& entry = rows[j];
    const int row = static_cast<int>(j - detailListFirst);
    ScreenLine& data = DataLine(row + 6);
    data.text.Set(entry.text.view());
    data.color = entry.color;
    if (entry.label != nullptr) {
      ScreenLine& label = LabelLine(row + 6);
      label.text.Set(entry.label);
      label.color = kWhite;
    }
  }
}

// The choice may add or take out legs before the destination: the page stays on the arrival.
void AirbusFMC::OnProcedureColumnKey(int row) {
  const std::vector<ProcedureRow> rows = DetailProcedureColumn();
  const std::uint32_t j = detailListFirst + static_cast<std::uint32_t>(row);
  if (row >= static_cast<int>(kRunwayRows) || j >= rows.size() || rows[j].act == nullptr) return;
  const bool arrival = DetailRouteEnd() == RouteEnd::kArrival;
  rows[j].act(*this, rows[j].index);
  if (!arrival) return;
  RefreshRouteCache();
  if (planActive) detailRouteEntry = waypointCount - 1;
}

// On an intermediate entry R1 and R2 take an airway and its exit; on the airports the right
// keys choose the procedures.
void AirbusFMC::OnWaypointDetailPageKey(int index) {
  if (index == LineIndex(Row::L6)) {
    const bool dataLookup = searchPurpose == kVorInformation || searchPurpose == kNdbInformation;
    currentPage = dataLookup ? airbus_pages::kData : airbus_pages::kFlightPlan;
    return;
  }
  if (index > LineIndex(Row::L6)) {
    if (DetailRouteEnd() == RouteEnd::kIntermediate) {
      OnAirwayEntryKey(index);
    } else {
      OnProcedureColumnKey(index - LineIndex(Row::R1));
    }
    return;
  }
  AirportRecord* airport = DetailAirport();
  if (airport == nullptr) return;
  const std::uint32_t j = detailListFirst + static_cast<std::uint32_t>(index);
  if (j >= std::min<std::uint32_t>(airport->runwayEndCount, kMaxRunwayEnds)) return;
  const RunwayEnd& end = airport->runwayEnds[j];
  // A SID that does not serve the runway goes; the arrival runway brings its approach, and its
  // landing aid is what the automatic tuning puts on NAV 1.
  if (DetailRouteEnd() == RouteEnd::kDeparture) {
    ChooseDepartureRunway(*this, end);
  } else {
    ChooseArrivalRunwayAndApproach(*this, end);
  }
  currentPage = airbus_pages::kFlightPlan;
}

}  // namespace corvela

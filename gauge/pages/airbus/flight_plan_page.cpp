// F-PLN (page 1): the route with the course and length of each leg, the destination and the
// distance still to fly; its row keys edit the route.
#include <algorithm>

#include "base/module_state.h"
#include "core/display_numbers.h"
#include "flightplan/prediction_texts.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "hostapi/shared_data.h"
#include "pages/airbus/active_waypoint.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"
#include "pages/airbus/page_text.h"

namespace corvela {

namespace {

constexpr std::uint32_t kRouteRows = 5;  // L6 shows the destination
constexpr const char* kNoRoute = "NO FPLN";
constexpr const char* kNoPredictions = "---/---";

// Whether the next AIRPORT press on F-PLN shows the FROM waypoint at the top (on) or the end of
// the route (off); it alternates for the life of the module.
bool gAirportShowsFrom = false;
const ModuleStateReset kResetAirportShowsFrom([] { gAirportShowsFrom = false; });

constexpr int kMachDigits = 2;  // ".78"

// A row of the list: a route entry, or the top of climb or descent on the leg before it.
struct PlanRow {
  enum class Kind { kEntry, kTopOfClimb, kTopOfDescent };
  Kind kind = Kind::kEntry;
  std::uint32_t entry = 0;
};

struct PlanRows {
  PlanRow rows[kRouteRows];
  std::uint32_t count = 0;
  void Add(PlanRow row) {
    if (count < kRouteRows) rows[count++] = row;
  }
};

bool OnLeg(const VerticalPoint& point, std::uint32_t entry) {
  return point.valid && point.legIndex == entry;
}

// The rows from the first entry shown: each entry, then the tops of climb and descent that lie
// on the leg leaving it, in the order they are flown.
PlanRows ListPlanRows(const RoutePredictions& predictions, std::uint32_t first,
                      std::uint32_t count) {
  PlanRows list;
  for (std::uint32_t entry = first; entry < count && list.count < kRouteRows; ++entry) {
    list.Add({PlanRow::Kind::kEntry, entry});
    if (!predictions.valid || entry + 1 >= count) continue;
    if (OnLeg(predictions.topOfClimb, entry)) list.Add({PlanRow::Kind::kTopOfClimb, entry});
    if (OnLeg(predictions.topOfDescent, entry)) list.Add({PlanRow::Kind::kTopOfDescent, entry});
  }
  return list;
}

// The altitude of a constraint as the Airbus writes it: "+" at or above, "-" at or below, the
// lower limit of a window with "+".
FixedText<8> ConstraintAltitudeText(const RouteAnnotation& note, std::int32_t transitionFt) {
  FixedText<8> altitude = AltitudeText(note.altitude1Ft, transitionFt);
  FixedText<8> text;
  switch (note.altitudeKind) {
    case routes::Constraint::kAtOrAbove:
    case routes::Constraint::kBetween:
      text.Format("+%s", altitude.c_str());
      break;
    case routes::Constraint::kAtOrBelow:
      text.Format("-%s", altitude.c_str());
      break;
    default:
      text.Set(altitude.view());
      break;
  }
  return text;
}

// The time and SPD/ALT column of a route entry: the predictions, a constraint's altitude marked
// "*" (magenta when the prediction meets it, amber when not); dashes without predictions, the
// constraint alone in magenta.
void WritePredictionColumn(FMC& fmc, ScreenLine& line, std::uint32_t entry) {
  const RoutePredictions& predictions = PredictionsOf(fmc);
  const RouteAnnotation* note = ConstraintOf(fmc, entry);
  const bool constrained = HasAltitudeConstraint(note);
  const bool predicted = predictions.valid && entry < predictions.waypoints.size() &&
                         predictions.waypoints[entry].valid;
  if (!predicted) {
    if (!constrained) {
      line.text.Set(kNoPredictions);
      return;
    }
    line.text.Format("---/%s", ConstraintAltitudeText(*note, fmc.transitionAltitude).c_str());
    line.color = kMagenta;
    return;
  }
  const WaypointPrediction& waypoint = predictions.waypoints[entry];
  FixedText<8> speed = SpeedText(waypoint, kMachDigits);
  if (note != nullptr && note->speedKind != routes::Constraint::kNone) {
    speed.Format("%d", note->speedKt);
  }
  const FixedText<8> altitude = AltitudeText(waypoint.altitudeFt, fmc.transitionAltitude);
  const FixedText<8> utc = UtcText(waypoint.utcSeconds);
  if (constrained) {
    line.text.Format("%s %s/*%s", utc.c_str(), speed.c_str(), altitude.c_str());
    line.color = MeetsAltitudeConstraint(*note, waypoint.altitudeFt) ? kMagenta : kAmber;
  } else {
    line.text.Format("%s %s/%5s", utc.c_str(), speed.c_str(), altitude.c_str());
  }
}

void DrawPseudoRow(FMC& fmc, int row, const char* name, const VerticalPoint& point) {
  fmc.DataLine(row).text.Set(name);
  fmc.DataLine(row + 6).text.Format("%s %s/%5s", UtcText(point.utcSeconds).c_str(),
                                    SpeedText(point, kMachDigits).c_str(),
                                    AltitudeText(point.altitudeFt, fmc.transitionAltitude).c_str());
}

}  // namespace

// A new route is listed from its first entry.
void AirbusFMC::CreateRouteFromAirports() {
  FMC::CreateRouteFromAirports();
  routeListFirst = 0;
  routeListMinimum = 0;
}

void AirbusFMC::DrawFlightPlanPage() {
  title.Set("F-PLN");
  if (!planActive) {
    SetData(Row::L1, kNoRoute, kGreen);
    return;
  }
  const std::uint32_t active = airbus_pages::ActiveWaypoint(gpsLink);
  // The list starts no higher than the FROM waypoint, and follows it as waypoints are flown.
  routeListMinimum = airbus_pages::FromWaypoint(active);
  routeListFirst = std::max(routeListFirst, routeListMinimum);

  const std::uint32_t count = waypointCount;
  const RoutePredictions& predictions = PredictionsOf(*this);
  const PlanRows list = ListPlanRows(predictions, routeListFirst, count);
  for (std::uint32_t row = 0; row < list.count; ++row) {
    const PlanRow& shown = list.rows[row];
    const int line = static_cast<int>(row);
    switch (shown.kind) {
      case PlanRow::Kind::kEntry:
        DrawRouteRow(line, shown.entry, active);
        break;
      case PlanRow::Kind::kTopOfClimb:
        DrawPseudoRow(*this, line, "(T/C)", predictions.topOfClimb);
        break;
      case PlanRow::Kind::kTopOfDescent:
        DrawPseudoRow(*this, line, "(T/D)", predictions.topOfDescent);
        break;
    }
  }

  const RouteWaypoint& destination = waypoints[count - 1];
  FixedText<52> text;
  SetLabel(Row::L6, "DEST", kWhite);
  text.Format("%s%s", destination.ident.c_str(), arrivalRunway.c_str());
  SetData(Row::L6, text.c_str(), kWhite);
  if (predictions.destinationValid) {
    // Time, distance and fuel at the destination under their column names.
    SetLabel(Row::R6, "UTC   DIST  EFOB", kWhite);
    text.Format("%s %5s %5s", UtcText(predictions.destinationUtcSeconds).c_str(),
                DistanceText(remainingDistance).c_str(),
                FuelText(predictions.destinationFuelLb).c_str());
  } else {
    SetLabel(Row::R6, "TOTAL DIST", kWhite);
    text.Format("%s NM", DistanceText(remainingDistance).c_str());
  }
  SetData(Row::R6, text.c_str(), kWhite);

  SetMapCentreWaypoint(static_cast<std::int32_t>(routeListFirst + 1));
}

// Row r shows the entry, and in the labels under it the leg that leaves it; the leg being flown
// shows the live distance to the active waypoint.
void AirbusFMC::DrawRouteRow(int row, std::uint32_t entry, std::uint32_t active) {
  const RouteWaypoint& waypoint = waypoints[entry];
  const bool last = entry + 1 == waypointCount;
  ScreenLine& left = DataLine(row);
  ScreenLine& right = DataLine(row + 6);
  ScreenLine& course = LabelLine(row + 1);
  ScreenLine& length = LabelLine(row + 7);

  const Color legColor = entry == active ? kWhite : kGreen;
  course.color = legColor;
  length.color = legColor;
  if (entry == active) {
    left.color = kWhite;
    right.color = kWhite;
  }

  left.text.Set(waypoint.ident.view());
  if (entry == 0) left.text.Append(departureRunway.view());
  if (last) left.text.Append(arrivalRunway.view());
  WritePredictionColumn(*this, right, entry);
  if (last) return;

  // The airway of the leg, when it follows one, before its course.
  course.text.Format("%-5s%03d%c", waypoints[entry + 1].airway.c_str(),
                     RoundedDegrees(waypoint.legCourse), airbus_pages::kDegreeSign);
  const bool flown = active > 0 && entry == active - 1;
  length.text.Format("%s NM     ",
                     DistanceText(flown ? activeWaypointDistance : waypoint.legDistance).c_str());
}

void AirbusFMC::OnFlightPlanPageKey(int index) {
  if (!planActive) return;
  const std::uint32_t count = waypointCount;
  if (index == LineIndex(Row::L6) && count >= kRouteRows) {
    InsertWaypointEntry(count - 1);
    return;
  }
  if (index > LineIndex(Row::L6)) return;  // the right keys do nothing
  // The rows as drawn: the tops of climb and descent take rows of their own and do nothing.
  const PlanRows list = ListPlanRows(PredictionsOf(*this), routeListFirst, count);
  const auto row = static_cast<std::uint32_t>(index);
  if (row < list.count && list.rows[row].kind == PlanRow::Kind::kEntry) {
    InsertWaypointEntry(list.rows[row].entry);
  }
}

// Acts on F-PLN with a route only: the route's end comes into view, then the FROM waypoint goes
// to the top, and so on.
void AirbusFMC::OnAirportKey() {
  if (currentPage != airbus_pages::kFlightPlan || !planActive) return;
  const std::uint32_t active = airbus_pages::ActiveWaypoint(gpsLink);
  if (!gAirportShowsFrom) {
    const std::int64_t endInView = std::int64_t{waypointCount} - kRouteRows - 1;
    routeListFirst = endInView > active ? static_cast<std::uint32_t>(endInView) : active;
  } else if (active != 0) {
    routeListFirst = active - 1;
  }
  gAirportShowsFrom = !gAirportShowsFrom;
}

}  // namespace corvela

// LEGS: the route from the active waypoint on, with the course and length of the leg into each
// entry; insert, delete, copy and close up, direct-to; STEP of another gauge's map in plan mode.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/display_numbers.h"
#include "flightplan/prediction_texts.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "flightplan/route_points.h"
#include "hostapi/shared_data.h"
#include "navdata/gps_module_link.h"
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"
#include "pages/boeing/boeing_rows.h"

namespace corvela {

namespace pages = boeing_pages;
using boeing_rows::kListRows;
using boeing_rows::kRule;

namespace {

constexpr int kMachDigits = 3;  // ".780"

// An altitude constraint in the 737's notation: "5000" at, "5000A" at or above, "5000B" at or
// below, a window as its lower limit with "A" and its upper limit with "B" ("12000A13000B");
// flight levels above the transition altitude.
FixedText<16> ConstraintText(const RouteAnnotation& note, std::int32_t transitionFt) {
  const FixedText<8> first = AltitudeText(note.altitude1Ft, transitionFt);
  FixedText<16> text;
  switch (note.altitudeKind) {
    case routes::Constraint::kAtOrAbove:
      text.Format("%sA", first.c_str());
      break;
    case routes::Constraint::kAtOrBelow:
      text.Format("%sB", first.c_str());
      break;
    case routes::Constraint::kBetween:
      text.Format("%sA%sB", first.c_str(), AltitudeText(note.altitude2Ft, transitionFt).c_str());
      break;
    default:
      text.Set(first.view());
      break;
  }
  return text;
}

// The speed/altitude column of an entry: a constraint as the 737 writes it, else the predicted
// speed and altitude; dashes for what is neither constrained nor predicted.
FixedText<32> SpeedAltitudeText(FMC& fmc, std::uint32_t entry) {
  const RoutePredictions& predictions = PredictionsOf(fmc);
  const RouteAnnotation* note = ConstraintOf(fmc, entry);
  const bool predicted = predictions.valid && entry < predictions.waypoints.size() &&
                         predictions.waypoints[entry].valid;
  FixedText<16> speed("---");
  FixedText<16> altitude("-----");
  if (predicted) {
    const WaypointPrediction& waypoint = predictions.waypoints[entry];
    speed.Set(SpeedText(waypoint, kMachDigits).view());
    altitude.Set(AltitudeText(waypoint.altitudeFt, fmc.transitionAltitude).view());
  }
  if (note != nullptr && note->speedKind != routes::Constraint::kNone) {
    speed.Format("%d", note->speedKt);
  }
  if (HasAltitudeConstraint(note)) altitude = ConstraintText(*note, fmc.transitionAltitude);
  FixedText<32> text;
  text.Format("%s/%s", speed.c_str(), altitude.c_str());
  return text;
}

}  // namespace

std::uint32_t BoeingFMC::ActiveWaypointIndex() {
  if (!gpsLink) return 0;
  double active = std::trunc(gps::ActiveWaypoint(*gpsLink));
  // Outside what an index can be (or not a number) reads as the first waypoint.
  return active > 0 && active < std::numeric_limits<std::int32_t>::max()
             ? static_cast<std::uint32_t>(active)
             : 0;
}

void BoeingFMC::DrawLegsPage() {
  title.Set("ACT RTE   LEGS");
  SetLabel(Row::L6, kRule);
  SetLabel(Row::R6, kRule);
  SetData(Row::L6, "<INDEX");
  bool planMode = IsMapInPlanMode();
  if (planMode) SetData(Row::R6, "STEP>");
  if (!planActive) {
    pageCount = 1;
    pageIndex = 0;
    SetData(Row::L1, "NO ROUTE");
    return;
  }
  std::uint32_t active = ActiveWaypointIndex();
  std::uint32_t left = waypointCount > active ? waypointCount - active : 0;
  // The destination (entry N - 1) is never listed.
  pageCount = left >= 2 ? (left - 2) / kListRows + 1 : 1;
  KeepPageIndexInFamily();
  std::uint32_t first = pageIndex * kListRows + active;
  routeListMinimum = first;
  std::uint32_t end = std::min(first + kListRows, waypointCount - 1);
  for (std::uint32_t i = first; i < end; ++i) {
    int row = static_cast<int>(i - first);
    if (i != 0) DrawLegInto(i, row, i == active, planMode);
    dataLines[row].text.Set(waypoints[i].ident.view());
    dataLines[row + kRightRows].text.Set(SpeedAltitudeText(*this, i).view());
  }
}

// The leg into entry i sits above its row: its course, and its length (what is left of it for
// the active waypoint).
void BoeingFMC::DrawLegInto(std::uint32_t i, int row, bool active, bool planMode) {
  const RouteWaypoint& from = waypoints[i - 1];
  labelLines[row].text.Format("  %03d%c", RoundedDegrees(from.legCourse), boeing_rows::kDegree);
  // The airway the leg follows, when it follows one.
  if (!waypoints[i].airway.Empty()) {
    labelLines[row].text.Append(" ");
    labelLines[row].text.Append(waypoints[i].airway.view());
  }
  float distance = active ? activeWaypointDistance : from.legDistance;
  labelLines[row + kRightRows].text.Format("%s NM      ", DistanceText(distance).c_str());
  if (planMode && static_cast<std::int64_t>(i) == MapCentreWaypoint()) {
    centreLines[row].text.Set("<CTR>");
  }
}

void BoeingFMC::OnLegsPageKey(int index) {
  Row row = static_cast<Row>(index);
  if (row == Row::L6) {
    currentPage = pages::kInitRefIndex;
    return;
  }
  if (row == Row::R6) {
    if (IsMapInPlanMode()) StepMapCentre();
    return;
  }
  // The right keys sit beside no entry.
  if (index >= kRightRows || !planActive) return;
  std::uint32_t entry = routeListMinimum + static_cast<std::uint32_t>(index);
  if (entry >= waypointCount) return;
  std::uint32_t active = ActiveWaypointIndex();
  if (pendingCopyIndex != 0) {
    CloseUpTo(entry, active);
  } else if (!scratchpad.Empty()) {
    savedPage = currentPage;
    savedPageIndex = pageIndex;
    if (entry == active) {
      StartDirectToEntry();
    } else {
      InsertWaypointEntry(entry);
    }
  } else if (deleteArmed) {
    InsertWaypointEntry(entry);
  } else {
    pendingCopyIndex = entry;
    scratchpad.Set(waypoints[entry].ident.view());
  }
}

// The second key after a copy: on the active entry, direct to the copied one; on an earlier
// entry, the entries from it up to the copied one are removed so that the copy follows the
// entry before it.
void BoeingFMC::CloseUpTo(std::uint32_t entry, std::uint32_t active) {
  std::uint32_t copied = pendingCopyIndex;
  if (entry == active) {
    DirectToRouteWaypoint(copied);
  } else if (entry < copied && gpsLink) {
    for (std::uint32_t n = copied - entry; n > 0; --n) {
      DeleteRouteWaypoint(*this, entry);
    }
  }
  scratchpad.Clear();
  pendingCopyIndex = 0;
}

// STEP moves the map's centre along the shown entries and wraps back to the first.
void BoeingFMC::StepMapCentre() {
  std::int64_t first = routeListMinimum;
  std::int64_t centre = MapCentreWaypoint();
  if (centre < first) {
    centre = first;
  } else {
    ++centre;
    if (centre >= first + kListRows || centre >= static_cast<std::int64_t>(waypointCount) - 1) {
      centre = first;
    }
  }
  SetMapCentreWaypoint(static_cast<std::int32_t>(centre));
}

}  // namespace corvela

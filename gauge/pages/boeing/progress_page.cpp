// PROGRESS: the leg being flown, the next waypoint and the destination with the distance to go,
// and with predictions their time and fuel on arrival, and the top of descent.
#include "core/display_numbers.h"
#include "flightplan/prediction_texts.h"
#include "flightplan/predictions.h"
#include "pages/boeing/boeing_fmc.h"
#include "pages/boeing/boeing_pages.h"
#include "pages/boeing/boeing_rows.h"

namespace corvela {

namespace pages = boeing_pages;
using boeing_rows::kRule;

namespace {

// Over the distance, time and fuel columns of a row with predictions.
constexpr const char* kPredictedColumns = " DTG   ETA  FUEL";

const WaypointPrediction* PredictionFor(const RoutePredictions& predictions, std::uint32_t entry) {
  if (!predictions.valid || entry >= predictions.waypoints.size()) return nullptr;
  const WaypointPrediction& waypoint = predictions.waypoints[entry];
  return waypoint.valid ? &waypoint : nullptr;
}

// A waypoint's row on the right: the distance to go, and with a prediction its time ("1042Z")
// and the fuel on board there.
void DrawToGo(FMC& fmc, Row row, double distanceNm, const WaypointPrediction* prediction) {
  ScreenLine& label = fmc.LabelLine(LineIndex(row));
  ScreenLine& data = fmc.DataLine(LineIndex(row));
  if (prediction == nullptr) {
    label.text.Set("DTG");
    data.text.Set(DistanceText(distanceNm).view());
    return;
  }
  label.text.Set(kPredictedColumns);
  data.text.Format("%4s %4sZ %5s", DistanceText(distanceNm).c_str(),
                   UtcText(prediction->utcSeconds).c_str(), FuelText(prediction->fuelLb).c_str());
}

}  // namespace

void BoeingFMC::DrawProgressPage() {
  pageIndex = 0;
  pageCount = 1;
  title.Format("%s PROGRESS", flightNumber.c_str());
  SetLabel(Row::L6, kRule);
  SetLabel(Row::R6, kRule);
  SetData(Row::L6, "<INDEX");
  SetData(Row::R6, "ROUTE>");
  if (!planActive) return;
  const RoutePredictions& predictions = PredictionsOf(*this);
  SetLabel(Row::L1, "FROM");
  std::uint32_t active = ActiveWaypointIndex();
  // Active waypoint 0 has no leg before it.
  if (active > 0 && active < waypointCount) {
    const RouteWaypoint& from = waypoints[active - 1];
    labelLines[LineIndex(Row::L2)].text.Format("%03d", RoundedDegrees(from.legCourse));
    SetData(Row::L1, from.ident.c_str());
    SetData(Row::L2, waypoints[active].ident.c_str());
    // What is left of the leg, as LEGS and F-PLN show it, not the leg's whole length.
    DrawToGo(*this, Row::R2, activeWaypointDistance, PredictionFor(predictions, active));
    // The waypoint after it, when it is not the destination.
    const std::uint32_t next = active + 1;
    if (next + 1 < waypointCount) {
      SetData(Row::L3, waypoints[next].ident.c_str());
      DrawToGo(*this, Row::R3, activeWaypointDistance + waypoints[active].legDistance,
               PredictionFor(predictions, next));
    }
  }
  SetLabel(Row::L4, "DEST");
  SetData(Row::L4, waypoints[waypointCount - 1].ident.c_str());
  DrawToGo(*this, Row::R4, remainingDistance, PredictionFor(predictions, waypointCount - 1));
  if (predictions.valid && predictions.topOfDescent.valid) {
    SetLabel(Row::L5, "T/D");
    dataLines[LineIndex(Row::L5)].text.Format("%sZ",
                                              UtcText(predictions.topOfDescent.utcSeconds).c_str());
    SetLabel(Row::R5, "DTG");
    dataLines[LineIndex(Row::R5)].text.Set(
        DistanceText(remainingDistance - predictions.topOfDescent.distanceToDestinationNm).view());
  }
}

}  // namespace corvela

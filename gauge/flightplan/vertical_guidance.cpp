#include "flightplan/vertical_guidance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/fmc.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "flightplan/speed_guidance.h"
#include "hostapi/shared_data.h"
#include "hostapi/sim_host.h"
#include "navdata/gps_module_link.h"

namespace corvela {

class VerticalGuidanceState {
 public:
  std::vector<AltitudeWindow> windows;
  std::vector<double> predictedFt;  // at each waypoint; NaN where none
  std::vector<double> speedLimitsKt;  // at each waypoint; infinite where none
  std::int32_t selectedFt = -1;  // none sent yet
  std::int32_t selectedKt = -1;  // none sent yet
  bool descending = false;       // latched at the top of descent until the aircraft lands
  std::uint32_t lastActive = 0;
  std::uint32_t passing = 0xFFFFFFFFu;  // sequenced, still neared; none when out of the route
  double passingNearestNm = 0;
};

namespace {

constexpr double kAltitudeRoundingFt = 100;
constexpr std::uint32_t kNoWaypoint = 0xFFFFFFFFu;

VerticalGuidanceState& StateOf(FMC& fmc) {
  if (!fmc.verticalGuidance) fmc.verticalGuidance = std::make_shared<VerticalGuidanceState>();
  return *fmc.verticalGuidance;
}

std::uint32_t ActiveIndex(FMC& fmc) {
  if (!fmc.gpsLink) return 0;
  const double active = std::trunc(gps::ActiveWaypoint(*fmc.gpsLink));
  return active > 0 && active < fmc.waypointCount ? static_cast<std::uint32_t>(active) : 0;
}

// Past the predictions' top of descent: where the remaining distance falls to it, or where the
// predictions already see the aircraft descending.
bool ReachedTopOfDescent(FMC& fmc) {
  const RoutePredictions& predictions = PredictionsOf(fmc);
  if (!predictions.valid) return false;
  if (predictions.phase == PredictedPhase::kDescent) return true;
  return predictions.topOfDescent.valid &&
         fmc.remainingDistance <= predictions.topOfDescent.distanceToDestinationNm;
}

// The predicted altitude at a waypoint; NaN without one.
double PredictedAt(const GuidanceInputs& in, std::uint32_t waypoint) {
  if (in.predictedFt == nullptr || waypoint >= in.count) return NAN;
  return in.predictedFt[waypoint];
}

}  // namespace

std::int32_t GuidedAltitudeFt(const GuidanceInputs& in) {
  // Distance to go from each waypoint, to tell the climb's waypoints from the descent's.
  double totalNm = 0;
  for (std::uint32_t i = 0; i + 1 < in.count; ++i) totalNm += in.waypoints[i].legDistance;
  double toGoNm = totalNm;
  double climbCeilingFt = in.cruiseAltitudeFt;
  double descentCeilingFt = NAN;  // of the next descent waypoint that has one
  double descentFloorFt = -INFINITY;
  for (std::uint32_t i = 0; i < in.count; ++i) {
    const bool climbWaypoint = toGoNm > totalNm / 2;
    if (i >= in.active) {
      const AltitudeWindow& window = in.windows[i];
      if (climbWaypoint) {
        climbCeilingFt = std::min(climbCeilingFt, window.ceilingFt);
      } else {
        if (std::isnan(descentCeilingFt) && std::isfinite(window.ceilingFt)) {
          descentCeilingFt = window.ceilingFt;
        }
        descentFloorFt = std::max(descentFloorFt, window.floorFt);
      }
    } else if (i == in.passing && !climbWaypoint) {
      descentFloorFt = std::max(descentFloorFt, in.windows[i].floorFt);
    }
    if (i + 1 < in.count) toGoNm -= in.waypoints[i].legDistance;
  }
  double selectedFt = climbCeilingFt;
  if (in.descending) {
    const double approachFt =
        std::ceil((in.waypoints[in.count - 1].altitude + kApproachHeightFt) / kAltitudeRoundingFt) *
        kAltitudeRoundingFt;
    selectedFt = std::isnan(descentCeilingFt) ? approachFt : descentCeilingFt;
    const double predictedFt = PredictedAt(in, in.active);
    if (!std::isnan(predictedFt)) {
      // The path already comes down under the ceilings further on.
      selectedFt = std::min(predictedFt, in.windows[in.active].ceilingFt);
    }
    const double passingFt = PredictedAt(in, in.passing);
    if (!std::isnan(passingFt)) {
      descentFloorFt =
          std::max(descentFloorFt, std::min(passingFt, in.windows[in.passing].ceilingFt));
    }
    selectedFt = std::max({selectedFt, descentFloorFt, approachFt});
    selectedFt = std::min(selectedFt, in.cruiseAltitudeFt);
  }
  return static_cast<std::int32_t>(std::lround(selectedFt));
}

namespace {

MapPoint MapPointOf(const VerticalPoint& point) {
  return {point.valid, point.position.latitude, point.position.longitude};
}

// The top of climb and of descent ahead of the aircraft, for the moving map.
void PublishVerticalPoints(FMC& fmc) {
  const RoutePredictions& predictions = PredictionsOf(fmc);
  if (!fmc.planActive || !predictions.valid) {
    SetMapVerticalPoints({}, {});
    return;
  }
  SetMapVerticalPoints(MapPointOf(predictions.topOfClimb), MapPointOf(predictions.topOfDescent));
}

// Follows the waypoint just sequenced until the aircraft no longer nears it: the fly-by turn
// starts before the waypoint and the aircraft passes nearest it in the turn's middle.
void FollowPassing(FMC& fmc, VerticalGuidanceState& state, std::uint32_t active) {
  if (active == state.lastActive + 1 && active > 0) {
    state.passing = state.lastActive;
    state.passingNearestNm = std::numeric_limits<double>::infinity();
  } else if (active != state.lastActive) {
    state.passing = kNoWaypoint;
  }
  state.lastActive = active;
  if (state.passing >= fmc.waypointCount) {
    state.passing = kNoWaypoint;
    return;
  }
  const RouteWaypoint& waypoint = fmc.waypoints[state.passing];
  const double nm =
      FMC::DistanceNm(fmc.GetAircraftPosition(), Position{waypoint.latitude, waypoint.longitude});
  if (nm > state.passingNearestNm) {
    state.passing = kNoWaypoint;
  } else {
    state.passingNearestNm = nm;
  }
}

// Selects the speed of the constraints that hold when it changes; nothing until one first holds,
// so that a route without speed constraints leaves the autopilot's speed alone.
void SelectGuidedSpeed(FMC& fmc, VerticalGuidanceState& state, std::uint32_t active,
                       std::uint32_t passing) {
  const RoutePredictions& predictions = PredictionsOf(fmc);
  SpeedGuidanceInputs in;
  in.waypoints = fmc.waypoints.get();
  in.count = fmc.waypointCount;
  in.active = active;
  in.passing = passing;
  in.speedLimitsKt = state.speedLimitsKt.data();
  if (predictions.valid && predictions.speedSelectedFromNm.size() == fmc.waypointCount) {
    in.selectedFromNm = predictions.speedSelectedFromNm.data();
  }
  in.remainingNm = fmc.remainingDistance;
  const std::int32_t selectedKt = GuidedSpeedKt(in);
  if (selectedKt == state.selectedKt) return;
  if (state.selectedKt < 0 && selectedKt >= kUnconstrainedSpeedKt) return;
  state.selectedKt = selectedKt;
  Host().TriggerKeyEvent(key_events::kApSpdVarSet, static_cast<std::uint32_t>(selectedKt));
}

}  // namespace

void UpdateVerticalGuidance(FMC& fmc) {
  PublishVerticalPoints(fmc);
  if (!fmc.planActive || fmc.waypointCount < 2) return;
  VerticalGuidanceState& state = StateOf(fmc);
  if (ReadTokenValue(tokens::kOnGround) != 0) {
    state.descending = false;
  } else if (!state.descending) {
    state.descending = ReachedTopOfDescent(fmc);
  }
  state.windows.resize(fmc.waypointCount);
  state.speedLimitsKt.resize(fmc.waypointCount);
  RouteAnnotations* notes = fmc.routeAnnotations.get();
  for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
    const RouteAnnotation* note = notes != nullptr ? notes->Find(fmc.waypoints[i]) : nullptr;
    state.windows[i] = AltitudeWindowOf(note);
    state.speedLimitsKt[i] = SpeedLimitOf(note);
  }
  GuidanceInputs in;
  in.waypoints = fmc.waypoints.get();
  in.count = fmc.waypointCount;
  in.active = ActiveIndex(fmc);
  FollowPassing(fmc, state, in.active);
  in.passing = state.passing;
  in.windows = state.windows.data();
  in.cruiseAltitudeFt = fmc.cruiseAltitude;
  in.descending = state.descending;
  const RoutePredictions& predictions = PredictionsOf(fmc);
  state.predictedFt.assign(fmc.waypointCount, NAN);
  if (predictions.valid && predictions.waypoints.size() == fmc.waypointCount) {
    for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
      if (predictions.waypoints[i].valid) state.predictedFt[i] = predictions.waypoints[i].altitudeFt;
    }
  }
  in.predictedFt = state.predictedFt.data();
  SelectGuidedSpeed(fmc, state, in.active, in.passing);
  const std::int32_t selectedFt = GuidedAltitudeFt(in);
  if (selectedFt == state.selectedFt || selectedFt < 0) return;
  state.selectedFt = selectedFt;
  Host().TriggerKeyEvent(key_events::kApAltVarSetEnglish, static_cast<std::uint32_t>(selectedFt));
}

}  // namespace corvela

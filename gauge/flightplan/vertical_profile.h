// The computation of the predictions: the vertical profile along the route (climb, cruise,
// descent path honouring the constraints), then time and fuel integrated along it. Plain
// inputs, no simulator: the flight plan floor gathers them (flightplan/predictions.cpp), the
// benchmark and the tests may pass their own. The model and its steps are described in
// flightplan/predictions.h.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/records.h"
#include "flightplan/predictions.h"
#include "flightplan/turn_passages.h"
#include "navdata/performance_profile.h"

namespace corvela {

// The altitudes a waypoint must be crossed between; unbounded sides are infinite.
struct AltitudeWindow {
  double floorFt = -std::numeric_limits<double>::infinity();
  double ceilingFt = std::numeric_limits<double>::infinity();
};

struct RouteAnnotation;
// The window of a waypoint's altitude constraint; unbounded without one (a null note).
AltitudeWindow AltitudeWindowOf(const RouteAnnotation* note);
// The CAS a waypoint's at or at or below speed constraint holds the aircraft to; infinite
// without one (a null note).
double SpeedLimitOf(const RouteAnnotation* note);

struct PredictionInputs {
  const RouteWaypoint* waypoints = nullptr;  // the route cache
  std::uint32_t count = 0;
  std::uint32_t active = 0;                 // the active waypoint index
  const AltitudeWindow* windows = nullptr;  // one per waypoint, or null for none
  // One per waypoint: the CAS of its at or at or below speed constraint, infinite where it has
  // none; or null for none.
  const double* speedLimitsKt = nullptr;
  Position aircraft;
  double activeWaypointDistanceNm = 0;
  double altitudeFt = 0;
  bool onGround = false;
  double grossWeightLb = 0;
  double fuelLb = 0;
  double utcSeconds = 0;
  double cruiseAltitudeFt = 0;
  double reserveFuelLb = kReserveFuelLb;
  // The last waypoint is the arrival runway's, reached straight down the approach's last leg;
  // otherwise the aircraft turns from the waypoint before it onto a final of its own.
  bool endsAtRunway = false;
  // Otherwise, with the arrival runway known: from the last waypoint before the destination to
  // the touchdown along the aircraft's own final (to a fix on the runway's centre line, then
  // down it); NaN when the aircraft flies the last leg.
  double ownFinalNm = std::numeric_limits<double>::quiet_NaN();
};

// A point of the vertical profile; the segment that ends at it is flown in `phase`, level or
// not.
struct ProfileNode {
  double toGoNm = 0;
  double altitudeFt = 0;
  FlightPhase phase = FlightPhase::kCruise;
  bool level = false;
  // The segment follows the approach's fixed path: flown at the approach speeds, not at a rate.
  bool glide = false;
};

// A speed constraint's CAS, holding from `fromNm` to `toNm` to go.
struct SpeedCap {
  double fromNm = 0;
  double toNm = 0;
  double casKt = 0;
};

// Buffers kept between computations so that a recomputation takes no memory.
struct ProfileWork {
  std::vector<double> toGoNm;
  // Where each waypoint's prediction is read: the aircraft passes nearest it in the middle of
  // its turn, half the turn's cut before the waypoint's own distance to go.
  std::vector<double> passedAtNm;
  // How much lower than the path the aircraft passes it: the turn onto the last leg already
  // heads for the approach, and the aircraft dives for its path from where the turn begins.
  std::vector<double> passedLowerFt;
  // Where the descent path meets each waypoint's constraint: where the aircraft, coming down by
  // time, passes it (its own distance to go until the passages are known).
  std::vector<double> constraintAtNm;
  std::vector<double> climbCeilingFt;
  std::vector<double> descentCeilingFt;
  std::vector<ProfileNode> descent;  // backwards from the destination, distance to go rising
  std::vector<ProfileNode> raised;   // the descent again while it is raised after floors
  // The descent path on the legs' own lengths, each constraint at its waypoint: what the
  // predictions made in the descent show, and the vertical guidance selects waypoint by waypoint.
  std::vector<ProfileNode> legsDescent;
  std::vector<ProfileNode> path;     // forwards from the aircraft, distance to go falling
  std::vector<FlyByTurn> sharpTurn;  // the turns of the waypoints flown through a sharp one
  // Where the route's speed constraints hold: a climb's from the start to its waypoint, a
  // descent's from the middle of the deceleration before its waypoint to the destination.
  std::vector<SpeedCap> speedCaps;
  // The last miles, from where the aircraft passes the last waypoint before the destination
  // to the landing: their length along the path (NaN when not in the descent), then their
  // time and fuel.
  double landingRunNm = 0;
  double landingRunSeconds = 0;
  double landingRunFuelLb = 0;
};

// Fills `out` (all but computationCount); out.valid is false when nothing can be predicted.
void ComputePredictions(const PredictionInputs& in, const PerformanceProfile& profile,
                        ProfileWork& work, RoutePredictions& out);

}  // namespace corvela

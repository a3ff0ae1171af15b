// The FMC's predictions along the route: when the aircraft passes each waypoint, at what altitude
// and with how much fuel on board, where it reaches the cruise level (top of climb) and where it
// leaves it (top of descent), and when and with how much fuel it reaches the destination.
//
//   const RoutePredictions& p = PredictionsOf(fmc);
//   const WaypointPrediction& w = p.waypoints[i];
//   if (p.valid && w.valid) Show(w.utcSeconds, w.altitudeFt, w.fuelLb);
//   const VerticalPoint& td = p.topOfDescent;
//   if (td.valid && fmc.remainingDistance <= td.distanceToDestinationNm) StartDown();
//
// Distances. Every distance here is measured along the route as the route cache has it: from the
// aircraft to the active waypoint (the great circle the GPS module measures,
// `activeWaypointDistance`), then the legs' lengths (`legDistance`) to the last waypoint. No leg
// is shortened by its turns; a descent waypoint's prediction is read where the aircraft passes
// nearest it (see below). Three measures are given:
//   - distanceFromAircraftNm: from the aircraft's position at the time of the computation;
//   - distanceFromOriginNm: from the route's first waypoint (the aircraft's distance from it is
//     the route's whole length less what remains);
//   - distanceToDestinationNm: what remains to the last waypoint from the point; it does not
//     change as the aircraft flies, so it is the one to compare with the distance that remains
//     (`remainingDistance`, the GPS module's remaining total distance) to know when the aircraft
//     reaches the point.
//
// The model (no wind: ground speed is true airspeed; the standard atmosphere; no turns):
//   - Speeds from the profile (navdata/performance_profile.h), by phase, through
//     `flightplan/speed_schedule.h`: climb at climb_cas_kt (the first below 10,000 ft, the second
//     above) until that CAS reaches climb_mach, then the Mach; cruise at cruise_mach (or the climb
//     CAS above 10,000 ft when the cruise level is below the Mach's crossover); descent at
//     descent_mach, then descent_cas_kt (the second above 10,000 ft, the first below).
//   - On the ground: lined up and rolled to the rotation speed (150 kt at 4 kt/s, 40 s at the
//     climb's fuel flow), no taxi; after the rotation the climb gathers speed at 1.5 kt/s up to
//     the schedule's (a steeper first climb).
//   - Climb from the aircraft's altitude (the departure's elevation on the ground) at
//     climb_rate_fpm to the cruise level, levelling off under an at or below
//     (or at, or between) constraint of a climb waypoint until that waypoint is passed.
//   - Cruise at the cruise level (`cruiseAltitude`).
//   - Descent computed backwards from the last waypoint's altitude (its elevation) at
//     descent_rate_fpm: below an at or below (at, between) constraint of a descent waypoint the
//     path levels off from where it reaches the constraint until that waypoint, so the aircraft
//     crosses it at or below; where the path would cross an at or above (at, between) waypoint
//     too low, it is raised to the constraint at that waypoint (the top of descent comes later),
//     and after it the aircraft goes on down from the constraint at descent_rate_fpm (diving at
//     up to 3,500 ft/min on the last leg) until it meets the lower path again: the path never
//     climbs nor drops on the spot.
//     A constraint belongs to the climb when its waypoint lies in the first half of the route,
//     to the descent otherwise. The last leg (to the destination) is flown down the approach's
//     3° path, and the last 14, 10 and 6 NM at 210, 180 and 140 kt CAS.
//   - The aircraft comes down by time from the top of descent, and its fly-by turns (25° bank,
//     anticipated up to 120° and up to half the leg in) fly the route short: a descent waypoint
//     is predicted where the aircraft passes nearest it, the middle of its turn, that is further
//     up the path by half its own turn's cut and the cuts of the turns before it; at the last
//     waypoint before the destination the aircraft already dives for the approach's path
//     (3,500 ft/min) from the turn's start, and passes that much lower. The destination is
//     reached the last miles' time after that waypoint is passed; where the route does not end
//     at the arrival runway's waypoint, those miles are the aircraft's own final: to a fix 8 NM
//     out on the runway's centre line, round onto it and down it, at the descent's speed and
//     then the approach's.
//   - A turn sharper than 120° (a reversal) is started as a 120° one and flown as the lateral
//     guidance flies it (flightplan/turn_passages.h): round at the bank limit onto a 30°
//     intercept of the next leg, sequencing the waypoints it comes to on the way; the aircraft
//     flies further than the legs say, and a short leg back is over before the turn is. In the
//     descent the turn is flown at the speed of the altitude where it starts, slowing below
//     10,000 ft and on the approach.
//   - Speed constraints (at, at or below) cap the CAS. A climb waypoint's holds from the start up
//     to and at the waypoint: the climb is steeper and its legs slower. A descent waypoint's
//     holds from before the waypoint to the destination (with the approach's slower speeds
//     under it): the guidance selects it a deceleration at 1.5 kt/s, the turn's lead and 1 NM
//     before the waypoint (`speedSelectedFromNm`), and the predictions count the deceleration
//     as the slower speed from its middle by time. The descent path is built at the capped
//     speeds (steeper, so the top of descent comes later), level flight and the approach's
//     fixed path take longer, turns under a cap are tighter, and the waypoints show the capped
//     speed.
//   - When the climb meets the descent path before the cruise level, the two meet there: no
//     cruise, top of climb and top of descent at that point.
//   - Fuel flow from the profile's grids (fuel_flow climb, cruise, descent) at the gross weight
//     at the start of each step and the step's middle altitude; level steps outside the cruise
//     (a level-off under a constraint) burn the cruise flow at their altitude.
//
// Integration, step by step (the stand-in integrates its flight with the same steps to be
// compared with these figures):
//   - Climb and descent in altitude steps of at most kAltitudeStepFt (1,000 ft), each ending at
//     a multiple of 1,000 ft, at the cruise level or at a constraint's altitude. In a step from
//     h0 to h1, with h the middle altitude (h0 + h1) / 2: time = |h1 - h0| / rate(h) minutes,
//     where rate is climb_rate_fpm or descent_rate_fpm interpolated at h; distance = TAS(h) x
//     time; fuel = flow(phase, weight at the step's start, h) x time.
//   - Level flight (cruise, level-offs) in distance steps of at most kLevelStepNm (50 NM), also
//     ended at every waypoint: time = distance / TAS(altitude); fuel = cruise flow(weight at the
//     step's start, altitude) x time.
//   - A waypoint inside a step gets the time, altitude and fuel of the step interpolated
//     linearly by distance.
//
// When: the flight plan floor recomputes at the route cache's refresh when the route (its
// waypoints, positions, constraints or active waypoint), the cruise level or the weights (a
// change of more than kWeightChangeLb not explained by the fuel burnt) change, and otherwise every
// kRecomputeSeconds of simulator time; never in every frame. Without a profile (missing or
// damaged file), a route or a clock, `valid` is false and the pages show dashes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/records.h"
#include "navdata/performance_data.h"
#include "navdata/performance_profile.h"

namespace corvela {

class FMC;

inline constexpr double kAltitudeStepFt = 1000;
inline constexpr double kLevelStepNm = 50;
inline constexpr double kRecomputeSeconds = 5;
inline constexpr double kWeightChangeLb = 100;
// The fuel the aircraft must still have at the destination (alternate and final reserve) until
// one can be entered: below it the look warns.
inline constexpr double kReserveFuelLb = 5000;
inline constexpr double kSecondsPerDay = 86400;

// What the aircraft is predicted to do from where it is.
enum class PredictedPhase : std::uint8_t {
  kPreflight,  // on the ground: take-off at once from the route's first waypoint
  kClimb,
  kCruise,
  kDescent,
};

struct WaypointPrediction {
  bool valid = false;     // false for waypoints already flown past, or without a model
  double utcSeconds = 0;  // UTC, seconds since midnight, wrapped into 0..86400
  double altitudeFt = 0;  // predicted altitude crossing the waypoint
  double fuelLb = 0;      // fuel on board crossing it
  double casKt = 0;       // predicted speed: the CAS and the Mach; the Mach governs at or
  double mach = 0;        // above the crossover of the phase (speedIsMach)
  bool speedIsMach = false;
  FlightPhase phase = FlightPhase::kCruise;  // the phase the aircraft is in crossing it
  double distanceToDestinationNm = 0;
};

// The top of climb or of descent.
struct VerticalPoint {
  bool valid = false;  // false when the point is behind the aircraft or not reached
  double distanceFromAircraftNm = 0;
  double distanceFromOriginNm = 0;
  double distanceToDestinationNm = 0;
  Position position;
  // The leg it lies on: the route cache index of the waypoint the leg leaves (the leg from
  // waypoint legIndex to waypoint legIndex + 1, whose length is waypoints[legIndex].legDistance).
  std::uint32_t legIndex = 0;
  double utcSeconds = 0;
  double altitudeFt = 0;
  double fuelLb = 0;
  double casKt = 0;  // the speed there: of the cruise at the top of climb, of the descent at
  double mach = 0;   // the top of descent
  bool speedIsMach = false;
};

struct RoutePredictions {
  bool valid = false;
  PredictedPhase phase = PredictedPhase::kPreflight;
  double computedAtUtcSeconds = 0;  // the simulator's UTC when computed
  double cruiseAltitudeFt = 0;      // the level the prediction flies (the entered or plan's)
  // One per route cache waypoint, same index; waypoints before the active one are not valid.
  std::vector<WaypointPrediction> waypoints;
  VerticalPoint topOfClimb;
  VerticalPoint topOfDescent;
  // One per route cache waypoint: where the guidance selects the waypoint's speed constraint,
  // as a distance to the destination (the descent's: the deceleration's start before it; the
  // climb's: from the start); NaN where the waypoint has none.
  std::vector<double> speedSelectedFromNm;
  bool destinationValid = false;
  double destinationUtcSeconds = 0;
  double destinationFuelLb = 0;  // may be negative: the fuel runs out before
  double reserveFuelLb = kReserveFuelLb;
  bool fuelBelowReserve = false;  // destinationFuelLb < reserveFuelLb
  // How many times the predictions were computed (the cadence's witness in tests).
  std::uint32_t computationCount = 0;
};

// The FMC's latest predictions; all invalid until the first computation.
const RoutePredictions& PredictionsOf(FMC& fmc);

// The look's aircraft whose profile the predictions fly, and the look's message for a predicted
// fuel at the destination below the reserve (shown once each time the fuel falls below it); the
// look sets them when it is made.
void UsePredictionAircraft(FMC& fmc, ProfileAircraft aircraft, const char* lowFuelMessage);

// Recomputes when due (see "When" above); called by the route cache's refresh.
void UpdatePredictions(FMC& fmc);

}  // namespace corvela

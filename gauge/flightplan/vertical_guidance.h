// The FMC's vertical guidance: the altitude it selects on the simulator's autopilot, through the
// autopilot altitude key event (the key-event path radio tuning uses), so that the aircraft
// flies the vertical path the predictions describe.
//   - In the climb: the lower of the cruise level and every at, at or below and between (upper)
//     constraint of a climb waypoint still ahead; a constraint stops holding the aircraft down
//     once its waypoint is passed.
//   - From the top of descent (the predictions'), until the aircraft is on the ground again: the
//     predicted altitude at the active waypoint, so that the aircraft flies the predicted path
//     and passes each waypoint where it is predicted (without predictions, the next at, at or
//     below or between (upper) constraint of a descent waypoint ahead); never above the active
//     waypoint's ceiling; never below the approach altitude (kApproachHeightFt above the destination), nor
//     below an at, at or above or between (lower) constraint of a descent waypoint ahead, nor
//     below the predicted altitude of the waypoint being passed: these hold the aircraft up until
//     its waypoint, through the fly-by turn, until the aircraft is past it, though the next
//     waypoint is active from the turn's start.
// Climb and descent waypoints are told apart as the predictions tell them: a waypoint in the
// first half of the route belongs to the climb.
//
//   UpdateVerticalGuidance(fmc);   // the route cache's refresh, after the predictions
#pragma once

#include <cstdint>

#include "core/records.h"
#include "flightplan/vertical_profile.h"

namespace corvela {

class FMC;

// The approach altitude's height above the destination, from which the aircraft joins the 3°
// path to the runway.
inline constexpr double kApproachHeightFt = 1500;

struct GuidanceInputs {
  const RouteWaypoint* waypoints = nullptr;  // the route cache
  std::uint32_t count = 0;
  std::uint32_t active = 0;                  // the active waypoint index
  const AltitudeWindow* windows = nullptr;   // one per waypoint
  double cruiseAltitudeFt = 0;
  bool descending = false;                   // past the top of descent
  // The waypoint sequenced but not yet passed (the aircraft still nears it in the turn), whose
  // floor still holds; an index past the route when none.
  std::uint32_t passing = 0xFFFFFFFFu;
  // The predicted altitude at each waypoint (NaN where none), or null without predictions.
  const double* predictedFt = nullptr;
};

// The altitude to select, in whole feet.
std::int32_t GuidedAltitudeFt(const GuidanceInputs& in);

// Selects the guided altitude on the autopilot when it changes, nothing without an active route;
// and shows the predictions' top of climb and top of descent on the moving map.
void UpdateVerticalGuidance(FMC& fmc);

}  // namespace corvela

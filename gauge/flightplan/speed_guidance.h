// The speed the FMC selects on the simulator's autopilot (the autopilot airspeed key event, the
// key-event path of the altitude it selects) for the route's speed constraints:
//   - a climb waypoint's at or at or below speed holds from the start up to and at the waypoint,
//     until the aircraft is past it (it sequences the waypoint where its turn starts);
//   - a descent waypoint's holds from the deceleration before it (where the predictions have the
//     aircraft start slowing; without predictions, from the leg to it) to the destination, where
//     the approach's own slower speeds take over;
//   - with none holding, kUnconstrainedSpeedKt: the aircraft flies its own schedule.
// Climb and descent waypoints are told apart as the predictions tell them.
//
//   const double kt = GuidedSpeedKt(in);
#pragma once

#include <cstdint>

#include "core/records.h"

namespace corvela {

// Above any speed of the aircraft's schedules: no constraint holds it back.
inline constexpr double kUnconstrainedSpeedKt = 340;

struct SpeedGuidanceInputs {
  const RouteWaypoint* waypoints = nullptr;  // the route cache
  std::uint32_t count = 0;
  std::uint32_t active = 0;                 // the active waypoint index
  // The waypoint sequenced but not yet passed (the aircraft still nears it in the turn); an
  // index past the route when none.
  std::uint32_t passing = 0xFFFFFFFFu;
  const double* speedLimitsKt = nullptr;    // one per waypoint; infinite where none
  // One per waypoint, or null without predictions: the distance to the destination from which
  // its constraint is selected (NaN where unknown).
  const double* selectedFromNm = nullptr;
  double remainingNm = 0;  // to the destination along the route
};

// The speed to select, in whole knots (CAS).
std::int32_t GuidedSpeedKt(const SpeedGuidanceInputs& in);

}  // namespace corvela

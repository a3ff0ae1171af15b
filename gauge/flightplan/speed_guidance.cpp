#include "flightplan/speed_guidance.h"

#include <algorithm>
#include <cmath>

namespace corvela {

namespace {

// Whether a descent waypoint's constraint is selected: once it is passed, or from where the
// predictions start the deceleration for it, or without them on the leg to it.
bool DescentLimitHolds(const SpeedGuidanceInputs& in, std::uint32_t waypoint) {
  if (waypoint < in.active) return true;
  const double from = in.selectedFromNm != nullptr ? in.selectedFromNm[waypoint] : NAN;
  if (std::isnan(from)) return waypoint == in.active;
  return in.remainingNm <= from;
}

}  // namespace

std::int32_t GuidedSpeedKt(const SpeedGuidanceInputs& in) {
  double selectedKt = kUnconstrainedSpeedKt;
  if (in.speedLimitsKt == nullptr || in.count < 2) return static_cast<std::int32_t>(selectedKt);
  double totalNm = 0;
  for (std::uint32_t i = 0; i + 1 < in.count; ++i) totalNm += in.waypoints[i].legDistance;
  double toGoNm = totalNm;
  for (std::uint32_t i = 0; i < in.count; ++i) {
    const double limitKt = in.speedLimitsKt[i];
    if (std::isfinite(limitKt) && limitKt > 0) {
      const bool climbWaypoint = toGoNm > totalNm / 2;
      const bool holds =
          climbWaypoint ? i >= in.active || i == in.passing : DescentLimitHolds(in, i);
      if (holds) selectedKt = std::min(selectedKt, limitKt);
    }
    if (i + 1 < in.count) toGoNm -= in.waypoints[i].legDistance;
  }
  return static_cast<std::int32_t>(std::lround(selectedKt));
}

}  // namespace corvela

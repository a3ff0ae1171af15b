#include "flightplan/vertical_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/units.h"
#include "flightplan/route_annotations.h"
#include "flightplan/speed_schedule.h"

namespace corvela {

AltitudeWindow AltitudeWindowOf(const RouteAnnotation* note) {
  AltitudeWindow window;
  if (note == nullptr) return window;
  const double first = note->altitude1Ft;
  switch (note->altitudeKind) {
    case routes::Constraint::kAt:
      window.floorFt = first;
      window.ceilingFt = first;
      break;
    case routes::Constraint::kAtOrAbove:
      window.floorFt = first;
      break;
    case routes::Constraint::kAtOrBelow:
      window.ceilingFt = first;
      break;
    case routes::Constraint::kBetween:
      window.floorFt = first;
      window.ceilingFt = note->altitude2Ft;
      break;
    case routes::Constraint::kNone:
      break;
  }
  return window;
}

double SpeedLimitOf(const RouteAnnotation* note) {
  const bool limits = note != nullptr && note->speedKt > 0 &&
                      (note->speedKind == routes::Constraint::kAt ||
                       note->speedKind == routes::Constraint::kAtOrBelow);
  return limits ? note->speedKt : std::numeric_limits<double>::infinity();
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerMinute = 60;
// Within this of the cruise level the aircraft is at it.
constexpr double kAtLevelFt = 500;
// Within this below the descent path the aircraft is on it.
constexpr double kOnPathFt = 300;
constexpr double kSameAltitudeFt = 0.5;
constexpr double kSamePlaceNm = 1e-6;
constexpr double kLowestRateFpm = 100;
constexpr int kCrossingIterations = 40;
constexpr double kSecondsPerHour = 3600;
// The descent path built on the legs' lengths, then again on where the aircraft passes.
constexpr int kPathPasses = 2;

// The take-off: lined up on the runway, then the roll to the rotation speed at take-off thrust.
constexpr double kLineUpSeconds = 2;
constexpr double kRotationSpeedKt = 150;
constexpr double kTakeoffAccelerationKtPerS = 4;
constexpr double kTakeoffSeconds = kLineUpSeconds + kRotationSpeedKt / kTakeoffAccelerationKtPerS;
// After the rotation the aircraft climbs at once and gathers speed to the climb's.
constexpr double kAirAccelerationKtPerS = 1.5;
// The aircraft slows for a speed constraint at the rate it gathers speed, and reaches the speed
// this far before the waypoint.
constexpr double kDecelerationKtPerS = kAirAccelerationKtPerS;
constexpr double kSlowingMarginNm = 1;
constexpr int kSlowingPasses = 3;

// The approach: slower, by steps, in the last miles before touchdown.
struct ApproachSpeed {
  double withinNm;
  double casKt;
};
constexpr ApproachSpeed kApproachSpeeds[] = {{14, 210}, {10, 180}, {6, 140}};
// From the last waypoint before the destination the aircraft comes down the approach's 3° path,
// as fast as it can when above it.
constexpr double kGlideFtPerNm = 318.4;
constexpr double kMostDescentFpm = 3500;

double WrappedUtc(double seconds) {
  double wrapped = std::fmod(seconds, kSecondsPerDay);
  return wrapped < 0 ? wrapped + kSecondsPerDay : wrapped;
}

// The next altitude step up from h: the next multiple of the step, no higher than the limit.
double NextStepUp(double altitudeFt, double limitFt) {
  const double next = (std::floor(altitudeFt / kAltitudeStepFt + 1e-9) + 1) * kAltitudeStepFt;
  return std::min(next, limitFt);
}

double RateFpm(const PerformanceProfile& profile, FlightPhase phase, double altitudeFt) {
  const double rate = phase == FlightPhase::kClimb ? profile.ClimbRateFpm(altitudeFt)
                                                   : profile.DescentRateFpm(altitudeFt);
  return std::max(rate, kLowestRateFpm);
}

// Distance flown while changing altitude by one step in a phase.
// No faster than `limitTasKt`: a speed constraint makes the step steeper.
double StepDistanceNm(const PerformanceProfile& profile, FlightPhase phase, double fromFt,
                      double toFt, double limitTasKt = std::numeric_limits<double>::infinity()) {
  const double middle = (fromFt + toFt) / 2;
  const double minutes = std::fabs(toFt - fromFt) / RateFpm(profile, phase, middle);
  return std::min(ScheduleSpeed(profile, phase, middle).trueAirspeedKt, limitTasKt) * minutes /
         kMinutesPerHour;
}

// Distance flown in `seconds` from `sinceRotation` seconds after the rotation, gathering speed
// from the rotation speed up to `speedKt`.
double DistanceAfterRotationNm(double sinceRotation, double seconds, double speedKt) {
  const double reachedAt = std::max(0.0, (speedKt - kRotationSpeedKt) / kAirAccelerationKtPerS);
  const double start = sinceRotation;
  const double end = sinceRotation + seconds;
  const double gathering = std::clamp(end, start, std::max(start, reachedAt)) - start;
  const double atSpeed = seconds - gathering;
  const double v0 = kRotationSpeedKt + kAirAccelerationKtPerS * start;
  const double v1 = kRotationSpeedKt + kAirAccelerationKtPerS * (start + gathering);
  return ((v0 + v1) / 2 * gathering + speedKt * atSpeed) / kSecondsPerHour;
}

// Distance flown while climbing one step that starts `sinceRotation` seconds after the rotation
// (negative: long after it, at the schedule's speed all along).
// A speed constraint ahead holds the climb's true airspeed to `limitTasKt`: the aircraft climbs
// steeper.
double ClimbStepDistanceNm(const PerformanceProfile& profile, double fromFt, double toFt,
                           double sinceRotation, double limitTasKt) {
  const double middle = (fromFt + toFt) / 2;
  const double seconds =
      std::fabs(toFt - fromFt) / RateFpm(profile, FlightPhase::kClimb, middle) * kSecondsPerMinute;
  const double speedKt =
      std::min(ScheduleSpeed(profile, FlightPhase::kClimb, middle).trueAirspeedKt, limitTasKt);
  if (sinceRotation < 0) return speedKt * seconds / kSecondsPerHour;
  return DistanceAfterRotationNm(sinceRotation, seconds, speedKt);
}

double ClimbStepSeconds(const PerformanceProfile& profile, double fromFt, double toFt) {
  const double middle = (fromFt + toFt) / 2;
  return std::fabs(toFt - fromFt) / RateFpm(profile, FlightPhase::kClimb, middle) *
         kSecondsPerMinute;
}

double InitialBearingDeg(Position from, Position to) {
  const double rad = units::kRadiansPerDegree;
  const double la1 = from.latitude * rad, la2 = to.latitude * rad;
  const double dlo = (to.longitude - from.longitude) * rad;
  const double y = std::sin(dlo) * std::cos(la2);
  const double x = std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(dlo);
  return std::atan2(y, x) * units::kDegreesPerRadian;
}

Position PositionOfWaypoint(const RouteWaypoint& waypoint) {
  return {waypoint.latitude, waypoint.longitude};
}

// The turn at waypoint i, radians; 0 at the route's ends.
double TurnRadAt(const PredictionInputs& in, std::uint32_t i) {
  if (i == 0 || i + 1 >= in.count) return 0;
  const Position here = PositionOfWaypoint(in.waypoints[i]);
  const double inbound = InitialBearingDeg(here, PositionOfWaypoint(in.waypoints[i - 1])) + 180;
  const double outbound = InitialBearingDeg(here, PositionOfWaypoint(in.waypoints[i + 1]));
  return std::fabs(std::remainder(outbound - inbound, 360.0)) * units::kRadiansPerDegree;
}

// A fly-by turn up to the most anticipated as the aircraft flies it: it starts turning where
// the turn is anticipated (as far before the waypoint as the turn's radius puts the tangent
// points, and no earlier than halfway along the leg into it), then turns through the whole
// turn. A turn fully anticipated ends on the next leg and cuts the corner; one started late
// ends short of its line.
FlyByTurn RoundTurnAt(const PredictionInputs& in, std::uint32_t i, double turn, double speedKt) {
  if (i == 0 || i + 1 >= in.count) return {};
  const double anticipated =
      std::min(turn, kMostAnticipatedTurnDeg * units::kRadiansPerDegree);
  const double radiusNm = TurnRadiusNm(speedKt);
  const double fullLead = radiusNm * std::tan(anticipated / 2);
  if (!(fullLead > 0)) return {};
  const double mostLead = kMostAnticipationShareOfLeg *
                          std::max(0.0, static_cast<double>(in.waypoints[i - 1].legDistance));
  if (fullLead > mostLead) {
    // Legs shorter than the turn: the aircraft sequences the waypoint halfway along the leg,
    // before it has turned far, and flies across the corners rather than round them.
    const double share = mostLead / fullLead;
    const double cutNm = (2 * fullLead - radiusNm * anticipated) * share;
    return {mostLead, cutNm, radiusNm * anticipated * share, cutNm / 2};
  }
  const double lead = fullLead;
  // Along the next leg from the waypoint to abeam where the turn ends.
  const double alongNextNm = radiusNm * std::sin(turn) - lead * std::cos(turn);
  const double arcNm = radiusNm * turn;
  // Nearest the waypoint where the line from the turn's centre to it crosses the turn.
  const double nearestArcNm = radiusNm * std::min(turn, std::atan2(lead, radiusNm));
  return {lead, lead + alongNextNm - arcNm, arcNm, lead - nearestArcNm};
}

// The turn at waypoint i flown round, whatever its angle.
FlyByTurn TurnAt(const PredictionInputs& in, std::uint32_t i, double speedKt) {
  return RoundTurnAt(in, i, TurnRadAt(in, i), speedKt);
}

double TrueAirspeedOfCasKt(double casKt, double altitudeFt) {
  return MachFromCas(casKt, altitudeFt) * SpeedOfSoundKt(altitudeFt);
}

// The true airspeed of the approach speed that applies this far from the destination; infinite
// further out.
double ApproachTasKt(double toGoNm, double altitudeFt) {
  double tas = kInfinity;
  for (const ApproachSpeed& speed : kApproachSpeeds) {
    if (toGoNm <= speed.withinNm) tas = TrueAirspeedOfCasKt(speed.casKt, altitudeFt);
  }
  return tas;
}

// The lowest CAS the speed constraints allow this far from the destination; infinite where
// none holds.
double LimitedCasKt(const std::vector<SpeedCap>& caps, double toGoNm) {
  double cas = kInfinity;
  for (const SpeedCap& cap : caps) {
    if (toGoNm <= cap.fromNm && toGoNm >= cap.toNm) cas = std::min(cas, cap.casKt);
  }
  return cas;
}

double LimitedTasKt(const std::vector<SpeedCap>& caps, double toGoNm, double altitudeFt) {
  const double cas = LimitedCasKt(caps, toGoNm);
  return std::isfinite(cas) ? TrueAirspeedOfCasKt(cas, altitudeFt) : kInfinity;
}

// The slower of the approach's speeds and the speed constraints' this far from the destination.
double SlowerTasKt(const std::vector<SpeedCap>& caps, double toGoNm, double altitudeFt) {
  return std::min(ApproachTasKt(toGoNm, altitudeFt), LimitedTasKt(caps, toGoNm, altitudeFt));
}

// The speed of a turn in the descent: near the destination the approach's, slower, and no
// faster than the speed constraints.
double DescentTurnSpeedKt(const std::vector<SpeedCap>& caps, const ScheduledSpeed& speed,
                          double toGoNm, double altitudeFt) {
  return std::min(speed.trueAirspeedKt, SlowerTasKt(caps, toGoNm, altitudeFt));
}

// A speed held all through a turn.
class SteadySpeed final : public TurnSpeed {
 public:
  explicit SteadySpeed(double speedKt) : speedKt_(speedKt) {}
  double TargetKt(double, double) const override { return speedKt_; }

 private:
  double speedKt_;
};

// The descent's speed, the aircraft going down at its rate from the turn's start: slower below
// 10,000 ft and on the approach.
class DescentTurnSpeed final : public TurnSpeed {
 public:
  DescentTurnSpeed(const PerformanceProfile& profile, const std::vector<SpeedCap>& caps,
                   double altitudeFt)
      : profile_(profile), caps_(caps), altitudeFt_(altitudeFt) {}
  double TargetKt(double toGoNm, double seconds) const override {
    const double rate = RateFpm(profile_, FlightPhase::kDescent, altitudeFt_);
    const double altitude = std::max(0.0, altitudeFt_ - rate * seconds / kSecondsPerMinute);
    return std::min(ScheduleSpeed(profile_, FlightPhase::kDescent, altitude).trueAirspeedKt,
                    SlowerTasKt(caps_, toGoNm, altitude));
  }

 private:
  const PerformanceProfile& profile_;
  const std::vector<SpeedCap>& caps_;
  double altitudeFt_;
};

// The route's turns met in order: a sharper turn than the most anticipated is flown through
// with the waypoints the aircraft passes before it is back on the route, whose turns are then
// that flight's.
class RouteTurns {
 public:
  RouteTurns(const PredictionInputs& in, ProfileWork& work) : in_(in), work_(work) {}
  // Whether waypoint i is passed in the flight through a sharp turn before it.
  bool Flown(std::uint32_t i) const {
    return i > sharpFrom_ && i - sharpFrom_ < work_.sharpTurn.size();
  }
  // Asked with i rising; `speed` is what the aircraft holds from the turn's start on.
  FlyByTurn At(std::uint32_t i, double speedKt, const TurnSpeed& speed) {
    std::vector<FlyByTurn>& flown = work_.sharpTurn;
    if (Flown(i)) return flown[i - sharpFrom_];
    const double turn = TurnRadAt(in_, i);
    if (turn <= kMostAnticipatedTurnDeg * units::kRadiansPerDegree) {
      return RoundTurnAt(in_, i, turn, speedKt);
    }
    FlySharpTurn(in_.waypoints, work_.toGoNm.data(), in_.count, i, speedKt, speed,
                 in_.endsAtRunway, flown);
    sharpFrom_ = i;
    return flown.front();
  }

 private:
  const PredictionInputs& in_;
  ProfileWork& work_;
  // The waypoint of the last sharp turn flown; none yet: past any route.
  std::uint32_t sharpFrom_ = std::numeric_limits<std::uint32_t>::max();
};

bool IsClimbWaypoint(const ProfileWork& work, std::uint32_t i) {
  return work.toGoNm[i] > work.toGoNm[0] / 2;
}

// The descent path's altitude at a distance to go; the last node's beyond it.
class DescentPath {
 public:
  explicit DescentPath(const std::vector<ProfileNode>& nodes) : nodes_(nodes) {}
  double AltitudeAt(double toGoNm) const {
    if (toGoNm >= nodes_.back().toGoNm) return nodes_.back().altitudeFt;
    if (toGoNm <= nodes_.front().toGoNm) return nodes_.front().altitudeFt;
    auto after =
        std::lower_bound(nodes_.begin(), nodes_.end(), toGoNm,
                         [](const ProfileNode& node, double value) { return node.toGoNm < value; });
    auto before = after - 1;
    const double span = after->toGoNm - before->toGoNm;
    if (span <= 0) return after->altitudeFt;
    const double f = (toGoNm - before->toGoNm) / span;
    return before->altitudeFt + f * (after->altitudeFt - before->altitudeFt);
  }
  // Where the path first reaches an altitude, counting from the destination.
  double ToGoWhereReaches(double altitudeFt) const {
    for (std::size_t k = 1; k < nodes_.size(); ++k) {
      const ProfileNode& a = nodes_[k - 1];
      const ProfileNode& b = nodes_[k];
      if (b.altitudeFt < altitudeFt) continue;
      if (b.altitudeFt - a.altitudeFt <= kSameAltitudeFt) return a.toGoNm;
      const double f =
          std::clamp((altitudeFt - a.altitudeFt) / (b.altitudeFt - a.altitudeFt), 0.0, 1.0);
      return a.toGoNm + f * (b.toGoNm - a.toGoNm);
    }
    return nodes_.back().toGoNm;
  }

 private:
  const std::vector<ProfileNode>& nodes_;
};

void ResetPassages(ProfileWork& work) {
  work.passedAtNm = work.toGoNm;
  work.passedLowerFt.assign(work.toGoNm.size(), 0);
}

// Distances to go of every waypoint, by the legs' lengths.
void MeasureRoute(const PredictionInputs& in, ProfileWork& work) {
  work.toGoNm.assign(in.count, 0);
  work.passedAtNm.assign(in.count, 0);
  for (std::uint32_t i = in.count - 1; i-- > 0;) {
    work.toGoNm[i] =
        work.toGoNm[i + 1] + std::max(0.0, static_cast<double>(in.waypoints[i].legDistance));
  }
  work.constraintAtNm = work.toGoNm;
  ResetPassages(work);
}

// The lowest ceiling of the climb constraints from each waypoint on, and of the descent
// constraints up to each waypoint.
void GatherCeilings(const PredictionInputs& in, std::uint32_t first, ProfileWork& work) {
  work.climbCeilingFt.assign(in.count + 1, kInfinity);
  work.descentCeilingFt.assign(in.count, kInfinity);
  if (in.windows == nullptr) return;
  for (std::uint32_t i = in.count; i-- > first;) {
    const double own = IsClimbWaypoint(work, i) ? in.windows[i].ceilingFt : kInfinity;
    work.climbCeilingFt[i] = std::min(own, work.climbCeilingFt[i + 1]);
  }
  double lowest = kInfinity;
  for (std::uint32_t i = first; i < in.count; ++i) {
    if (!IsClimbWaypoint(work, i)) lowest = std::min(lowest, in.windows[i].ceilingFt);
    work.descentCeilingFt[i] = lowest;
  }
}

double DescentFloorAt(const PredictionInputs& in, const ProfileWork& work, std::uint32_t i) {
  if (in.windows == nullptr || IsClimbWaypoint(work, i)) return -kInfinity;
  return in.windows[i].floorFt;
}

// The aircraft starts down at the top of descent and comes down by time, not by miles: each
// fly-by turn after it cuts the route short, so it passes the later waypoints higher than the
// path at their own distance to go. Their predictions are read that much further back.
void PlaceDescentPassages(const PredictionInputs& in, const PerformanceProfile& profile,
                          std::uint32_t first, double topOfDescentToGo, const DescentPath& path,
                          ProfileWork& work) {
  work.landingRunNm = NAN;
  if (!std::isfinite(topOfDescentToGo)) return;
  double cutSoFar = 0;
  RouteTurns turns(in, work);
  for (std::uint32_t i = std::max(first, 1u); i + 1 < in.count; ++i) {
    if (work.toGoNm[i] >= topOfDescentToGo || IsClimbWaypoint(work, i)) continue;
    const double altitude = path.AltitudeAt(work.toGoNm[i]);
    const ScheduledSpeed speed = ScheduleSpeed(profile, FlightPhase::kDescent, altitude);
    const FlyByTurn turn =
        turns.At(i, DescentTurnSpeedKt(work.speedCaps, speed, work.toGoNm[i], altitude),
                 DescentTurnSpeed(profile, work.speedCaps, altitude));
    const double passed = std::min(
        {work.toGoNm[i] + cutSoFar + turn.passNm, topOfDescentToGo, work.passedAtNm[i - 1]});
    work.passedAtNm[i] = passed;
    cutSoFar += turn.cutNm;
    if (i + 2 == in.count) {
      // Landed from where the aircraft passes the last waypoint, after the rest of its turn:
      // the last miles of the path, at the approach's speeds.
      work.passedAtNm[i + 1] = 0;
      work.passedLowerFt[i + 1] = 0;
      const double lastLegNm = std::isfinite(in.ownFinalNm) ? in.ownFinalNm : work.toGoNm[i];
      work.landingRunNm = std::max(0.0, lastLegNm + turn.passNm - turn.cutNm);
    }
    if (i + 2 == in.count && speed.trueAirspeedKt > 0) {
      // Down as fast as it can from the turn's start to its middle, not at the profile's rate;
      // never below the approach's path.
      const double turnKt = std::min(speed.trueAirspeedKt,
                                     LimitedTasKt(work.speedCaps, work.toGoNm[i], altitude));
      const double minutes = turn.arcNm / 2 / turnKt * kMinutesPerHour;
      const double rate = RateFpm(profile, FlightPhase::kDescent, altitude);
      const double above = path.AltitudeAt(passed) -
                           (in.waypoints[in.count - 1].altitude + kGlideFtPerNm * work.toGoNm[i]);
      work.passedLowerFt[i] =
          std::clamp((kMostDescentFpm - rate) * minutes, 0.0, std::max(0.0, above));
    }
  }
}

// The altitude of the path flown forwards (distance to go falling) at a distance to go.
double AltitudeAlong(const std::vector<ProfileNode>& path, double toGoNm) {
  for (std::size_t k = 1; k < path.size(); ++k) {
    const ProfileNode& a = path[k - 1];
    const ProfileNode& b = path[k];
    if (b.toGoNm > toGoNm) continue;
    const double span = a.toGoNm - b.toGoNm;
    const double f = span > 0 ? std::clamp((a.toGoNm - toGoNm) / span, 0.0, 1.0) : 1.0;
    return a.altitudeFt + f * (b.altitudeFt - a.altitudeFt);
  }
  return path.empty() ? 0 : path.back().altitudeFt;
}

// Before the top of descent the aircraft flies the route's turns as it does after it: each
// cuts the route short (or, sharper than the most anticipated, makes it longer), so the
// aircraft passes the later waypoints further along the climb than their own distance to go
// says. The top of descent itself is where the distance still to fly along the legs falls to
// it, so the descent's passages start again from there. Returns the time the turns save up to
// the top of descent.
double PlaceClimbPassages(const PredictionInputs& in, const PerformanceProfile& profile,
                          std::uint32_t first, double topOfDescentToGo, double topFt,
                          ProfileWork& work) {
  double cutSoFar = 0;
  double savedSeconds = 0;
  RouteTurns turns(in, work);
  for (std::uint32_t i = std::max(first, 1u); i + 1 < in.count; ++i) {
    if (work.toGoNm[i] < topOfDescentToGo) break;
    const double altitude = AltitudeAlong(work.path, work.toGoNm[i]);
    const FlightPhase phase =
        altitude < topFt - kAtLevelFt ? FlightPhase::kClimb : FlightPhase::kCruise;
    const double speedKt =
        std::min(ScheduleSpeed(profile, phase, altitude).trueAirspeedKt,
                 LimitedTasKt(work.speedCaps, work.toGoNm[i], altitude));
    const FlyByTurn turn = turns.At(i, speedKt, SteadySpeed(speedKt));
    work.passedAtNm[i] = std::min(work.toGoNm[i] + cutSoFar + turn.passNm,
                                  i > first ? work.passedAtNm[i - 1] : work.path.front().toGoNm);
    cutSoFar += turn.cutNm;
    if (speedKt > 0) savedSeconds += turn.cutNm / speedKt * kSecondsPerHour;
  }
  return savedSeconds;
}

bool HasDescentConstraint(const PredictionInputs& in, const ProfileWork& work, std::uint32_t i) {
  return in.windows != nullptr && !IsClimbWaypoint(work, i) &&
         (std::isfinite(in.windows[i].floorFt) || std::isfinite(in.windows[i].ceilingFt));
}

// The constraints of the waypoints before the last leg where the aircraft passes them; the
// last leg is the approach's path, on the ground's distances. The waypoints without one stay
// where they are unless a later constraint moved past them.
void PlaceConstraintsAtPassages(const PredictionInputs& in, ProfileWork& work) {
  double latest = 0;
  for (std::uint32_t i = in.count; i-- > 0;) {
    const bool moves = i + 2 < in.count && HasDescentConstraint(in, work, i);
    const double at = moves ? std::max(work.toGoNm[i], work.passedAtNm[i]) : work.toGoNm[i];
    latest = std::max(latest, at);
    work.constraintAtNm[i] = latest;
  }
}

// The descent path backwards from the destination up to the cruise level or the aircraft.
void BuildDescentPath(const PredictionInputs& in, const PerformanceProfile& profile,
                      std::uint32_t first, double startToGo, double topFt, ProfileWork& work) {
  std::vector<ProfileNode>& nodes = work.descent;
  nodes.clear();
  double toGo = 0;
  double altitude = in.waypoints[in.count - 1].altitude;
  nodes.push_back({toGo, altitude, FlightPhase::kDescent, false});
  // The leg being walked back is the one from waypoint leg - 1 to waypoint leg.
  std::uint32_t leg = in.count - 1;
  while (altitude < topFt - kSameAltitudeFt && toGo < startToGo - kSamePlaceNm) {
    const bool behindFirst = leg <= first;
    const double boundary =
        behindFirst ? startToGo : std::min(work.constraintAtNm[leg - 1], startToGo);
    const double ceiling =
        std::min(topFt, behindFirst ? kInfinity : work.descentCeilingFt[leg - 1]);
    if (altitude < ceiling - kSameAltitudeFt) {
      const bool glide = leg + 1 == in.count && in.count > 2;
      double upper = NextStepUp(altitude, ceiling);
      double distance = glide ? (upper - altitude) / kGlideFtPerNm
                              : StepDistanceNm(profile, FlightPhase::kDescent, altitude, upper,
                                               LimitedTasKt(work.speedCaps, toGo,
                                                            (altitude + upper) / 2));
      if (toGo + distance > boundary) {
        upper = altitude + (upper - altitude) * (boundary - toGo) / distance;
        distance = boundary - toGo;
      }
      toGo += distance;
      altitude = upper;
      nodes.push_back({toGo, altitude, FlightPhase::kDescent, false, glide});
    } else {
      toGo = boundary;
      nodes.push_back({toGo, altitude, FlightPhase::kDescent, true});
    }
    if (!behindFirst && toGo >= work.constraintAtNm[leg - 1] - kSamePlaceNm) {
      --leg;
      // Crossed backwards, the waypoint's floor raises the path to it.
      const double floor = std::min(DescentFloorAt(in, work, leg), topFt);
      if (altitude < floor) {
        altitude = floor;
        nodes.push_back({toGo, altitude, FlightPhase::kDescent, false});
      }
    }
  }
}

// The next altitude step down from h: the multiple of the step below it, no lower than the limit.
double NextStepDown(double altitudeFt, double limitFt) {
  const double next = (std::ceil(altitudeFt / kAltitudeStepFt - 1e-9) - 1) * kAltitudeStepFt;
  return std::max(next, limitFt);
}

// Distance flown while diving one step as fast as the aircraft can, at the descent's speed.
double DiveStepDistanceNm(const PerformanceProfile& profile, double fromFt, double toFt) {
  const double middle = (fromFt + toFt) / 2;
  const double minutes = std::fabs(toFt - fromFt) / kMostDescentFpm;
  return ScheduleSpeed(profile, FlightPhase::kDescent, middle).trueAirspeedKt * minutes /
         kMinutesPerHour;
}

// Where a straight step from a to b first reaches the descent path: coming down to it from
// above, or up to it from below (bisection on the step).
ProfileNode StepMeetsPath(const DescentPath& path, const ProfileNode& a, ProfileNode b,
                          bool fromAbove) {
  double low = 0;
  double high = 1;
  for (int n = 0; n < kCrossingIterations; ++n) {
    const double f = (low + high) / 2;
    const double toGo = a.toGoNm + f * (b.toGoNm - a.toGoNm);
    const double altitude = a.altitudeFt + f * (b.altitudeFt - a.altitudeFt);
    const double pathFt = path.AltitudeAt(toGo);
    const bool reached = fromAbove ? altitude <= pathFt : altitude >= pathFt;
    (reached ? high : low) = f;
  }
  b.toGoNm = a.toGoNm + high * (b.toGoNm - a.toGoNm);
  b.altitudeFt = a.altitudeFt + high * (b.altitudeFt - a.altitudeFt);
  return b;
}

// From a floor the path steps up to (walked backwards), forwards: the aircraft passes the floor
// at it and goes on down at its own rate, as fast as it can dive on the approach's last leg,
// until it comes down to the path again. Appends that descent to `out` (whose last node is the
// floor) and returns where it meets the path: the destination when it never does, reached
// straight from the last step short of it. As in the path, a node's flags tell how the segment
// from it towards the destination is flown.
ProfileNode DescendFromFloor(const PerformanceProfile& profile, const DescentPath& path,
                             double lastLegNm, double fieldFt, std::vector<ProfileNode>& out) {
  ProfileNode here = out.back();
  while (here.toGoNm > kSamePlaceNm && here.altitudeFt > fieldFt + kSameAltitudeFt) {
    const bool dive = here.toGoNm <= lastLegNm + kSamePlaceNm;
    const double lower = NextStepDown(here.altitudeFt, fieldFt);
    const double distance =
        dive ? DiveStepDistanceNm(profile, here.altitudeFt, lower)
             : StepDistanceNm(profile, FlightPhase::kDescent, here.altitudeFt, lower);
    const double stopAt = dive ? 0 : lastLegNm;
    ProfileNode step{here.toGoNm - distance, lower, FlightPhase::kDescent, false, false};
    out.back().level = false;
    out.back().glide = dive;
    if (step.toGoNm < stopAt) {
      step.altitudeFt =
          here.altitudeFt + (lower - here.altitudeFt) * (here.toGoNm - stopAt) / distance;
      step.toGoNm = stopAt;
    }
    if (step.altitudeFt <= path.AltitudeAt(step.toGoNm) + kSameAltitudeFt) {
      out.push_back(StepMeetsPath(path, here, step, /*fromAbove=*/true));
      return out.back();
    }
    if (step.toGoNm <= kSamePlaceNm) break;
    out.push_back(step);
    here = step;
  }
  // Too high to dive to the destination: straight down to it from the last step.
  out.push_back({0, fieldFt, FlightPhase::kDescent, false, false});
  return out.back();
}

// The path built backwards steps up at each floor above it; flown forwards the aircraft cannot
// drop from the floor to the lower path beyond. The path after each such floor is the descent
// from the floor until it meets the lower path, so the path never climbs and no waypoint after
// the floor is predicted lower than the aircraft can come down to.
void DescendFromFloors(const PredictionInputs& in, const PerformanceProfile& profile,
                       ProfileWork& work) {
  const std::vector<ProfileNode>& nodes = work.descent;
  std::vector<ProfileNode>& out = work.raised;
  out.clear();
  const DescentPath path(nodes);
  const double lastLegNm = in.count > 2 ? work.toGoNm[in.count - 2] : 0;
  const double fieldFt = in.waypoints[in.count - 1].altitude;
  std::size_t k = nodes.size() - 1;
  out.push_back(nodes[k]);
  bool stepped = false;
  while (k > 0) {
    const ProfileNode& next = nodes[k - 1];
    const bool drop = next.toGoNm >= out.back().toGoNm - kSamePlaceNm &&
                      next.altitudeFt < out.back().altitudeFt - kSameAltitudeFt;
    if (!drop) {
      out.push_back(next);
      --k;
      continue;
    }
    stepped = true;
    const ProfileNode met = DescendFromFloor(profile, path, lastLegNm, fieldFt, out);
    while (k > 0 && nodes[k - 1].toGoNm >= met.toGoNm - kSamePlaceNm) --k;
    // On from there as the path is flown.
    out.back().level = nodes[k].level;
    out.back().glide = nodes[k].glide;
  }
  if (!stepped) return;
  std::reverse(out.begin(), out.end());
  work.descent.swap(out);
}

// The climb forwards from the aircraft; true when it met the descent path before the level.
// From the take-off `sinceRotation` is 0; negative for a climb long after it.
bool BuildClimb(const PredictionInputs& in, const PerformanceProfile& profile, std::uint32_t next,
                double topFt, const DescentPath& descent, double sinceRotation, ProfileWork& work) {
  std::vector<ProfileNode>& path = work.path;
  ProfileNode here = path.back();
  while (here.altitudeFt < topFt - kSameAltitudeFt && here.toGoNm > kSamePlaceNm) {
    const double boundary = next < in.count ? work.toGoNm[next] : 0;
    const double ceiling = std::min(topFt, work.climbCeilingFt[std::min(next, in.count)]);
    ProfileNode step{boundary, here.altitudeFt, FlightPhase::kClimb, true};
    if (here.altitudeFt < ceiling - kSameAltitudeFt) {
      double upper = NextStepUp(here.altitudeFt, ceiling);
      const double limitKt =
          LimitedTasKt(work.speedCaps, here.toGoNm, (here.altitudeFt + upper) / 2);
      double distance =
          ClimbStepDistanceNm(profile, here.altitudeFt, upper, sinceRotation, limitKt);
      step.level = false;
      if (here.toGoNm - distance < boundary) {
        upper = here.altitudeFt + (upper - here.altitudeFt) * (here.toGoNm - boundary) / distance;
      } else {
        step.toGoNm = here.toGoNm - distance;
      }
      if (sinceRotation >= 0) sinceRotation += ClimbStepSeconds(profile, here.altitudeFt, upper);
      step.altitudeFt = upper;
    }
    // The path at the cruise level is not met: the climb levels off under it.
    const double pathFt = descent.AltitudeAt(step.toGoNm);
    if (pathFt < topFt - kSameAltitudeFt && step.altitudeFt >= pathFt) {
      path.push_back(StepMeetsPath(descent, here, step, /*fromAbove=*/false));
      return true;
    }
    path.push_back(step);
    here = step;
    if (here.toGoNm <= boundary + kSamePlaceNm) ++next;
  }
  return false;
}

// The descent nodes nearer the destination than `toGo`, appended forwards.
void AppendDescentAfter(double toGo, ProfileWork& work) {
  const std::vector<ProfileNode>& descent = work.descent;
  for (std::size_t k = descent.size(); k-- > 1;) {
    if (descent[k - 1].toGoNm >= toGo - kSamePlaceNm) continue;
    ProfileNode node = descent[k - 1];
    node.level = descent[k].level;
    node.glide = descent[k].glide;
    work.path.push_back(node);
  }
}

Position Interpolated(Position a, Position b, double f) {
  const double rad = units::kRadiansPerDegree;
  const double la1 = a.latitude * rad, lo1 = a.longitude * rad;
  const double la2 = b.latitude * rad, lo2 = b.longitude * rad;
  const double x1 = std::cos(la1) * std::cos(lo1), y1 = std::cos(la1) * std::sin(lo1),
               z1 = std::sin(la1);
  const double x2 = std::cos(la2) * std::cos(lo2), y2 = std::cos(la2) * std::sin(lo2),
               z2 = std::sin(la2);
  const double angle = std::acos(std::clamp(x1 * x2 + y1 * y2 + z1 * z2, -1.0, 1.0));
  double wa = 1 - f, wb = f;
  if (angle > 1e-9) {
    wa = std::sin((1 - f) * angle) / std::sin(angle);
    wb = std::sin(f * angle) / std::sin(angle);
  }
  const double x = wa * x1 + wb * x2, y = wa * y1 + wb * y2, z = wa * z1 + wb * z2;
  return {std::atan2(z, std::hypot(x, y)) * units::kDegreesPerRadian,
          std::atan2(y, x) * units::kDegreesPerRadian};
}

Position WaypointPosition(const RouteWaypoint& waypoint) {
  return {waypoint.latitude, waypoint.longitude};
}

// Where along the route a distance to go lies, and on which leg.
void PlacePoint(const PredictionInputs& in, const ProfileWork& work, std::uint32_t first,
                double startToGo, VerticalPoint& point) {
  const double toGo = point.distanceToDestinationNm;
  if (first > 0 && toGo > work.toGoNm[first]) {
    const double span = startToGo - work.toGoNm[first];
    const double f = span > 0 ? (startToGo - toGo) / span : 1;
    point.position = Interpolated(in.aircraft, WaypointPosition(in.waypoints[first]), f);
    point.legIndex = first - 1;
    return;
  }
  // The last leg at the latest, also when the aircraft is on it.
  std::uint32_t leg = std::min(first, in.count - 2);
  while (leg + 2 < in.count && work.toGoNm[leg + 1] > toGo) ++leg;
  const double length = work.toGoNm[leg] - work.toGoNm[leg + 1];
  const double f = length > 0 ? std::clamp((work.toGoNm[leg] - toGo) / length, 0.0, 1.0) : 0;
  point.position =
      Interpolated(WaypointPosition(in.waypoints[leg]), WaypointPosition(in.waypoints[leg + 1]), f);
  point.legIndex = leg;
}

// The state of the aircraft along the path while integrating.
struct FlownState {
  double seconds = 0;
  double fuelLb = 0;
  double weightLb = 0;
};

// The last speed asked for: the waypoints of a cruise all ask for the same.
class SpeedMemo {
 public:
  explicit SpeedMemo(const PerformanceProfile& profile) : profile_(profile) {}
  const ScheduledSpeed& At(FlightPhase phase, double altitudeFt) {
    if (!known_ || phase != phase_ || altitudeFt != altitudeFt_) {
      speed_ = ScheduleSpeed(profile_, phase, altitudeFt);
      phase_ = phase;
      altitudeFt_ = altitudeFt;
      known_ = true;
    }
    return speed_;
  }

 private:
  const PerformanceProfile& profile_;
  ScheduledSpeed speed_;
  FlightPhase phase_ = FlightPhase::kCruise;
  double altitudeFt_ = 0;
  bool known_ = false;
};

WaypointPrediction PredictionAt(SpeedMemo& speeds, const FlownState& state, double utcStart,
                                double toGo, double altitudeFt, FlightPhase phase) {
  WaypointPrediction p;
  p.valid = true;
  p.utcSeconds = WrappedUtc(utcStart + state.seconds);
  p.altitudeFt = altitudeFt;
  p.fuelLb = state.fuelLb;
  p.phase = phase;
  p.distanceToDestinationNm = toGo;
  const ScheduledSpeed& speed = speeds.At(phase, altitudeFt);
  p.casKt = speed.casKt;
  p.mach = speed.mach;
  p.speedIsMach = speed.isMach;
  return p;
}

// The minutes a descent from `fromNm` to `toNm` to go takes beyond what it takes at the
// scheduled speed, for the slower approach speeds in the last miles.
double ApproachExtraMinutes(double fromNm, double toNm, double scheduledTasKt, double altitudeFt) {
  double extra = 0;
  for (std::size_t k = 0; k < std::size(kApproachSpeeds); ++k) {
    const double outer = kApproachSpeeds[k].withinNm;
    const double inner = k + 1 < std::size(kApproachSpeeds) ? kApproachSpeeds[k + 1].withinNm : 0;
    const double overlap = std::min(fromNm, outer) - std::max(toNm, inner);
    if (overlap <= 0) continue;
    const double tas = TrueAirspeedOfCasKt(kApproachSpeeds[k].casKt, altitudeFt);
    if (tas >= scheduledTasKt || tas <= 0) continue;
    extra += overlap * (1 / tas - 1 / scheduledTasKt) * kMinutesPerHour;
  }
  return extra;
}

// The minutes from `fromNm` to `toNm` to go take beyond what they take at the scheduled speed,
// for the speed constraints holding there and, on the approach, its slower speeds.
// With `capsInPath` the path was built at the constraints' speeds already: only the approach's
// slower speeds count.
double SlowerExtraMinutes(const std::vector<SpeedCap>& caps, double fromNm, double toNm,
                          double scheduledTasKt, double altitudeFt, bool approach,
                          bool capsInPath) {
  if (caps.empty()) {
    return approach ? ApproachExtraMinutes(fromNm, toNm, scheduledTasKt, altitudeFt) : 0;
  }
  if (!(fromNm > toNm) || !(scheduledTasKt > 0)) return 0;
  double extra = 0;
  // Piece by piece between the places where a speed starts or stops holding.
  for (double upper = fromNm; upper > toNm;) {
    double lower = toNm;
    auto cutAt = [&](double mark) {
      if (mark < upper && mark > lower) lower = mark;
    };
    for (const SpeedCap& cap : caps) {
      cutAt(cap.fromNm);
      cutAt(cap.toNm);
    }
    if (approach) {
      for (const ApproachSpeed& speed : kApproachSpeeds) cutAt(speed.withinNm);
    }
    const double middle = (upper + lower) / 2;
    const double capped = LimitedTasKt(caps, middle, altitudeFt);
    const double base = capsInPath ? std::min(scheduledTasKt, capped) : scheduledTasKt;
    const double limit =
        std::min(capped, approach ? ApproachTasKt(middle, altitudeFt) : capped);
    if (limit < base && limit > 0) {
      extra += (upper - lower) * (1 / limit - 1 / base) * kMinutesPerHour;
    }
    upper = lower;
  }
  return extra;
}

// The speed shown at each waypoint is no faster than the constraints holding there.
void LimitShownSpeeds(const PredictionInputs& in, const ProfileWork& work,
                      RoutePredictions& out) {
  if (work.speedCaps.empty()) return;
  for (std::uint32_t i = 0; i < in.count; ++i) {
    WaypointPrediction& waypoint = out.waypoints[i];
    const double cas = LimitedCasKt(work.speedCaps, work.toGoNm[i]);
    if (!waypoint.valid || !(cas < waypoint.casKt)) continue;
    waypoint.casKt = cas;
    waypoint.mach = MachFromCas(cas, waypoint.altitudeFt);
    waypoint.speedIsMach = false;
  }
}

// Time and fuel along the path, waypoint by waypoint.
void Integrate(const PredictionInputs& in, const PerformanceProfile& profile,
               std::uint32_t firstShown, ProfileWork& work, RoutePredictions& out,
               std::size_t topOfClimbNode, std::size_t topOfDescentNode) {
  const std::vector<ProfileNode>& path = work.path;
  FlownState state{0, in.fuelLb, in.grossWeightLb};
  SpeedMemo speeds(profile);
  if (in.onGround && !path.empty()) {
    const double burnt =
        profile.FuelFlowLbPerHour(FlightPhase::kClimb, state.weightLb, path.front().altitudeFt) *
        kTakeoffSeconds / kSecondsPerHour;
    state = {kTakeoffSeconds, state.fuelLb - burnt, state.weightLb - burnt};
  }
  std::uint32_t w = firstShown;
  // Where the last miles to the landing start, and the time and fuel there.
  const double landingFromNm = work.landingRunNm;
  double landingFromSeconds = NAN;
  double landingFromFuelLb = NAN;
  auto recordPoint = [&](FlightPhase phase, VerticalPoint& point) {
    if (!point.valid) return;
    point.utcSeconds = WrappedUtc(in.utcSeconds + state.seconds);
    point.fuelLb = state.fuelLb;
    const ScheduledSpeed& speed = speeds.At(phase, point.altitudeFt);
    point.casKt = speed.casKt;
    point.mach = speed.mach;
    point.speedIsMach = speed.isMach;
  };
  while (w < in.count && work.passedAtNm[w] >= path.front().toGoNm - kSamePlaceNm) {
    out.waypoints[w] =
        PredictionAt(speeds, state, in.utcSeconds, work.toGoNm[w], path.front().altitudeFt,
                     path.size() > 1 ? path[1].phase : FlightPhase::kCruise);
    ++w;
  }
  if (topOfClimbNode == 0) recordPoint(FlightPhase::kCruise, out.topOfClimb);
  for (std::size_t k = 1; k < path.size(); ++k) {
    const ProfileNode& a = path[k - 1];
    const ProfileNode& b = path[k];
    const double length = a.toGoNm - b.toGoNm;
    const int steps = b.level ? std::max(1, static_cast<int>(std::ceil(length / kLevelStepNm))) : 1;
    const FlightPhase flowPhase = b.level ? FlightPhase::kCruise : b.phase;
    for (int s = 0; s < steps; ++s) {
      const double f0 = static_cast<double>(s) / steps;
      const double f1 = static_cast<double>(s + 1) / steps;
      const double from = a.toGoNm - f0 * length;
      const double to = a.toGoNm - f1 * length;
      const double h0 = a.altitudeFt + f0 * (b.altitudeFt - a.altitudeFt);
      const double h1 = a.altitudeFt + f1 * (b.altitudeFt - a.altitudeFt);
      const double middle = (h0 + h1) / 2;
      const double climbOrDescent = std::fabs(h1 - h0);
      double minutes = 0;
      if (b.level || b.glide || climbOrDescent < kSameAltitudeFt) {
        minutes = (from - to) / speeds.At(b.phase, middle).trueAirspeedKt * kMinutesPerHour;
      } else {
        minutes = climbOrDescent / RateFpm(profile, b.phase, middle);
      }
      const bool levelFlight = b.level || b.glide || climbOrDescent < kSameAltitudeFt;
      if (b.phase == FlightPhase::kDescent || levelFlight) {
        // Climbing or descending, the speed constraints already made the path steeper; level
        // (or down the approach's fixed path) they make it slower.
        minutes += SlowerExtraMinutes(work.speedCaps, from, to,
                                      speeds.At(b.phase, middle).trueAirspeedKt, middle,
                                      b.phase == FlightPhase::kDescent, !levelFlight);
      }
      const double burnt =
          profile.FuelFlowLbPerHour(flowPhase, state.weightLb, middle) * minutes / kMinutesPerHour;
      if (landingFromNm <= from && landingFromNm > to && std::isnan(landingFromSeconds)) {
        const double f = (from - landingFromNm) / (from - to);
        landingFromSeconds = state.seconds + f * minutes * kSecondsPerMinute;
        landingFromFuelLb = state.fuelLb - f * burnt;
      }
      while (w < in.count && work.passedAtNm[w] >= to - kSamePlaceNm) {
        const double span = from - to;
        const double f = span > 0 ? std::clamp((from - work.passedAtNm[w]) / span, 0.0, 1.0) : 1.0;
        FlownState at{state.seconds + f * minutes * kSecondsPerMinute, state.fuelLb - f * burnt,
                      state.weightLb - f * burnt};
        out.waypoints[w] = PredictionAt(speeds, at, in.utcSeconds, work.toGoNm[w],
                                        h0 + f * (h1 - h0) - work.passedLowerFt[w], b.phase);
        ++w;
      }
      state.seconds += minutes * kSecondsPerMinute;
      state.fuelLb -= burnt;
      state.weightLb -= burnt;
    }
    if (k == topOfClimbNode) recordPoint(FlightPhase::kCruise, out.topOfClimb);
    if (k == topOfDescentNode) recordPoint(FlightPhase::kDescent, out.topOfDescent);
  }
  work.landingRunSeconds = state.seconds - landingFromSeconds;
  work.landingRunFuelLb = landingFromFuelLb - state.fuelLb;
}

// The destination is reached the last miles' flight after the last waypoint is passed.
// Flown at the descent's speed, then the approach's, down the 3° path to the field.
struct FinalRun {
  double seconds = 0;
  double fuelLb = 0;
};
FinalRun OwnFinalRun(const PerformanceProfile& profile, const std::vector<SpeedCap>& caps,
                     double runNm, double fieldFt, double weightLb) {
  constexpr double kStepNm = 0.5;
  FinalRun run;
  for (double toGo = runNm; toGo > 0; toGo -= kStepNm) {
    const double stepNm = std::min(kStepNm, toGo);
    const double middle = toGo - stepNm / 2;
    const double altitude = fieldFt + kGlideFtPerNm * middle;
    const double speedKt =
        std::min(ScheduleSpeed(profile, FlightPhase::kDescent, altitude).trueAirspeedKt,
                 SlowerTasKt(caps, middle, altitude));
    if (!(speedKt > 0)) break;
    const double seconds = stepNm / speedKt * kSecondsPerHour;
    run.seconds += seconds;
    run.fuelLb += profile.FuelFlowLbPerHour(FlightPhase::kDescent, weightLb, altitude) *
                  seconds / kSecondsPerHour;
  }
  return run;
}

void LandAfterTheLastWaypoint(const PredictionInputs& in, const PerformanceProfile& profile,
                              const ProfileWork& work, RoutePredictions& out) {
  if (in.count < 3) return;
  const WaypointPrediction& last = out.waypoints[in.count - 2];
  WaypointPrediction& destination = out.waypoints[in.count - 1];
  if (!last.valid || !destination.valid) return;
  if (std::isfinite(in.ownFinalNm) && std::isfinite(work.landingRunNm)) {
    const double weightLb = in.grossWeightLb - (in.fuelLb - last.fuelLb);
    const FinalRun run = OwnFinalRun(profile, work.speedCaps, work.landingRunNm,
                                     in.waypoints[in.count - 1].altitude, weightLb);
    destination.utcSeconds = WrappedUtc(last.utcSeconds + run.seconds);
    destination.fuelLb = last.fuelLb - run.fuelLb;
    return;
  }
  if (!std::isfinite(work.landingRunSeconds)) return;
  destination.utcSeconds = WrappedUtc(last.utcSeconds + work.landingRunSeconds);
  destination.fuelLb = last.fuelLb - work.landingRunFuelLb;
}

// The turns before the top of descent bring the aircraft there earlier than the legs' lengths
// say; everything from the top of descent on is that much earlier.
void ShiftDescentTimes(const PredictionInputs& in, const ProfileWork& work,
                       double topOfDescentToGo, double savedSeconds, RoutePredictions& out) {
  if (savedSeconds == 0 || !std::isfinite(topOfDescentToGo)) return;
  for (std::uint32_t i = 0; i < in.count; ++i) {
    if (!out.waypoints[i].valid || work.toGoNm[i] >= topOfDescentToGo) continue;
    out.waypoints[i].utcSeconds = WrappedUtc(out.waypoints[i].utcSeconds - savedSeconds);
  }
  if (out.topOfDescent.valid) {
    out.topOfDescent.utcSeconds = WrappedUtc(out.topOfDescent.utcSeconds - savedSeconds);
  }
}

// From the top of descent the guidance selects, waypoint by waypoint, the altitude the path on
// the legs' own lengths has at the active waypoint: the aircraft comes down to it at its rate and
// holds it, and aims for the next one once the waypoint is sequenced, where its turn begins.
// It passes each waypoint that high: lower than the path read by time where it caught up with
// a level, higher where the turns cut the legs shorter than it can come down.
void PursueDescentAltitudes(const PredictionInputs& in, const PerformanceProfile& profile,
                            std::uint32_t first, double topOfDescentToGo, double topFt,
                            ProfileWork& work, RoutePredictions& out) {
  if (!std::isfinite(topOfDescentToGo) || work.legsDescent.empty()) return;
  const DescentPath legs(work.legsDescent);
  double altitude = topFt;
  double flownNm = 0;  // from the top of descent, as the aircraft flies the turns
  double cutSoFar = 0;
  // Down from `altitude` towards `target` over `distanceNm`, no lower, step by step as the
  // path is built; slower, so steeper, at the approach speeds near the destination.
  auto descend = [&](double target, double distanceNm) {
    double toGoNm = topOfDescentToGo - flownNm - cutSoFar;
    while (distanceNm > 0 && altitude > target + kSameAltitudeFt) {
      const double lower = NextStepDown(altitude, target);
      const double middle = (altitude + lower) / 2;
      const double speedKt =
          std::min(ScheduleSpeed(profile, FlightPhase::kDescent, middle).trueAirspeedKt,
                   SlowerTasKt(work.speedCaps, toGoNm, middle));
      const double stepNm = (altitude - lower) / RateFpm(profile, FlightPhase::kDescent, middle) *
                            speedKt / kMinutesPerHour;
      if (!(stepNm > 0)) return;
      if (stepNm > distanceNm) {
        altitude -= (altitude - lower) * distanceNm / stepNm;
        return;
      }
      distanceNm -= stepNm;
      toGoNm -= stepNm;
      altitude = lower;
    }
  };
  // Without the runway's waypoint the aircraft turns from the last waypoint onto a final of
  // its own, passing it as the passages have it.
  const std::uint32_t end = in.endsAtRunway ? in.count - 1 : in.count - 2;
  RouteTurns turns(in, work);
  for (std::uint32_t i = std::max(first, 1u); i < end; ++i) {
    if (work.toGoNm[i] >= topOfDescentToGo || IsClimbWaypoint(work, i)) continue;
    const double toWaypointNm = topOfDescentToGo - work.toGoNm[i] - cutSoFar;
    const double target = legs.AltitudeAt(work.toGoNm[i]);
    if (!turns.Flown(i)) {
      // Down to about where the turn starts first: it is flown at the speed of that altitude.
      const double lead =
          TurnAt(in, i,
                 DescentTurnSpeedKt(work.speedCaps,
                                    ScheduleSpeed(profile, FlightPhase::kDescent, altitude),
                                    work.toGoNm[i], altitude))
              .leadNm;
      descend(target, toWaypointNm - lead - flownNm);
      flownNm = std::max(flownNm, toWaypointNm - lead);
    }
    const ScheduledSpeed speed = ScheduleSpeed(profile, FlightPhase::kDescent, altitude);
    const FlyByTurn turn =
        turns.At(i, DescentTurnSpeedKt(work.speedCaps, speed, work.toGoNm[i], altitude),
                 DescentTurnSpeed(profile, work.speedCaps, altitude));
    // To the turn's start aiming at this waypoint's altitude, then at the next one's (no lower
    // than this one's floor) to where it passes nearest.
    descend(target, toWaypointNm - turn.leadNm - flownNm);
    flownNm = std::max(flownNm, toWaypointNm - turn.leadNm);
    const double next = std::max(legs.AltitudeAt(work.toGoNm[i + 1]), DescentFloorAt(in, work, i));
    descend(next, toWaypointNm - turn.passNm - flownNm);
    flownNm = std::max(flownNm, toWaypointNm - turn.passNm);
    cutSoFar += turn.cutNm;
    // Where the turns leave too little room, the waypoint's ceiling still holds: the guidance
    // never selects above it.
    if (in.windows != nullptr) altitude = std::min(altitude, in.windows[i].ceilingFt);
    if (out.waypoints[i].valid) out.waypoints[i].altitudeFt = altitude;
  }
}

void Invalidate(RoutePredictions& out, std::uint32_t count) {
  out.valid = false;
  out.waypoints.assign(count, WaypointPrediction{});
  out.speedSelectedFromNm.assign(count, NAN);
  out.topOfClimb = VerticalPoint{};
  out.topOfDescent = VerticalPoint{};
  out.destinationValid = false;
  out.fuelBelowReserve = false;
}

// Where each speed constraint holds. A climb's holds the aircraft down from the start up to
// and at its waypoint. A descent's holds from before its waypoint to the destination: the
// guidance selects it a deceleration (at the aircraft's usual rate), a margin and the turn's
// lead before the waypoint, and the predictions count the deceleration as the slower speed from its middle by
// time, which takes as long.
void PlaceSpeedCaps(const PredictionInputs& in, const PerformanceProfile& profile,
                    ProfileWork& work, RoutePredictions& out) {
  work.speedCaps.clear();
  if (in.speedLimitsKt == nullptr) return;
  const DescentPath path(work.descent);
  for (std::uint32_t i = 1; i < in.count; ++i) {
    const double casKt = in.speedLimitsKt[i];
    if (!(casKt > 0) || !std::isfinite(casKt)) continue;
    if (IsClimbWaypoint(work, i)) {
      work.speedCaps.push_back({kInfinity, work.toGoNm[i], casKt});
      out.speedSelectedFromNm[i] = kInfinity;
      continue;
    }
    const double toKt = TrueAirspeedOfCasKt(casKt, path.AltitudeAt(work.toGoNm[i]));
    // The aircraft sequences the waypoint where its turn starts and passes it in the turn: it
    // slows before the turn, and flies the turn at the constraint's speed.
    const double beforeNm = kSlowingMarginNm + TurnAt(in, i, toKt).leadNm;
    // It starts slowing higher up the path, faster (true airspeed) than at the waypoint.
    double slowingNm = 0;
    double fromMiddleNm = 0;
    for (int pass = 0; pass < kSlowingPasses; ++pass) {
      const double startToGo = work.toGoNm[i] + beforeNm + slowingNm;
      const double altitude = path.AltitudeAt(startToGo);
      const double fromKt =
          std::min(ScheduleSpeed(profile, FlightPhase::kDescent, altitude).trueAirspeedKt,
                   SlowerTasKt(work.speedCaps, startToGo, altitude));
      if (!(fromKt > toKt && toKt > 0)) break;
      const double seconds = (fromKt - toKt) / kDecelerationKtPerS;
      slowingNm = (fromKt + toKt) / 2 * seconds / kSecondsPerHour;
      fromMiddleNm = slowingNm * toKt / (fromKt + toKt);
    }
    out.speedSelectedFromNm[i] = work.toGoNm[i] + beforeNm + slowingNm;
    work.speedCaps.push_back({work.toGoNm[i] + beforeNm + fromMiddleNm, 0, casKt});
  }
}

void SetPoint(VerticalPoint& point, const ProfileNode& node, double startToGo, double totalNm) {
  point.valid = true;
  point.distanceToDestinationNm = node.toGoNm;
  point.distanceFromAircraftNm = startToGo - node.toGoNm;
  point.distanceFromOriginNm = totalNm - node.toGoNm;
  point.altitudeFt = node.altitudeFt;
}

// Room for the nodes of a usual route at once, rather than growing into it node by node on the
// first computation.
void ReserveNodes(ProfileWork& work) {
  constexpr std::size_t kUsualNodes = 128;
  for (std::vector<ProfileNode>* nodes :
       {&work.descent, &work.raised, &work.legsDescent, &work.path}) {
    if (nodes->capacity() < kUsualNodes) nodes->reserve(kUsualNodes);
  }
}

}  // namespace

void ComputePredictions(const PredictionInputs& in, const PerformanceProfile& profile,
                        ProfileWork& work, RoutePredictions& out) {
  Invalidate(out, in.count);
  out.computedAtUtcSeconds = WrappedUtc(in.utcSeconds);
  out.reserveFuelLb = in.reserveFuelLb;
  if (in.waypoints == nullptr || in.count < 2 || !std::isfinite(in.utcSeconds) ||
      !std::isfinite(in.altitudeFt) || !(in.grossWeightLb > 0) || !(in.fuelLb >= 0)) {
    return;
  }
  const bool preflight = in.onGround && in.active <= 1;
  // On the ground anywhere else (landed) there is nothing left to predict.
  if (in.onGround && !preflight) return;
  if (!preflight && in.active >= in.count) return;

  ReserveNodes(work);
  MeasureRoute(in, work);
  const double totalNm = work.toGoNm[0];
  const std::uint32_t first = preflight ? 0 : in.active;
  const double startToGo =
      preflight ? totalNm : work.toGoNm[first] + std::max(0.0, in.activeWaypointDistanceNm);
  const double startFt = preflight ? in.waypoints[0].altitude : in.altitudeFt;
  const double topFt = std::min(in.cruiseAltitudeFt, profile.ceilingFt());
  out.cruiseAltitudeFt = topFt;
  GatherCeilings(in, first, work);
  const DescentPath descent(work.descent);
  // The speed constraints make the descent steeper: where they hold is found on a path built
  // without them, then each path is built with them.
  work.speedCaps.clear();
  if (in.speedLimitsKt != nullptr) {
    BuildDescentPath(in, profile, first, startToGo, topFt, work);
    DescendFromFloors(in, profile, work);
    PlaceSpeedCaps(in, profile, work, out);
  }
  double topOfDescentToGo = kInfinity;
  bool pathReachesLevel = false;
  // The aircraft cuts the turns after the top of descent short, so it meets the constraints
  // further back along a path built on the legs' lengths: the path is built again with each
  // waypoint's constraint where the first path has the aircraft pass it.
  for (int pass = 0; pass < kPathPasses; ++pass) {
    BuildDescentPath(in, profile, first, startToGo, topFt, work);
    DescendFromFloors(in, profile, work);
    PlaceSpeedCaps(in, profile, work, out);
    if (pass == 0) work.legsDescent = work.descent;
    pathReachesLevel = work.descent.back().altitudeFt >= topFt - kSameAltitudeFt;
    topOfDescentToGo = pathReachesLevel ? work.descent.back().toGoNm : kInfinity;
    ResetPassages(work);
    PlaceDescentPassages(in, profile, first, topOfDescentToGo, descent, work);
    PlaceConstraintsAtPassages(in, work);
  }

  work.path.clear();
  std::size_t topOfClimbNode = 0;
  std::size_t topOfDescentNode = 0;
  const bool firstHalf = startToGo > totalNm / 2;
  const bool belowLevel = startFt < topFt - kAtLevelFt;
  const bool belowPath = startFt < descent.AltitudeAt(startToGo) - kOnPathFt;
  work.path.push_back({startToGo, startFt, FlightPhase::kClimb, false});
  if (preflight || (belowLevel && belowPath && (startToGo > topOfDescentToGo || firstHalf))) {
    out.phase = preflight ? PredictedPhase::kPreflight : PredictedPhase::kClimb;
    const std::uint32_t next = preflight ? 1 : first;
    const bool met = BuildClimb(in, profile, next, topFt, descent, preflight ? 0.0 : -1.0, work);
    topOfClimbNode = work.path.size() - 1;
    SetPoint(out.topOfClimb, work.path.back(), startToGo, totalNm);
    if (met) {
      topOfDescentNode = topOfClimbNode;
      SetPoint(out.topOfDescent, work.path.back(), startToGo, totalNm);
      AppendDescentAfter(work.path.back().toGoNm, work);
    } else if (pathReachesLevel) {
      work.path.push_back({topOfDescentToGo, topFt, FlightPhase::kCruise, true});
      topOfDescentNode = work.path.size() - 1;
      SetPoint(out.topOfDescent, work.path.back(), startToGo, totalNm);
      AppendDescentAfter(topOfDescentToGo, work);
    }
  } else if (startToGo > topOfDescentToGo) {
    out.phase = PredictedPhase::kCruise;
    work.path.back().altitudeFt = topFt;
    work.path.push_back({topOfDescentToGo, topFt, FlightPhase::kCruise, true});
    topOfDescentNode = work.path.size() - 1;
    SetPoint(out.topOfDescent, work.path.back(), startToGo, totalNm);
    AppendDescentAfter(topOfDescentToGo, work);
  } else {
    out.phase = PredictedPhase::kDescent;
    work.path.back().phase = FlightPhase::kDescent;
    double joinToGo = startToGo;
    if (belowPath) {
      // Level until the path comes down to the aircraft.
      joinToGo = descent.ToGoWhereReaches(startFt);
      work.path.push_back({joinToGo, startFt, FlightPhase::kDescent, true});
    }
    AppendDescentAfter(joinToGo, work);
  }
  // A path that ends before the destination (the aircraft is there) ends at the destination.
  if (work.path.back().toGoNm > kSamePlaceNm) {
    work.path.push_back({0, in.waypoints[in.count - 1].altitude, FlightPhase::kDescent, false});
  }

  const double savedSeconds =
      PlaceClimbPassages(in, profile, first, topOfDescentToGo, topFt, work);
  Integrate(in, profile, first, work, out, topOfClimbNode, topOfDescentNode);
  ShiftDescentTimes(in, work, topOfDescentToGo, savedSeconds, out);
  LandAfterTheLastWaypoint(in, profile, work, out);
  PursueDescentAltitudes(in, profile, first, topOfDescentToGo, topFt, work, out);
  LimitShownSpeeds(in, work, out);
  // On the ground there, whatever the path's rounding.
  out.waypoints[in.count - 1].altitudeFt = in.waypoints[in.count - 1].altitude;
  if (out.topOfClimb.valid) PlacePoint(in, work, first, startToGo, out.topOfClimb);
  if (out.topOfDescent.valid) PlacePoint(in, work, first, startToGo, out.topOfDescent);
  const WaypointPrediction& destination = out.waypoints[in.count - 1];
  out.valid = true;
  out.destinationValid = destination.valid;
  out.destinationUtcSeconds = destination.utcSeconds;
  out.destinationFuelLb = destination.fuelLb;
  out.fuelBelowReserve = destination.valid && destination.fuelLb < in.reserveFuelLb;
}

}  // namespace corvela

#include "world/autopilot.h"

#include <algorithm>
#include <cmath>

#include "world/flight_profile.h"
#include "world/route_geometry.h"
#include "world/standard_atmosphere.h"

namespace corvela::sim {

namespace {

using navdb::kFeetPerMetre;
using navdb::kMetresPerNauticalMile;

constexpr double kLineUpSeconds = 2.0;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;
// Cross-track error turned into an intercept angle, up to a limit; on the final approach more
// sharply: the offset left after a wide turn onto it decays within about a third of a mile, so
// that the aircraft is on the centre line (kMostTouchdownOffsetMetres) when it reaches the runway
// instead of a few metres off it and going round again for ever.
constexpr double kInterceptDegPerNm = 30;
constexpr double kFinalInterceptDegPerNm = 180;
constexpr double kMostInterceptDeg = 30;
// Sharper turns than this are anticipated as this one: the aircraft turns back later.
constexpr double kMostAnticipatedTurnDeg = 120;
// A fly-by turn starts no earlier than halfway along its leg: on legs shorter than the turn, the
// aircraft would otherwise sequence waypoints it never came near.
constexpr double kMostAnticipationShareOfLeg = 0.5;
// A touchdown: no higher above the field than a flare, no further from the end of the route.
constexpr double kFlareFeet = 50;
constexpr double kLandingWithinNm = 1.0;
constexpr double kMostTouchdownOffsetMetres = 15;
// A published runway further than this from the plan's airport is stale.
constexpr double kSameAirportNm = 10;
// A plan's waypoint this close to the runway's centre line, with room enough to land beyond it,
// is the runway's threshold.
constexpr double kOnCentreLineNm = 0.05;
constexpr double kShortestLandingNm = 0.5;
constexpr double kCruiseChangeFpm = 1500;
// A selected altitude this close is held as it is, not climbed or descended to.
constexpr double kLevelBandFt = 100;
// How far the aircraft rolls after touchdown, as a share of the runway left.
constexpr double kRolloutShareOfRunway = 0.6;
constexpr double kShortestRolloutMetres = 400;
constexpr double kRolloutWithoutRunwayMetres = 1200;
constexpr double kNoRouteNm = 1e6;
// Slower than this up or down is level flight.
constexpr double kLevelFpm = 100;

navdb::Position PositionOf(const Aircraft& aircraft) {
  return {aircraft.latitude, aircraft.longitude};
}

void PlaceAt(Aircraft& aircraft, const navdb::Position& position) {
  aircraft.latitude = position.latitudeDeg;
  aircraft.longitude = position.longitudeDeg;
}

void MoveAlong(Aircraft& aircraft, double seconds) {
  const double distanceNm = aircraft.groundSpeedKt * seconds / kSecondsPerHour;
  if (distanceNm > 0) {
    PlaceAt(aircraft, PointAlong(PositionOf(aircraft), aircraft.trueHeadingDeg, distanceNm));
  }
}

double FinalCourseDeg(const navdb::Position& start, const navdb::Position& end) {
  return navdb::NormalizedDeg(navdb::InitialBearingDeg(end, start) + 180.0);
}

double Approach(double value, double target, double mostChange) {
  return value + std::clamp(target - value, -mostChange, mostChange);
}

// A runway published for another airport than the plan's is not this flight's.
std::optional<RunwayTarget> RunwayNear(std::optional<RunwayTarget> runway, const FlightPlan& plan,
                                       std::size_t waypoint) {
  if (!runway || !plan.IsActive()) return std::nullopt;
  const navdb::Position& airport = plan.waypoints()[waypoint].position;
  if (navdb::DistanceNm(runway->threshold, airport) > kSameAirportNm) return std::nullopt;
  return runway;
}

// The plan's waypoint before its airport, when it lies on the landing runway's centre line short
// of its far end: the approach's runway waypoint, the threshold it is drawn to (past the
// runway's end where the threshold is displaced). The approach then ends there, down the plan's
// last leg, with no turn back out to a final of its own.
std::optional<std::size_t> ThresholdWaypoint(const FlightPlan& plan,
                                             const std::optional<RunwayTarget>& runway) {
  const auto& waypoints = plan.waypoints();
  if (!runway || waypoints.size() < 3) return std::nullopt;
  const std::size_t index = waypoints.size() - 2;
  const double lengthNm = runway->lengthMetres / kMetresPerNauticalMile;
  const LegOffset offset =
      OffsetFromLeg(runway->threshold,
                    PointAlong(runway->threshold, runway->trueHeadingDeg, std::max(lengthNm, 1.0)),
                    waypoints[index].position);
  const bool onCentreLine = std::fabs(offset.crossTrackNm) <= kOnCentreLineNm;
  const bool onRunway = offset.alongTrackNm >= -kOnCentreLineNm &&
                        offset.alongTrackNm <= std::max(0.0, lengthNm - kShortestLandingNm);
  if (!onCentreLine || !onRunway) return std::nullopt;
  return index;
}

// The runway with its threshold where the plan's runway waypoint puts it.
std::optional<RunwayTarget> LandingRunway(const FlightPlan& plan,
                                          std::optional<RunwayTarget> runway) {
  const std::optional<std::size_t> index = ThresholdWaypoint(plan, runway);
  if (!index) return runway;
  const navdb::Position& threshold = plan.waypoints()[*index].position;
  const double movedMetres =
      navdb::DistanceNm(runway->threshold, threshold) * kMetresPerNauticalMile;
  runway->threshold = threshold;
  if (runway->lengthMetres > 0) runway->lengthMetres = std::max(0.0, runway->lengthMetres - movedMetres);
  return runway;
}

navdb::Position FinalApproachFix(const RunwayTarget& runway) {
  return PointAlong(runway.threshold, runway.trueHeadingDeg + 180.0, kFinalApproachNm);
}

navdb::Position TouchdownPoint(const RunwayTarget& runway) {
  return PointAlong(runway.threshold, runway.trueHeadingDeg, kTouchdownPastThresholdNm);
}

// Where the flight ends: the runway's touchdown point, else the plan's last waypoint.
navdb::Position LandingPoint(const FlightPlan& plan, const std::optional<RunwayTarget>& runway) {
  return runway ? TouchdownPoint(*runway) : plan.waypoints().back().position;
}

}  // namespace

void Autopilot::Engage(Aircraft& aircraft, const FlightPlan& plan, RunwaySource& runways) {
  if (aircraft.fuelWeightLb <= 0) {
    RunOutOfFuel(aircraft);
    return;
  }
  engaged_ = true;
  if (aircraft.onGround) {
    if (phase_ == FlightPhase::kTakeoff || phase_ == FlightPhase::kLanding) return;
    phase_ = FlightPhase::kLineUp;
    lineUpSeconds_ = 0;
    stage_ = Stage::kRoute;
    LineUp(aircraft, plan, runways);
    return;
  }
  if (phase_ < FlightPhase::kClimb || phase_ > FlightPhase::kApproach) phase_ = FlightPhase::kClimb;
  legStart_ = PositionOf(aircraft);
  stage_ = Stage::kRoute;
}

void Autopilot::Disengage(Aircraft& aircraft) {
  engaged_ = false;
  aircraft.verticalSpeedFpm = 0;
  if (aircraft.onGround && phase_ != FlightPhase::kArrived) {
    aircraft.groundSpeedKt = 0;
    phase_ = FlightPhase::kParked;
  }
}

double Autopilot::TargetSpeedKt(const Aircraft& aircraft) const {
  const double scheduleKt = performance_.TargetSpeedKt(phase_, aircraft.altitudeFeet, toGoNm_);
  if (!selectedKt_) return scheduleKt;
  return std::min(scheduleKt, TrueAirspeedFromCasKt(*selectedKt_, aircraft.altitudeFeet));
}

void Autopilot::Reset() {
  engaged_ = false;
  phase_ = FlightPhase::kParked;
  stage_ = Stage::kRoute;
  toGoNm_ = 0;
}

void Autopilot::Step(Aircraft& aircraft, FlightPlan& plan, RunwaySource& runways, double seconds) {
  if (seconds <= 0) return;
  if (!engaged_) {
    if (!aircraft.onGround) MoveAlong(aircraft, seconds);
    return;
  }
  switch (phase_) {
    case FlightPhase::kParked:
    case FlightPhase::kArrived:
    case FlightPhase::kOutOfFuel:
      return;
    case FlightPhase::kLineUp:
      // The FMC may publish the runway a few frames after the plan arrives.
      LineUp(aircraft, plan, runways);
      lineUpSeconds_ += seconds;
      if (lineUpSeconds_ >= kLineUpSeconds) phase_ = FlightPhase::kTakeoff;
      break;
    case FlightPhase::kTakeoff:
      Roll(aircraft, seconds);
      break;
    case FlightPhase::kLanding:
      Brake(aircraft, seconds);
      break;
    default:
      Fly(aircraft, plan, runways, seconds);
      break;
  }
  const double burnLbPerHour = BurnLbPerHour(aircraft);
  Burn(aircraft, burnLbPerHour, seconds);
  if (aircraft.fuelWeightLb <= 0 && burnLbPerHour > 0) RunOutOfFuel(aircraft);
}

void Autopilot::RunOutOfFuel(Aircraft& aircraft) {
  engaged_ = false;
  phase_ = FlightPhase::kOutOfFuel;
  aircraft.fuelWeightLb = 0;
  aircraft.groundSpeedKt = 0;
  aircraft.verticalSpeedFpm = 0;
}

void Autopilot::LineUp(Aircraft& aircraft, const FlightPlan& plan, RunwaySource& runways) {
  const std::optional<RunwayTarget> runway =
      plan.IsActive() ? RunwayNear(runways.DepartureRunway(), plan, 0) : runways.DepartureRunway();
  if (runway) {
    PlaceAt(aircraft, runway->threshold);
    aircraft.trueHeadingDeg = runway->trueHeadingDeg;
    aircraft.altitudeFeet = runway->elevationFeet;
  } else if (plan.IsActive()) {
    const auto& waypoints = plan.waypoints();
    PlaceAt(aircraft, waypoints[0].position);
    aircraft.altitudeFeet = waypoints[0].altitudeMetres * kFeetPerMetre;
    if (waypoints.size() > 1) {
      aircraft.trueHeadingDeg =
          navdb::InitialBearingDeg(waypoints[0].position, waypoints[1].position);
    }
  }
  aircraft.onGround = true;
  aircraft.groundSpeedKt = 0;
  aircraft.verticalSpeedFpm = 0;
  legStart_ = PositionOf(aircraft);
}

void Autopilot::Roll(Aircraft& aircraft, double seconds) {
  aircraft.groundSpeedKt += kTakeoffAccelerationKtPerS * seconds;
  MoveAlong(aircraft, seconds);
  if (aircraft.groundSpeedKt < kRotationSpeedKt) return;
  aircraft.onGround = false;
  aircraft.verticalSpeedFpm = performance_.ClimbRateFpm(aircraft.altitudeFeet);
  phase_ = FlightPhase::kClimb;
  legStart_ = PositionOf(aircraft);
}

void Autopilot::Brake(Aircraft& aircraft, double seconds) {
  aircraft.groundSpeedKt = std::max(0.0, aircraft.groundSpeedKt - brakingKtPerS_ * seconds);
  MoveAlong(aircraft, seconds);
  if (aircraft.groundSpeedKt > 0) return;
  phase_ = FlightPhase::kArrived;
  engaged_ = false;
}

Autopilot::Leg Autopilot::CurrentLeg(const Aircraft& aircraft, const FlightPlan& plan,
                                     const std::optional<RunwayTarget>& runway) {
  const auto& waypoints = plan.waypoints();
  const std::size_t active = plan.activeIndex();
  const std::size_t last = waypoints.size() - 1;
  if (active == last && stage_ == Stage::kToAirport) {
    return {legStart_, waypoints[last].position, std::nullopt, true};
  }
  const std::optional<std::size_t> threshold = ThresholdWaypoint(plan, runway);
  const bool toThreshold = threshold && active == *threshold && active > 0;
  if ((active == last || toThreshold) && runway) {
    if (stage_ == Stage::kRoute && toThreshold) {
      // Straight in: the plan's final leg is the final approach.
      stage_ = Stage::kFinal;
      finalStart_ = waypoints[active - 1].position;
    } else if (stage_ == Stage::kRoute) {
      stage_ = Stage::kToFinal;
      legStart_ = active > 0 ? waypoints[active - 1].position : PositionOf(aircraft);
    }
    if (stage_ == Stage::kToFinal) {
      return {legStart_, FinalApproachFix(*runway), runway->trueHeadingDeg, false};
    }
    return {finalStart_, TouchdownPoint(*runway), std::nullopt, true};
  }
  stage_ = Stage::kRoute;
  Leg leg;
  leg.start = active > 0 ? waypoints[active - 1].position : legStart_;
  leg.end = waypoints[active].position;
  leg.last = active == last;
  if (active + 1 == last && runway && !threshold) {
    leg.nextCourseDeg = navdb::InitialBearingDeg(leg.end, FinalApproachFix(*runway));
  } else if (active < last) {
    leg.nextCourseDeg = navdb::InitialBearingDeg(leg.end, waypoints[active + 1].position);
  }
  return leg;
}

void Autopilot::Sequence(FlightPlan& plan, const std::optional<RunwayTarget>& runway) {
  if (stage_ == Stage::kToFinal) {
    stage_ = Stage::kFinal;
    finalStart_ = FinalApproachFix(*runway);
  } else {
    plan.SetActiveIndex(plan.activeIndex() + 1);
  }
}

double Autopilot::RouteAfterLegNm(const FlightPlan& plan,
                                  const std::optional<RunwayTarget>& runway) {
  if (stage_ == Stage::kToFinal) return kFinalApproachNm + kTouchdownPastThresholdNm;
  if (stage_ == Stage::kFinal) return 0;
  const auto& waypoints = plan.waypoints();
  if (alongRevision_ != plan.revision()) {
    alongNm_.assign(waypoints.size(), 0.0);
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
      alongNm_[i] =
          alongNm_[i - 1] + navdb::DistanceNm(waypoints[i - 1].position, waypoints[i].position);
    }
    alongRevision_ = plan.revision();
  }
  const std::size_t active = plan.activeIndex();
  const std::size_t last = waypoints.size() - 1;
  if (active >= last) return 0;
  if (!runway) return alongNm_[last] - alongNm_[active];
  if (const std::optional<std::size_t> threshold = ThresholdWaypoint(plan, runway)) {
    return std::max(0.0, alongNm_[*threshold] - alongNm_[active]) + kTouchdownPastThresholdNm;
  }
  return alongNm_[last - 1] - alongNm_[active] +
         navdb::DistanceNm(waypoints[last - 1].position, FinalApproachFix(*runway)) +
         kFinalApproachNm + kTouchdownPastThresholdNm;
}

void Autopilot::Fly(Aircraft& aircraft, FlightPlan& plan, RunwaySource& runways, double seconds) {
  const double cruiseFeet = plan.cruisingAltitudeMetres() > 0
                                ? plan.cruisingAltitudeMetres() * kFeetPerMetre
                                : kDefaultCruiseFt;
  if (!plan.IsActive()) {
    // Nothing to fly to: straight ahead at the cruising altitude.
    toGoNm_ = kNoRouteNm;
    ClimbOrDescend(aircraft, cruiseFeet, 0, false, seconds);
    aircraft.groundSpeedKt =
        Approach(aircraft.groundSpeedKt, TargetSpeedKt(aircraft),
                 kAirAccelerationKtPerS * seconds);
    MoveAlong(aircraft, seconds);
    return;
  }
  const std::size_t last = plan.size() - 1;
  const std::optional<RunwayTarget> runway =
      LandingRunway(plan, RunwayNear(runways.ArrivalRunway(), plan, last));
  const navdb::Position here = PositionOf(aircraft);
  const double fieldFeet =
      runway ? runway->elevationFeet : plan.waypoints()[last].altitudeMetres * kFeetPerMetre;
  const bool aroundTheEnd = stage_ == Stage::kCircling || stage_ == Stage::kToAirport;
  const std::optional<std::size_t> threshold = ThresholdWaypoint(plan, runway);
  const bool atTheEnd = plan.activeIndex() == last || plan.activeIndex() == threshold;
  if (aroundTheEnd && !atTheEnd) stage_ = Stage::kRoute;  // a new route
  if (stage_ == Stage::kCircling && Circle(aircraft, plan, runway, fieldFeet, seconds)) return;

  Leg leg = CurrentLeg(aircraft, plan, runway);
  LegOffset offset = OffsetFromLeg(leg.start, leg.end, here);
  double legToGoNm = navdb::DistanceNm(leg.start, leg.end) - offset.alongTrackNm;
  if (leg.nextCourseDeg && !plan.activeWaypointLocked()) {
    const double turnDeg =
        std::min(std::fabs(TurnDeg(FinalCourseDeg(leg.start, leg.end), *leg.nextCourseDeg)),
                 kMostAnticipatedTurnDeg);
    const double anticipationNm = std::min(
        TurnRadiusNm(aircraft.groundSpeedKt) * std::tan(turnDeg / 2 * navdb::kRadiansPerDegree),
        kMostAnticipationShareOfLeg * navdb::DistanceNm(leg.start, leg.end));
    if (legToGoNm <= anticipationNm) {
      Sequence(plan, runway);
      leg = CurrentLeg(aircraft, plan, runway);
      offset = OffsetFromLeg(leg.start, leg.end, here);
      legToGoNm = navdb::DistanceNm(leg.start, leg.end) - offset.alongTrackNm;
    }
  }

  const double interceptDegPerNm =
      stage_ == Stage::kFinal ? kFinalInterceptDegPerNm : kInterceptDegPerNm;
  const double intercept =
      std::clamp(offset.crossTrackNm * interceptDegPerNm, -kMostInterceptDeg, kMostInterceptDeg);
  const double desiredDeg = offset.courseHereDeg - intercept;
  const double mostTurn = TurnRateDegPerS(aircraft.groundSpeedKt) * seconds;
  aircraft.trueHeadingDeg = navdb::NormalizedDeg(
      aircraft.trueHeadingDeg +
      std::clamp(TurnDeg(aircraft.trueHeadingDeg, desiredDeg), -mostTurn, mostTurn));

  const double toLegEndNm = leg.last ? legToGoNm : navdb::DistanceNm(here, leg.end);
  // Away from the landing point never less than the straight line to it: the descent must not
  // start before the aircraft is near.
  toGoNm_ = std::max(0.0, toLegEndNm) + (leg.last ? 0.0 : RouteAfterLegNm(plan, runway));
  const double directNm = navdb::DistanceNm(here, LandingPoint(plan, runway));
  if (directNm > kLandingWithinNm) toGoNm_ = std::max(toGoNm_, directNm);
  if (phase_ == FlightPhase::kDescent &&
      (stage_ == Stage::kFinal || (!runway && toGoNm_ < kFinalApproachNm))) {
    phase_ = FlightPhase::kApproach;
  }
  const bool finalLegs = stage_ == Stage::kToFinal || stage_ == Stage::kFinal ||
                         (!runway && plan.activeIndex() == last);
  ClimbOrDescend(aircraft, cruiseFeet, fieldFeet, finalLegs, seconds);
  aircraft.groundSpeedKt =
      Approach(aircraft.groundSpeedKt, TargetSpeedKt(aircraft),
               kAirAccelerationKtPerS * seconds);
  MoveAlong(aircraft, seconds);
  if (!leg.last) return;

  // Down near the end of the route: touchdown. At its end but high or off to the side: circle
  // down and come round again.
  const bool reachedEnd = legToGoNm <= 0;
  const bool near = navdb::DistanceNm(PositionOf(aircraft), leg.end) <= kLandingWithinNm;
  const bool low = aircraft.altitudeFeet <= fieldFeet + kFlareFeet;
  const bool onTheGround = aircraft.altitudeFeet <= fieldFeet + 0.5;
  // On a runway only on its centre line: an aircraft that came down too steep to line up
  // comes round again.
  const bool linedUp =
      !runway || std::fabs(offset.crossTrackNm) * kMetresPerNauticalMile <= kMostTouchdownOffsetMetres;
  if (near && low && linedUp &&
      (reachedEnd || (onTheGround && phase_ == FlightPhase::kApproach))) {
    aircraft.altitudeFeet = fieldFeet;
    Touchdown(aircraft, runway);
  } else if (reachedEnd) {
    stage_ = Stage::kCircling;
    phase_ = FlightPhase::kApproach;
  }
}

bool Autopilot::Circle(Aircraft& aircraft, const FlightPlan& plan,
                       const std::optional<RunwayTarget>& runway, double fieldFeet,
                       double seconds) {
  const navdb::Position here = PositionOf(aircraft);
  // What is left to fly when the aircraft turns back now: to the final approach fix and down
  // the final, or to the airport. It leaves the circle low enough and facing that way.
  toGoNm_ = runway ? navdb::DistanceNm(here, FinalApproachFix(*runway)) + kFinalApproachNm +
                         kTouchdownPastThresholdNm
                   : navdb::DistanceNm(here, plan.waypoints().back().position);
  const navdb::Position towards =
      runway ? FinalApproachFix(*runway) : plan.waypoints().back().position;
  const bool facingIt =
      std::fabs(TurnDeg(aircraft.trueHeadingDeg, navdb::InitialBearingDeg(here, towards))) <=
      kMostInterceptDeg;
  if (facingIt && aircraft.altitudeFeet <= fieldFeet + PathHeightFt(toGoNm_)) {
    stage_ = runway ? Stage::kToFinal : Stage::kToAirport;
    legStart_ = here;
    return false;
  }
  aircraft.trueHeadingDeg = navdb::NormalizedDeg(aircraft.trueHeadingDeg +
                                                 TurnRateDegPerS(aircraft.groundSpeedKt) * seconds);
  const double minutes = seconds / kSecondsPerMinute;
  // Down at most as fast as the aircraft can, never below the path, never up.
  const double next =
      std::min(aircraft.altitudeFeet, std::max(fieldFeet + PathHeightFt(toGoNm_),
                                               aircraft.altitudeFeet - kMostDescentFpm * minutes));
  aircraft.verticalSpeedFpm = (next - aircraft.altitudeFeet) / minutes;
  aircraft.altitudeFeet = next;
  aircraft.groundSpeedKt =
      Approach(aircraft.groundSpeedKt, TargetSpeedKt(aircraft),
               kAirAccelerationKtPerS * seconds);
  MoveAlong(aircraft, seconds);
  return true;
}

void Autopilot::ClimbOrDescend(Aircraft& aircraft, double cruiseFeet, double fieldFeet,
                               bool finalLegs, double seconds) {
  if (selectedFeet_) {
    FlySelectedAltitude(aircraft, *selectedFeet_, fieldFeet, finalLegs, seconds);
    return;
  }
  const double altitude = aircraft.altitudeFeet;
  const double pathFeet = fieldFeet + PathHeightFt(toGoNm_);
  const bool pastTopOfDescent = pathFeet <= altitude;
  if (phase_ == FlightPhase::kClimb || phase_ == FlightPhase::kCruise) {
    if (pastTopOfDescent) {
      phase_ = FlightPhase::kDescent;
    } else if (phase_ == FlightPhase::kClimb && altitude >= cruiseFeet - 1) {
      phase_ = FlightPhase::kCruise;
    } else if (phase_ == FlightPhase::kCruise && cruiseFeet > altitude + 100) {
      phase_ = FlightPhase::kClimb;
    }
  }
  const double minutes = seconds / kSecondsPerMinute;
  double next = altitude;
  switch (phase_) {
    case FlightPhase::kClimb:
      next = std::min(altitude + performance_.ClimbRateFpm(altitude) * minutes, cruiseFeet);
      break;
    case FlightPhase::kCruise:
      next = Approach(altitude, cruiseFeet, kCruiseChangeFpm * minutes);
      break;
    default:
      next =
          std::max({std::min(altitude, pathFeet), altitude - kMostDescentFpm * minutes, fieldFeet});
      break;
  }
  aircraft.verticalSpeedFpm = (next - altitude) / minutes;
  aircraft.altitudeFeet = next;
}

void Autopilot::FlySelectedAltitude(Aircraft& aircraft, double selectedFeet, double fieldFeet,
                                    bool finalLegs, double seconds) {
  const double altitude = aircraft.altitudeFeet;
  const double pathFeet = fieldFeet + PathHeightFt(toGoNm_);
  // On the legs to the runway, on or above the 3° path: down the path, whatever is selected.
  const bool onThePath = finalLegs && altitude >= pathFeet - 1;
  const bool descending = phase_ == FlightPhase::kDescent || phase_ == FlightPhase::kApproach;
  if (!descending && !onThePath) {
    if (selectedFeet > altitude + kLevelBandFt) {
      phase_ = FlightPhase::kClimb;
    } else if (selectedFeet < altitude - kLevelBandFt) {
      phase_ = FlightPhase::kDescent;
    } else if (phase_ == FlightPhase::kClimb && altitude >= selectedFeet - 1) {
      phase_ = FlightPhase::kCruise;
    }
  } else if (!descending) {
    phase_ = FlightPhase::kDescent;
  }
  const double minutes = seconds / kSecondsPerMinute;
  double next = altitude;
  if (onThePath) {
    next = std::max({pathFeet, altitude - kMostDescentFpm * minutes, fieldFeet});
  } else if (phase_ == FlightPhase::kClimb) {
    next = std::min(altitude + performance_.ClimbRateFpm(altitude) * minutes, selectedFeet);
  } else if (phase_ == FlightPhase::kCruise) {
    next = Approach(altitude, selectedFeet, kCruiseChangeFpm * minutes);
  } else if (altitude > selectedFeet) {
    // Down to the selection and held there; never up again once the descent has begun.
    next = std::max({selectedFeet, altitude - performance_.DescentRateFpm(altitude) * minutes,
                     fieldFeet});
  }
  aircraft.verticalSpeedFpm = (next - altitude) / minutes;
  aircraft.altitudeFeet = next;
}

void Autopilot::Touchdown(Aircraft& aircraft, const std::optional<RunwayTarget>& runway) {
  aircraft.onGround = true;
  aircraft.verticalSpeedFpm = 0;
  phase_ = FlightPhase::kLanding;
  double rolloutMetres = kRolloutWithoutRunwayMetres;
  if (runway) {
    aircraft.trueHeadingDeg = runway->trueHeadingDeg;
    if (runway->lengthMetres > 0) {
      const double leftMetres =
          runway->lengthMetres - kTouchdownPastThresholdNm * kMetresPerNauticalMile;
      rolloutMetres = std::max(kShortestRolloutMetres, kRolloutShareOfRunway * leftMetres);
    }
  }
  const double speed = aircraft.groundSpeedKt * kMetresPerSecondPerKnot;
  const double decelerationMs2 = speed * speed / (2 * rolloutMetres);
  brakingKtPerS_ = std::max(1.0, decelerationMs2 / kMetresPerSecondPerKnot);
}

double Autopilot::BurnLbPerHour(const Aircraft& aircraft) const {
  // Held level on the way down (at a selected altitude or a constraint) the engines give the
  // thrust of level flight, not idle.
  const bool levelOnTheWayDown =
      (phase_ == FlightPhase::kDescent || phase_ == FlightPhase::kApproach) && !aircraft.onGround &&
      std::fabs(aircraft.verticalSpeedFpm) < kLevelFpm;
  return performance_.FuelBurnLbPerHour(levelOnTheWayDown ? FlightPhase::kCruise : phase_,
                                        aircraft.totalWeightLb(), aircraft.altitudeFeet);
}

void Autopilot::Burn(Aircraft& aircraft, double lbPerHour, double seconds) const {
  aircraft.fuelWeightLb =
      std::max(0.0, aircraft.fuelWeightLb - lbPerHour * seconds / kSecondsPerHour);
}

}  // namespace corvela::sim

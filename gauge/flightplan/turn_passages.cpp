#include "flightplan/turn_passages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/units.h"

namespace corvela {

namespace {

constexpr double kGravityMs2 = 9.80665;
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600;
constexpr double kMetresPerNm = 1852;
constexpr double kNmPerDegreeOfLatitude = 60;
constexpr double kSecondsPerHour = 3600;
// The lateral guidance: the cross-track error turned into an intercept angle, up to a limit;
// on the final approach to a runway more sharply.
constexpr double kInterceptDegPerNm = 30;
constexpr double kFinalInterceptDegPerNm = 180;
constexpr double kMostInterceptDeg = 30;
// The flight is followed in steps of this much time, for no longer than the limit.
constexpr double kStepSeconds = 0.5;
constexpr double kLongestFollowSeconds = 1800;
// Within these of the leg's line and course the aircraft is on the route again.
constexpr double kEstablishedNm = 0.05;
constexpr double kEstablishedDeg = 1;

struct Point {
  double x = 0;  // east, NM
  double y = 0;  // north, NM
};

// A plane tangent at one waypoint: distances and courses near it as on the sphere.
class LocalPlane {
 public:
  explicit LocalPlane(const RouteWaypoint& origin)
      : latitude_(origin.latitude),
        longitude_(origin.longitude),
        eastScale_(std::cos(origin.latitude * units::kRadiansPerDegree)) {}
  Point Of(const RouteWaypoint& waypoint) const {
    const double dLongitude = std::remainder(waypoint.longitude - longitude_, 360.0);
    return {dLongitude * eastScale_ * kNmPerDegreeOfLatitude,
            (waypoint.latitude - latitude_) * kNmPerDegreeOfLatitude};
  }

 private:
  double latitude_;
  double longitude_;
  double eastScale_;
};

// The signed difference `to - from` of two courses in radians, brought into (-pi, pi].
double TurnRad(double fromRad, double toRad) {
  return std::remainder(toRad - fromRad, 2 * std::numbers::pi);
}

double CourseRad(Point from, Point to) {
  return std::atan2(to.x - from.x, to.y - from.y);
}

// A leg in the plane, and where a point stands against it.
struct PlaneLeg {
  Point start;
  double courseRad = 0;
  double lengthNm = 0;
  double AlongNm(Point p) const {
    return (p.x - start.x) * std::sin(courseRad) + (p.y - start.y) * std::cos(courseRad);
  }
  // Positive right of the leg.
  double CrossNm(Point p) const {
    return (p.x - start.x) * std::cos(courseRad) - (p.y - start.y) * std::sin(courseRad);
  }
};

double Distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The route's turns and legs as the guidance meets them, in the plane about one waypoint.
class PlaneRoute {
 public:
  PlaneRoute(const RouteWaypoint* waypoints, std::uint32_t count, std::uint32_t origin)
      : waypoints_(waypoints), count_(count), plane_(waypoints[origin]) {}
  Point At(std::uint32_t i) const { return plane_.Of(waypoints_[i]); }
  // The leg that ends at waypoint i.
  PlaneLeg LegTo(std::uint32_t i) const {
    const Point a = At(i - 1);
    const Point b = At(i);
    return {a, CourseRad(a, b), Distance(a, b)};
  }
  // The turn at waypoint i, 0 at the route's ends.
  double TurnRadAt(std::uint32_t i) const {
    if (i == 0 || i + 1 >= count_) return 0;
    return TurnRad(CourseRad(At(i - 1), At(i)), CourseRad(At(i), At(i + 1)));
  }

 private:
  const RouteWaypoint* waypoints_;
  std::uint32_t count_;
  LocalPlane plane_;
};

double AnticipationNm(double turnRad, double radiusNm, double legNm) {
  const double anticipated =
      std::min(std::fabs(turnRad), kMostAnticipatedTurnDeg * units::kRadiansPerDegree);
  return std::min(radiusNm * std::tan(anticipated / 2), kMostAnticipationShareOfLeg * legNm);
}

// What the flight through the turn records of each waypoint it sequences.
struct Passage {
  double sequencedAtNm = 0;  // flown from the turn's start
  double nearestAtNm = 0;
};

}  // namespace

double TurnRadiusNm(double speedKt) {
  const double speed = speedKt * kMetresPerSecondPerKnot;
  return speed * speed / (kGravityMs2 * std::tan(kTurnBankDeg * units::kRadiansPerDegree)) /
         kMetresPerNm;
}

void FlySharpTurn(const RouteWaypoint* waypoints, const double* toGoNm, std::uint32_t count,
                  std::uint32_t first, double speedKt, const TurnSpeed& speed, bool toRunway,
                  std::vector<FlyByTurn>& out) {
  out.clear();
  if (first == 0 || first + 1 >= count || !(speedKt > 0)) {
    out.push_back({});
    return;
  }
  const PlaneRoute route(waypoints, count, first);
  double radiusNm = TurnRadiusNm(speedKt);

  // Sequenced where the most anticipated turn starts, on the leg in.
  const PlaneLeg in = route.LegTo(first);
  const double leadNm = AnticipationNm(route.TurnRadAt(first), radiusNm, in.lengthNm);
  Point here{-leadNm * std::sin(in.courseRad), -leadNm * std::cos(in.courseRad)};
  double headingRad = in.courseRad;
  double flownNm = 0;
  std::uint32_t active = first + 1;
  PlaneLeg leg = route.LegTo(active);
  std::vector<Passage> passages{{0, 0}};
  bool nearing = true;
  double nearestNm = leadNm;
  for (double t = 0; t < kLongestFollowSeconds; t += kStepSeconds) {
    const double targetKt = speed.TargetKt(Distance(here, route.At(active)) + toGoNm[active], t);
    speedKt += std::clamp(targetKt - speedKt, -kTurnSpeedChangeKtPerS * kStepSeconds,
                          kTurnSpeedChangeKtPerS * kStepSeconds);
    radiusNm = TurnRadiusNm(speedKt);
    const double turnRatePerS = speedKt / kSecondsPerHour / radiusNm;
    const double stepNm = speedKt / kSecondsPerHour * kStepSeconds;
    const double along = leg.AlongNm(here);
    const double cross = leg.CrossNm(here);
    const bool hasNext = active + 1 < count;
    if (hasNext && leg.lengthNm - along <=
                       AnticipationNm(route.TurnRadAt(active), radiusNm, leg.lengthNm)) {
      passages.push_back({flownNm, flownNm});
      nearing = true;
      nearestNm = Distance(here, route.At(active));
      leg = route.LegTo(++active);
      continue;
    }
    const double headingError = TurnRad(headingRad, leg.courseRad);
    const bool established = !nearing && std::fabs(cross) < kEstablishedNm &&
                             std::fabs(headingError) < kEstablishedDeg * units::kRadiansPerDegree &&
                             along > 0;
    if (established || along > leg.lengthNm) break;
    const bool final = toRunway && !hasNext;
    const double gain = final ? kFinalInterceptDegPerNm : kInterceptDegPerNm;
    const double intercept =
        std::clamp(cross * gain, -kMostInterceptDeg, kMostInterceptDeg) * units::kRadiansPerDegree;
    const double wanted = TurnRad(headingRad, leg.courseRad - intercept);
    const double most = turnRatePerS * kStepSeconds;
    headingRad += std::clamp(wanted, -most, most);
    here.x += stepNm * std::sin(headingRad);
    here.y += stepNm * std::cos(headingRad);
    flownNm += stepNm;
    if (nearing) {
      const double nm = Distance(here, route.At(active - 1));
      if (nm > nearestNm) {
        nearing = false;
      } else {
        nearestNm = nm;
        passages.back().nearestAtNm = flownNm;
      }
    }
  }

  // The legs' length from the turn's start to abeam where the aircraft is now, less what it
  // flew: the turn's cut.
  double legsNm = leadNm;
  for (std::uint32_t i = first; i + 1 < active; ++i) {
    legsNm += std::max(0.0, static_cast<double>(waypoints[i].legDistance));
  }
  const double cutNm = legsNm + leg.AlongNm(here) - flownNm;
  double toWaypointNm = leadNm;  // the legs' length from the turn's start to each waypoint
  for (std::size_t k = 0; k < passages.size(); ++k) {
    const Passage& passage = passages[k];
    const double after = k == 0 ? 0 : cutNm;
    FlyByTurn turn;
    turn.leadNm = toWaypointNm - passage.sequencedAtNm - after;
    turn.passNm = toWaypointNm - passage.nearestAtNm - after;
    turn.cutNm = k == 0 ? cutNm : 0;
    turn.arcNm = 2 * (passage.nearestAtNm - passage.sequencedAtNm);
    out.push_back(turn);
    toWaypointNm += std::max(0.0, static_cast<double>(waypoints[first + k].legDistance));
  }
}

}  // namespace corvela

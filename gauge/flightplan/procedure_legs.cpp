#include "flightplan/procedure_legs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/units.h"
#include "core/fmc.h"
#include "navdata/magnetic_variation.h"

namespace corvela {

namespace {

using routes::PathTerminator;
using PT = PathTerminator;
using LB = LegBecomes;

constexpr std::array<PathTerminatorMapping, routes::kPathTerminatorCount> kMappings = {{
    {PT::kNone, "", LB::kNothing, false},
    {PT::kIF, "IF", LB::kFix, false},
    {PT::kTF, "TF", LB::kFix, false},
    {PT::kCF, "CF", LB::kFix, false},
    {PT::kDF, "DF", LB::kFix, false},
    {PT::kFA, "FA", LB::kAltitudePoint, true},
    {PT::kFC, "FC", LB::kDistancePoint, true},
    {PT::kFD, "FD", LB::kDistancePoint, true},
    {PT::kFM, "FM", LB::kVectorPoint, true},
    {PT::kCA, "CA", LB::kAltitudePoint, false},
    {PT::kCD, "CD", LB::kDistancePoint, false},
    {PT::kCI, "CI", LB::kInterceptPoint, false},
    {PT::kCR, "CR", LB::kInterceptPoint, false},
    {PT::kRF, "RF", LB::kArcPoints, false},
    {PT::kAF, "AF", LB::kArcPoints, false},
    {PT::kVA, "VA", LB::kAltitudePoint, false},
    {PT::kVD, "VD", LB::kDistancePoint, false},
    {PT::kVI, "VI", LB::kInterceptPoint, false},
    {PT::kVM, "VM", LB::kVectorPoint, false},
    {PT::kVR, "VR", LB::kInterceptPoint, false},
    {PT::kPI, "PI", LB::kHoldFix, false},
    {PT::kHA, "HA", LB::kHoldFix, false},
    {PT::kHF, "HF", LB::kHoldFix, false},
    {PT::kHM, "HM", LB::kHoldFix, false},
}};

// Row i is path terminator i: MappingOf indexes the table.
static_assert([] {
  for (std::size_t i = 0; i < kMappings.size(); ++i) {
    if (static_cast<std::size_t>(kMappings[i].path) != i) return false;
  }
  return true;
}());

// Fixes this close are one point where a transition joins its procedure.
constexpr float kSameFixNm = 0.5f;

// The next leg, for the intercept of the leg before it.
struct LegInput {
  const routes::RouteFile& file;
  const routes::Leg& leg;
  const routes::Leg* next;
  const PathTerminatorMapping& mapping;
};

ProcedurePoint WithConstraints(const routes::Leg& leg) {
  ProcedurePoint point;
  point.note.altitudeKind = leg.altitudeKind;
  point.note.altitude1Ft = leg.altitude1Ft;
  point.note.altitude2Ft = leg.altitude2Ft;
  point.note.speedKind = leg.speedKind;
  point.note.speedKt = leg.speedKt;
  return point;
}

Position PositionOf(const routes::Point& point) {
  return {point.latitude, point.longitude};
}

double TrueCourse(double magneticDeg, Position at) {
  return magneticDeg + MagneticVariationAt(at.latitude, at.longitude);
}

Position Along(Position from, double trueCourseDeg, double nm) {
  return FMC::ProjectPosition(from, nm, -trueCourseDeg * units::kRadiansPerDegree);
}

// A flat picture round one place, x east and y north in nautical miles: enough for the few
// miles a procedure's computed points lie apart.
struct LocalPlane {
  Position origin;
  double cosLatitude;
  explicit LocalPlane(Position o)
      : origin(o), cosLatitude(std::cos(o.latitude * units::kRadiansPerDegree)) {}
  std::array<double, 2> Of(Position p) const {
    return {(p.longitude - origin.longitude) * cosLatitude * 60.0,
            (p.latitude - origin.latitude) * 60.0};
  }
  Position At(double x, double y) const {
    return {origin.latitude + y / 60.0, origin.longitude + x / (60.0 * cosLatitude)};
  }
};

std::optional<Position> FixPosition(const LegInput& in, const LegWalk& walk) {
  if (in.leg.fix == routes::kNoPoint) return std::nullopt;
  const routes::Point point = in.file.point(in.leg.fix);
  if (point.kind != routes::PointKind::kRunway) return PositionOf(point);
  if (walk.airport == nullptr) return std::nullopt;
  // "RW16L": the threshold of 16L in the airport data; the file's own position is wrong.
  std::string_view runway = point.ident.substr(std::min<std::size_t>(2, point.ident.size()));
  for (std::uint32_t i = 0;
       i < std::min<std::uint32_t>(walk.airport->runwayEndCount, kMaxRunwayEnds); ++i) {
    const RunwayEnd& end = walk.airport->runwayEnds[i];
    if (end.designation == runway) return Position{end.latitude, end.longitude};
  }
  return std::nullopt;
}

void Push(std::vector<ProcedurePoint>& points, ProcedurePoint point) {
  if (!points.empty()) {
    ProcedurePoint& last = points.back();
    if (last.ident == point.ident.view() &&
        FMC::DistanceNm(last.position, point.position) < kSameFixNm) {
      // The joining fix goes in once, with the constraint of the part that gives one.
      if (point.note.altitudeKind == routes::Constraint::kNone) {
        point.note.altitudeKind = last.note.altitudeKind;
        point.note.altitude1Ft = last.note.altitude1Ft;
        point.note.altitude2Ft = last.note.altitude2Ft;
      }
      if (point.note.speedKind == routes::Constraint::kNone) {
        point.note.speedKind = last.note.speedKind;
        point.note.speedKt = last.note.speedKt;
      }
      last = point;
      return;
    }
  }
  points.push_back(point);
}

void KeepAltitude(const routes::Leg& leg, LegWalk& walk) {
  if (leg.altitudeKind != routes::Constraint::kNone && leg.altitude1Ft > 0) {
    walk.altitudeFt = leg.altitude1Ft;
  }
}

// The place computed points start from: the leg's fix for the F legs, else where the walk is.
Position StartOf(const LegInput& in, const LegWalk& walk) {
  if (in.mapping.fromFix) {
    if (auto fix = FixPosition(in, walk)) return *fix;
  }
  return walk.position;
}

double CourseOf(const LegInput& in, Position from) {
  return TrueCourse(in.leg.courseDeg.value_or(0), from);
}

void AddComputed(const char* ident, Position at, const LegInput& in, LegWalk& walk,
                 std::vector<ProcedurePoint>& points) {
  ProcedurePoint point = WithConstraints(in.leg);
  point.ident.Set(ident);
  point.position = at;
  Push(points, point);
  walk.position = at;
}

void AddNothing(const LegInput&, LegWalk&, std::vector<ProcedurePoint>&) {}

void AddFix(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  if (in.leg.fix == routes::kNoPoint) return;
  const routes::Point fix = in.file.point(in.leg.fix);
  if (fix.kind == routes::PointKind::kUnnamed || fix.ident.empty()) return;
  const std::optional<Position> at = FixPosition(in, walk);
  if (!at) return;
  walk.position = *at;
  KeepAltitude(in.leg, walk);
  // A departure starts on its runway: the origin stands for it.
  if (fix.kind == routes::PointKind::kRunway && walk.departure) return;
  ProcedurePoint point = WithConstraints(in.leg);
  point.ident.Set(fix.ident);
  point.region.Set(fix.region);
  point.kind = fix.kind == routes::PointKind::kRunway ? routes::PointKind::kUnlisted : fix.kind;
  point.position = *at;
  Push(points, point);
}

void AddAltitudePoint(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  const Position from = StartOf(in, walk);
  const double target = in.leg.altitude1Ft;
  const double nm = std::max(kShortestComputedLegNm, (target - walk.altitudeFt) / kClimbFtPerNm);
  FixedText<12> ident;
  ident.Format("(%d)", static_cast<int>(target));
  AddComputed(ident.c_str(), Along(from, CourseOf(in, from), nm), in, walk, points);
  walk.altitudeFt = std::max(walk.altitudeFt, target);
}

double LegDistanceNm(const routes::Leg& leg) {
  const double value = leg.distance.value_or(kShortestComputedLegNm);
  return (leg.flags & routes::leg_flags::kMinutes) ? value * kNmPerMinute : value;
}

void AddDistancePoint(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  const Position from = StartOf(in, walk);
  const double nm = std::max(kShortestComputedLegNm, LegDistanceNm(in.leg));
  FixedText<12> ident;
  ident.Format("(D%d)", static_cast<int>(std::lround(nm)));
  AddComputed(ident.c_str(), Along(from, CourseOf(in, from), nm), in, walk, points);
  KeepAltitude(in.leg, walk);
}

// Where the course from `from` meets the next leg's course into its fix; without a next course,
// abeam the next fix; at least the shortest computed leg on.
void AddInterceptPoint(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  const Position from = StartOf(in, walk);
  const double course = CourseOf(in, from) * units::kRadiansPerDegree;
  double nm = kVectorLegNm;
  if (in.next != nullptr && in.next->fix != routes::kNoPoint) {
    const routes::Point fix = in.file.point(in.next->fix);
    const LocalPlane plane(from);
    const auto target = plane.Of(PositionOf(fix));
    const double dx = std::sin(course), dy = std::cos(course);
    const double abeam = target[0] * dx + target[1] * dy;
    nm = abeam;
    if (in.next->courseDeg) {
      const double next =
          TrueCourse(*in.next->courseDeg, PositionOf(fix)) * units::kRadiansPerDegree;
      const double ex = std::sin(next), ey = std::cos(next);
      // from + t (dx, dy) = target + s (ex, ey)
      const double det = dx * -ey - dy * -ex;
      if (std::fabs(det) > 1e-6) {
        const double t = (target[0] * -ey - target[1] * -ex) / det;
        if (t > 0) nm = t;
      }
    }
  }
  nm = std::max(kShortestComputedLegNm, nm);
  AddComputed("(INTC)", Along(from, course * units::kDegreesPerRadian, nm), in, walk, points);
  KeepAltitude(in.leg, walk);
}

void AddVectorPoint(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  const Position from = StartOf(in, walk);
  AddComputed("(VECTOR)", Along(from, CourseOf(in, from), kVectorLegNm), in, walk, points);
}

// The arc from where the walk is to the leg's fix, turning the leg's way with the leg's radius:
// a point at most every kArcStepDeg, then the fix.
void AddArcPoints(const LegInput& in, LegWalk& walk, std::vector<ProcedurePoint>& points) {
  const std::optional<Position> end = FixPosition(in, walk);
  const bool turns = in.leg.flags & (routes::leg_flags::kTurnLeft | routes::leg_flags::kTurnRight);
  if (end && in.leg.arcRadiusNm && turns) {
    const LocalPlane plane(walk.position);
    const auto b = plane.Of(*end);
    const double chord = std::hypot(b[0], b[1]);
    if (chord > 0.01) {
      const double radius = std::max(*in.leg.arcRadiusNm, chord / 2);
      const double rise = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
      const bool right = in.leg.flags & routes::leg_flags::kTurnRight;
      // The centre on the side the aircraft turns to.
      const double side = right ? 1 : -1;
      const double cx = b[0] / 2 + side * rise * (b[1] / chord);
      const double cy = b[1] / 2 + side * rise * (-b[0] / chord);
      const double a0 = std::atan2(-cy, -cx);
      const double a1 = std::atan2(b[1] - cy, b[0] - cx);
      const double tau = 2 * std::numbers::pi;
      double sweep = right ? a0 - a1 : a1 - a0;  // clockwise for a right turn
      sweep = std::fmod(std::fmod(sweep, tau) + tau, tau);
      const int steps = static_cast<int>(std::ceil(sweep * units::kDegreesPerRadian / kArcStepDeg));
      for (int k = 1; k < steps; ++k) {
        const double a = a0 + (right ? -1 : 1) * sweep * k / steps;
        ProcedurePoint point;
        point.ident.Set("(ARC)");
        point.position = plane.At(cx + radius * std::cos(a), cy + radius * std::sin(a));
        Push(points, point);
      }
    }
  }
  AddFix(in, walk, points);
}

using Builder = void (*)(const LegInput&, LegWalk&, std::vector<ProcedurePoint>&);

// In the order of LegBecomes.
constexpr std::array<Builder, 8> kBuilders = {
    AddNothing,        AddFix,         AddAltitudePoint, AddDistancePoint,
    AddInterceptPoint, AddVectorPoint, AddArcPoints,     AddFix,
};

}  // namespace

const PathTerminatorMapping& MappingOf(routes::PathTerminator path) {
  const auto index = static_cast<std::size_t>(path);
  return kMappings[index < kMappings.size() ? index : 0];
}

void AppendLegPoints(const routes::RouteFile& file, const routes::Transition& transition,
                     LegWalk& walk, std::vector<ProcedurePoint>& points) {
  for (std::uint32_t i = 0; i < transition.legCount; ++i) {
    const routes::Leg leg = file.leg(transition.firstLeg + i);
    std::optional<routes::Leg> next;
    if (i + 1 < transition.legCount) next = file.leg(transition.firstLeg + i + 1);
    const PathTerminatorMapping& mapping = MappingOf(leg.path);
    const LegInput in{file, leg, next ? &*next : nullptr, mapping};
    kBuilders[static_cast<std::size_t>(mapping.becomes)](in, walk, points);
  }
}

}  // namespace corvela

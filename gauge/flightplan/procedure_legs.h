// The legs of a procedure as waypoints of the GPS module's flight plan, which knows only points:
// fixes become waypoints, legs that end at an altitude, a distance, an intercept or a manual
// termination become computed points named as the aircraft names them ("(932)", "(INTC)"), arcs
// become points along the arc, and runway legs end at the threshold the airport data give.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "core/records.h"
#include "flightplan/route_annotations.h"
#include "navdata/routes/route_file.h"

namespace corvela {

// One point to go into the flight plan, with the constraints of the leg that ends there.
struct ProcedurePoint {
  FixedText<12> ident;
  FixedText<4> region;
  // A fix of the simulator's database goes in by its key; everything else (unlisted fixes,
  // runway thresholds, computed points) by its position, as kUnlisted.
  routes::PointKind kind = routes::PointKind::kUnlisted;
  Position position;
  RouteAnnotation note;  // the constraints; ident and position are filled at insertion
};

// What computed points are placed from: the point the legs start at and the altitude there.
struct LegWalk {
  Position position;
  double altitudeFt = 0;
  // Runway legs end at this airport's thresholds; a departure leaves runway legs out (the
  // aircraft starts there).
  const AirportRecord* airport = nullptr;
  bool departure = false;
};

// What a path terminator becomes in the flight plan.
enum class LegBecomes : std::uint8_t {
  kNothing,         // no leg
  kFix,             // the leg's fix (a runway: its threshold)
  kAltitudePoint,   // "(932)" where a standard climb from the start reaches the altitude
  kDistancePoint,   // "(D8)" the leg's distance along its course
  kInterceptPoint,  // "(INTC)" where the course meets the next leg's
  kVectorPoint,     // "(VECTOR)" a little way along the heading: the pilot is vectored on
  kArcPoints,       // points along the arc, then the arc's end fix
  kHoldFix,         // the fix the hold is flown at
};

struct PathTerminatorMapping {
  routes::PathTerminator path;
  const char* name;  // "CA"
  LegBecomes becomes;
  bool fromFix;  // the computed point is placed from the leg's fix, not from the start
};

// The table, one row per path terminator in the file's order.
const PathTerminatorMapping& MappingOf(routes::PathTerminator path);

// Standard climb for placing the altitude points, and the other placements' distances (NM).
inline constexpr double kClimbFtPerNm = 500;
inline constexpr double kShortestComputedLegNm = 1;
inline constexpr double kVectorLegNm = 5;
inline constexpr double kNmPerMinute = 3;  // a leg given in minutes, at about 180 kt
inline constexpr double kArcStepDeg = 30;  // at most this much turn between two arc points

// Appends the points of the legs of `transition`, merging a fix that repeats the last point
// (where a transition joins its procedure) into one.
void AppendLegPoints(const routes::RouteFile& file, const routes::Transition& transition,
                     LegWalk& walk, std::vector<ProcedurePoint>& points);

}  // namespace corvela

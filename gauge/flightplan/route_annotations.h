// What the FMC adds to the GPS module's flight plan: the airway that leads to a waypoint it
// inserted from an airway or procedure, and the waypoint's altitude and speed constraints. The
// GPS module keeps neither for inserted waypoints, so the FMC remembers them by the waypoint's
// ident and position and lays them over the route cache at each refresh.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "core/records.h"
#include "flightplan/procedure_state.h"
#include "navdata/routes/route_file.h"

namespace corvela {

class FMC;

struct RouteAnnotation {
  FixedText<16> ident;
  Position position;
  FixedText<20> airway;  // of the leg that ends here; empty when none
  routes::Constraint altitudeKind = routes::Constraint::kNone;
  std::int32_t altitude1Ft = 0;  // at, at or above, at or below; the lower when between
  std::int32_t altitude2Ft = 0;  // the upper when between
  routes::Constraint speedKind = routes::Constraint::kNone;
  std::int32_t speedKt = 0;
  // Which of the route's waypoints at this place the note is for, counted from the start: a
  // procedure may pass one fix twice with other constraints (in to a procedure turn, then in
  // on the final).
  std::uint32_t occurrence = 0;
};

// The altitude and speed constraints of one note copied onto another.
void CopyConstraints(const RouteAnnotation& from, RouteAnnotation& to);

class RouteAnnotations {
 public:
  // A later note on the same waypoint replaces the earlier one.
  void Add(const RouteAnnotation& note);
  // The note of a waypoint just inserted as its place's `note.occurrence`-th: the notes of the
  // waypoints of that place after it move one on.
  void AddInserted(const RouteAnnotation& note);
  // Forgets the note of the place's `occurrence`-th waypoint, just deleted: the notes of the
  // waypoints of that place after it move one back, so that none takes over its constraints.
  void ForgetDeleted(std::string_view ident, Position position, std::uint32_t occurrence);
  // The note of a waypoint of the route cache; null when it has none. With the route, the note
  // of that one of the waypoints at its place.
  const RouteAnnotation* Find(const RouteWaypoint& waypoint) const;
  const RouteAnnotation* Find(const RouteWaypoint* waypoints, std::uint32_t index) const;
  // Fills the airways the GPS module left empty, and forgets notes of waypoints no longer in
  // the route.
  void ApplyTo(RouteWaypoint* waypoints, std::uint32_t count);
  // Forgets every note and every procedure choice: a new route.
  void Clear() {
    notes_.clear();
    procedures = ProcedureState{};
  }
  // Forgets the notes of the waypoints a replaced procedure had inserted, and the constraints it
  // gave the route's own waypoints it met.
  void Forget(const std::vector<InsertedProcedureWaypoint>& waypoints);
  // Gives a waypoint the constraints of `constraints`, keeping its airway.
  void SetConstraints(std::string_view ident, Position position,
                      const RouteAnnotation& constraints);
  std::size_t size() const { return notes_.size(); }

  // The procedures chosen for the route and the waypoints they inserted.
  ProcedureState procedures;

 private:
  void ForgetProceduresGoneFrom(const RouteWaypoint* waypoints, std::uint32_t count);

  std::vector<RouteAnnotation> notes_;
};

// The FMC's annotations, made at first use.
RouteAnnotations& AnnotationsOf(FMC& fmc);

}  // namespace corvela

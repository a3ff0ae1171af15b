#include "flightplan/route_annotations.h"

#include <algorithm>
#include <cmath>

#include "core/fmc.h"

namespace corvela {

namespace {

// The GPS module gives back the position it was given, give or take its own rounding.
constexpr double kSamePlaceDeg = 1e-4;

bool SamePlace(const RouteAnnotation& note, std::string_view ident, Position position) {
  return note.ident == ident &&
         std::fabs(note.position.latitude - position.latitude) < kSamePlaceDeg &&
         std::fabs(note.position.longitude - position.longitude) < kSamePlaceDeg;
}

}  // namespace

void RouteAnnotations::Add(const RouteAnnotation& note) {
  auto same = std::find_if(notes_.begin(), notes_.end(), [&](const RouteAnnotation& other) {
    return SamePlace(other, note.ident.view(), note.position);
  });
  if (same != notes_.end()) {
    *same = note;
  } else {
    notes_.push_back(note);
  }
}

void RouteAnnotations::Forget(const std::vector<InsertedProcedureWaypoint>& waypoints) {
  const auto listed = [&](const RouteAnnotation& note, bool inserted) {
    return std::any_of(waypoints.begin(), waypoints.end(), [&](const auto& waypoint) {
      return waypoint.inserted == inserted &&
             SamePlace(note, waypoint.ident.view(), waypoint.position);
    });
  };
  std::erase_if(notes_, [&](const RouteAnnotation& note) { return listed(note, true); });
  // A route waypoint a procedure met keeps its airway.
  for (RouteAnnotation& note : notes_) {
    if (listed(note, false)) CopyConstraints(RouteAnnotation{}, note);
  }
}

void RouteAnnotations::SetConstraints(std::string_view ident, Position position,
                                      const RouteAnnotation& constraints) {
  for (RouteAnnotation& note : notes_) {
    if (SamePlace(note, ident, position)) {
      CopyConstraints(constraints, note);
      return;
    }
  }
  RouteAnnotation note;
  note.ident.Set(ident);
  note.position = position;
  CopyConstraints(constraints, note);
  notes_.push_back(note);
}

void CopyConstraints(const RouteAnnotation& from, RouteAnnotation& to) {
  to.altitudeKind = from.altitudeKind;
  to.altitude1Ft = from.altitude1Ft;
  to.altitude2Ft = from.altitude2Ft;
  to.speedKind = from.speedKind;
  to.speedKt = from.speedKt;
}

const RouteAnnotation* RouteAnnotations::Find(const RouteWaypoint& waypoint) const {
  const Position position{waypoint.latitude, waypoint.longitude};
  for (const RouteAnnotation& note : notes_) {
    if (SamePlace(note, waypoint.ident.view(), position)) return &note;
  }
  return nullptr;
}

void RouteAnnotations::ApplyTo(RouteWaypoint* waypoints, std::uint32_t count) {
  std::vector<bool> used(notes_.size(), false);
  for (std::uint32_t i = 0; i < count; ++i) {
    RouteWaypoint& waypoint = waypoints[i];
    const Position position{waypoint.latitude, waypoint.longitude};
    for (std::size_t n = 0; n < notes_.size(); ++n) {
      if (!SamePlace(notes_[n], waypoint.ident.view(), position)) continue;
      used[n] = true;
      // The first waypoint has no leg into it.
      if (i > 0 && waypoint.airway.Empty()) waypoint.airway.Set(notes_[n].airway.view());
      break;
    }
  }
  std::size_t kept = 0;
  for (std::size_t n = 0; n < notes_.size(); ++n) {
    if (used[n]) notes_[kept++] = notes_[n];
  }
  notes_.resize(kept);
  ForgetProceduresGoneFrom(waypoints, count);
}

// A plan loaded or built anew holds none of what the FMC inserted: the choices that made those
// waypoints are no longer the route's.
void RouteAnnotations::ForgetProceduresGoneFrom(const RouteWaypoint* waypoints,
                                                std::uint32_t count) {
  const auto anyInRoute = [&](const std::vector<InsertedProcedureWaypoint>& inserted) {
    for (const InsertedProcedureWaypoint& w : inserted) {
      for (std::uint32_t i = 0; i < count; ++i) {
        const RouteAnnotation probe{w.ident, w.position};
        if (SamePlace(probe, waypoints[i].ident.view(),
                      {waypoints[i].latitude, waypoints[i].longitude})) {
          return true;
        }
      }
    }
    return false;
  };
  const auto forgetSide = [&](std::vector<InsertedProcedureWaypoint>& inserted,
                              std::initializer_list<ProcedureSlot> slots) {
    if (inserted.empty() || anyInRoute(inserted)) return;
    inserted.clear();
    for (ProcedureSlot slot : slots) procedures[slot] = ChosenProcedure{};
  };
  forgetSide(procedures.departureWaypoints, {ProcedureSlot::kSid, ProcedureSlot::kSidTransition});
  forgetSide(procedures.arrivalWaypoints,
             {ProcedureSlot::kStar, ProcedureSlot::kStarTransition, ProcedureSlot::kApproach,
              ProcedureSlot::kApproachTransition});
}

RouteAnnotations& AnnotationsOf(FMC& fmc) {
  if (!fmc.routeAnnotations) fmc.routeAnnotations = std::make_shared<RouteAnnotations>();
  return *fmc.routeAnnotations;
}

}  // namespace corvela

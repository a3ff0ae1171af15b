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

bool SamePlace(const RouteWaypoint& a, const RouteWaypoint& b) {
  return a.ident == b.ident.view() && std::fabs(a.latitude - b.latitude) < kSamePlaceDeg &&
         std::fabs(a.longitude - b.longitude) < kSamePlaceDeg;
}

// How many waypoints before `index` lie at the place of the one at `index`.
std::uint32_t OccurrenceOf(const RouteWaypoint* waypoints, std::uint32_t index) {
  std::uint32_t earlier = 0;
  for (std::uint32_t i = 0; i < index; ++i) earlier += SamePlace(waypoints[i], waypoints[index]);
  return earlier;
}

}  // namespace

void RouteAnnotations::Add(const RouteAnnotation& note) {
  auto same = std::find_if(notes_.begin(), notes_.end(), [&](const RouteAnnotation& other) {
    return SamePlace(other, note.ident.view(), note.position) &&
           other.occurrence == note.occurrence;
  });
  if (same != notes_.end()) {
    *same = note;
  } else {
    notes_.push_back(note);
  }
}

void RouteAnnotations::AddInserted(const RouteAnnotation& note) {
  for (RouteAnnotation& other : notes_) {
    if (SamePlace(other, note.ident.view(), note.position) && other.occurrence >= note.occurrence) {
      ++other.occurrence;
    }
  }
  notes_.push_back(note);
}

void RouteAnnotations::ForgetDeleted(std::string_view ident, Position position,
                                     std::uint32_t occurrence) {
  std::erase_if(notes_, [&](const RouteAnnotation& note) {
    return SamePlace(note, ident, position) && note.occurrence == occurrence;
  });
  for (RouteAnnotation& note : notes_) {
    if (SamePlace(note, ident, position) && note.occurrence > occurrence) --note.occurrence;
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

const RouteAnnotation* RouteAnnotations::Find(const RouteWaypoint* waypoints,
                                              std::uint32_t index) const {
  const RouteWaypoint& waypoint = waypoints[index];
  const Position position{waypoint.latitude, waypoint.longitude};
  const std::uint32_t occurrence = OccurrenceOf(waypoints, index);
  for (const RouteAnnotation& note : notes_) {
    if (SamePlace(note, waypoint.ident.view(), position) && note.occurrence == occurrence) {
      return &note;
    }
  }
  // A note made without counting the place's waypoints (an airway's exit) is its first one's.
  return Find(waypoint);
}

void RouteAnnotations::ApplyTo(RouteWaypoint* waypoints, std::uint32_t count) {
  std::vector<bool> used(notes_.size(), false);
  for (std::uint32_t i = 0; i < count; ++i) {
    RouteWaypoint& waypoint = waypoints[i];
    const RouteAnnotation* note = Find(waypoints, i);
    if (note == nullptr) continue;
    used[static_cast<std::size_t>(note - notes_.data())] = true;
    // The first waypoint has no leg into it.
    if (i > 0 && waypoint.airway.Empty()) waypoint.airway.Set(note->airway.view());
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
                              const FixedText<8>& airport, std::uint32_t end,
                              std::initializer_list<ProcedureSlot> slots) {
    const bool otherAirport =
        count > 0 && !airport.Empty() && !(waypoints[end].ident == airport.view());
    const bool gone = !inserted.empty() && !anyInRoute(inserted);
    if (!otherAirport && !gone) return;
    inserted.clear();
    for (ProcedureSlot slot : slots) procedures[slot] = ChosenProcedure{};
  };
  forgetSide(procedures.departureWaypoints, procedures.departureAirport, 0,
             {ProcedureSlot::kSid, ProcedureSlot::kSidTransition});
  forgetSide(procedures.arrivalWaypoints, procedures.arrivalAirport, count > 0 ? count - 1 : 0,
             {ProcedureSlot::kStar, ProcedureSlot::kStarTransition, ProcedureSlot::kApproach,
              ProcedureSlot::kApproachTransition});
}

RouteAnnotations& AnnotationsOf(FMC& fmc) {
  if (!fmc.routeAnnotations) fmc.routeAnnotations = std::make_shared<RouteAnnotations>();
  return *fmc.routeAnnotations;
}

}  // namespace corvela

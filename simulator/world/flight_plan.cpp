#include "world/flight_plan.h"

#include <algorithm>

namespace corvela::sim {

namespace {

// A plan of one waypoint flies to it; a longer one starts on the leg from the first.
std::size_t FirstActiveIndex(std::size_t size) {
  return size > 1 ? 1 : 0;
}

}  // namespace

bool operator==(const PlanWaypoint& a, const PlanWaypoint& b) {
  return a.icaoKey == b.icaoKey && a.ident == b.ident &&
         a.position.latitudeDeg == b.position.latitudeDeg &&
         a.position.longitudeDeg == b.position.longitudeDeg &&
         a.altitudeMetres == b.altitudeMetres && a.type == b.type && a.airway == b.airway;
}

void FlightPlan::Insert(std::size_t index, PlanWaypoint waypoint) {
  const bool wasEmpty = waypoints_.empty();
  index = std::min(index, waypoints_.size());
  waypoints_.insert(waypoints_.begin() + static_cast<std::ptrdiff_t>(index), std::move(waypoint));
  if (!wasEmpty && index <= activeIndex_) ++activeIndex_;
  Changed();
}

void FlightPlan::Remove(std::size_t index) {
  if (index >= waypoints_.size()) return;
  waypoints_.erase(waypoints_.begin() + static_cast<std::ptrdiff_t>(index));
  // The waypoint after a removed active one becomes active.
  if (index < activeIndex_) --activeIndex_;
  SetActiveIndex(activeIndex_);
  Changed();
}

void FlightPlan::ReplaceByDirect(PlanWaypoint from, PlanWaypoint to) {
  waypoints_.clear();
  waypoints_.push_back(std::move(from));
  waypoints_.push_back(std::move(to));
  activeIndex_ = 1;
  Changed();
}

void FlightPlan::Load(PlanContents contents) {
  waypoints_ = std::move(contents.waypoints);
  description_ = std::move(contents.description);
  cruisingAltitudeMetres_ = contents.cruisingAltitudeMetres;
  activeIndex_ = FirstActiveIndex(waypoints_.size());
  activeWaypointLocked_ = false;
  Changed();
}

void FlightPlan::Clear() {
  Load({});
}

void FlightPlan::SetActiveIndex(std::size_t index) {
  activeIndex_ = waypoints_.empty() ? 0 : std::min(index, waypoints_.size() - 1);
}

}  // namespace corvela::sim

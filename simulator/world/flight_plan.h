// The GPS module's active flight plan: waypoints with ICAO key, ident, position, altitude,
// type and the airway of the leg that ends at them; the active waypoint (the one flown to),
// its lock flag, the cruising altitude and the description. Editing keeps the active waypoint
// on the same waypoint where it still exists. The plan is active while it has waypoints.
//
//   FlightPlan plan;
//   plan.Insert(0, ksea);  plan.Insert(1, klax);   // KSEA, KLAX; active waypoint 1
//   plan.Insert(1, sea);                          // KSEA, SEA, KLAX; KLAX stays active (2)
//   plan.Remove(0);                               // SEA, KLAX; active 1
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "navdb/records.h"

namespace corvela::sim {

// The numbers the GPS module reads out as a waypoint's type.
enum class WaypointType : int { kAirport = 1, kIntersection = 2, kVor = 3, kNdb = 4, kUser = 5 };

struct PlanWaypoint {
  std::string icaoKey;
  std::string ident;
  navdb::Position position;
  double altitudeMetres = 0;
  WaypointType type = WaypointType::kUser;
  std::string airway;  // of the leg that ends here; empty for the first waypoint
};

bool operator==(const PlanWaypoint& a, const PlanWaypoint& b);

// What a flight-plan file or a planner hands over as a whole plan.
struct PlanContents {
  std::vector<PlanWaypoint> waypoints;
  std::string description;
  double cruisingAltitudeMetres = 0;
};

class FlightPlan {
 public:
  const std::vector<PlanWaypoint>& waypoints() const { return waypoints_; }
  std::size_t size() const { return waypoints_.size(); }
  bool IsActive() const { return !waypoints_.empty(); }

  // An index past the end appends.
  void Insert(std::size_t index, PlanWaypoint waypoint);
  // An index past the end changes nothing.
  void Remove(std::size_t index);
  // From `from` direct to `to`: two waypoints, `to` active. Description and altitude stay.
  void ReplaceByDirect(PlanWaypoint from, PlanWaypoint to);
  // A loaded plan: flown from its first waypoint, so the second one is active.
  void Load(PlanContents contents);
  void Clear();

  std::size_t activeIndex() const { return activeIndex_; }
  // Kept inside the plan: past the end selects the last waypoint.
  void SetActiveIndex(std::size_t index);
  bool activeWaypointLocked() const { return activeWaypointLocked_; }
  void SetActiveWaypointLocked(bool locked) { activeWaypointLocked_ = locked; }

  double cruisingAltitudeMetres() const { return cruisingAltitudeMetres_; }
  void SetCruisingAltitudeMetres(double metres) { cruisingAltitudeMetres_ = metres; }
  const std::string& description() const { return description_; }
  void SetDescription(std::string description) { description_ = std::move(description); }

  // Changes whenever the waypoints do, so derived leg data can be kept until then.
  std::uint64_t revision() const { return revision_; }

 private:
  void Changed() { ++revision_; }

  std::vector<PlanWaypoint> waypoints_;
  std::size_t activeIndex_ = 0;
  bool activeWaypointLocked_ = false;
  double cruisingAltitudeMetres_ = 0;
  std::string description_;
  std::uint64_t revision_ = 0;
};

}  // namespace corvela::sim

#include "world/plan_waypoints.h"

#include <array>

namespace corvela::sim {

namespace {

struct KindRow {
  navdb::FacilityKind kind;
  WaypointType type;
};

constexpr std::array kKindTypes = {
    KindRow{navdb::FacilityKind::Airport, WaypointType::kAirport},
    KindRow{navdb::FacilityKind::Vor, WaypointType::kVor},
    KindRow{navdb::FacilityKind::Ndb, WaypointType::kNdb},
    KindRow{navdb::FacilityKind::Waypoint, WaypointType::kIntersection},
};

WaypointType TypeOfKind(navdb::FacilityKind kind) {
  for (const KindRow& row : kKindTypes) {
    if (row.kind == kind) return row.type;
  }
  return WaypointType::kIntersection;
}

double ElevationMetres(const navdb::NavDatabase& database, const navdb::IndexedFacility& facility) {
  switch (facility.kind) {
    case navdb::FacilityKind::Airport:
      return database.airports()[facility.index].elevationMetres;
    case navdb::FacilityKind::Vor:
      return database.vors()[facility.index].elevationMetres;
    case navdb::FacilityKind::Ndb:
      return database.ndbs()[facility.index].elevationMetres;
    case navdb::FacilityKind::Waypoint:
      return 0;
  }
  return 0;
}

constexpr char kUserKeyLetter = 'U';

}  // namespace

PlanWaypoint WaypointOfFacility(const navdb::NavDatabase& database,
                                const navdb::IndexedFacility& facility) {
  PlanWaypoint waypoint;
  waypoint.icaoKey = std::string(facility.icaoKey());
  waypoint.ident = std::string(facility.ident());
  waypoint.position = database.PositionOf(facility);
  waypoint.altitudeMetres = ElevationMetres(database, facility);
  waypoint.type = TypeOfKind(facility.kind);
  return waypoint;
}

std::optional<PlanWaypoint> WaypointOfKey(const navdb::NavDatabase* database,
                                          std::string_view icaoKey) {
  if (database == nullptr) return std::nullopt;
  const std::optional<navdb::IndexedFacility> found = database->FindKey(icaoKey);
  if (!found) return std::nullopt;
  return WaypointOfFacility(*database, *found);
}

PlanWaypoint UserWaypoint(std::string ident, navdb::Position position, double altitudeMetres) {
  PlanWaypoint waypoint;
  waypoint.icaoKey = std::string(1, kUserKeyLetter) + std::string(6, ' ') + ident;
  if (waypoint.icaoKey.size() < navdb::kIcaoKeyLength)
    waypoint.icaoKey.resize(navdb::kIcaoKeyLength, ' ');
  waypoint.ident = std::move(ident);
  waypoint.position = position;
  waypoint.altitudeMetres = altitudeMetres;
  waypoint.type = WaypointType::kUser;
  return waypoint;
}

}  // namespace corvela::sim

// Flight-plan waypoints made from the navigation database, by ICAO key, or at a position as
// user waypoints.
//
//   std::optional<PlanWaypoint> sea = WaypointOfKey(database, "VK1    SEA  ");  // type VOR
//   PlanWaypoint wpt = UserWaypoint("WPT-01", {47.44, -122.31});  // key "U      WPT-01"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navdb/navdb.h"
#include "world/flight_plan.h"

namespace corvela::sim {

// The facility's ident, position, elevation and type; nullopt for a key the database does not
// hold, or when there is no database.
std::optional<PlanWaypoint> WaypointOfKey(const navdb::NavDatabase* database,
                                          std::string_view icaoKey);
PlanWaypoint WaypointOfFacility(const navdb::NavDatabase& database,
                                const navdb::IndexedFacility& facility);

// User waypoints have no facility: their key is "U", six blanks and the whole ident.
PlanWaypoint UserWaypoint(std::string ident, navdb::Position position, double altitudeMetres = 0);

}  // namespace corvela::sim

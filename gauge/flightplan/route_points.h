// Points of the module's route file (airway fixes, procedure fixes) inserted into the GPS
// module's flight plan, each remembered with its airway and constraints.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "flightplan/route_annotations.h"
#include "navdata/routes/route_file.h"

namespace corvela {

class FMC;

struct PointToInsert {
  routes::Point point;
  RouteAnnotation note;  // its ident and position are those the GPS module gives back
};

// Inserts the points one after the other from waypoint `index` on, keeping the active waypoint,
// each by its ICAO key (by its position when the simulator's database lacks it), and notes what
// the GPS module made of each. Returns how many it inserted.
std::uint32_t InsertRoutePoints(FMC& fmc, std::uint32_t index,
                                const std::vector<PointToInsert>& points);

// Deletes route waypoint `index` from the GPS module's plan and forgets its note.
void DeleteRouteWaypoint(FMC& fmc, std::uint32_t index);

// The GPS module's ICAO key of a route file point: "WK1    BOBKY", "VK1    SEA  ".
FixedText<20> IcaoKeyOf(const routes::Point& point);

// Whether the point can become a waypoint: runway thresholds and unnamed points cannot.
bool IsInsertable(const routes::Point& point);

}  // namespace corvela

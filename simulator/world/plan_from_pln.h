// A flight-plan file made into the GPS module's plan: each waypoint's ICAO key is built from
// the file's type letter, region and ident as the module's keys are (airports "A", six blanks
// and the ident); a facility the database knows gives its own data, any other waypoint keeps
// the file's ident and position (a user waypoint when the file says User, else an
// intersection).
//
//   PlanContents plan = PlanFromPln(ReadPlnFile(path), database);
//   gps.flightPlan().Load(std::move(plan));
#pragma once

#include "navdb/navdb.h"
#include "world/flight_plan.h"
#include "world/pln_file.h"

namespace corvela::sim {

// `database` may be null: then every waypoint keeps the file's data.
PlanContents PlanFromPln(const PlnDocument& document, const navdb::NavDatabase* database);

}  // namespace corvela::sim

// The script commands on the stand-in's flight log:
//
//   log FILE                               the flight log as JSON lines, one per entry
//   expect constraints met [FILE.pln]      every constrained waypoint of the plan the FMC
//                                          exported (FILE, else the newest in the documents
//                                          folder's "Flight Simulator X Files") met its constraint,
//                                          whose kind the procedures of the route file give (else
//                                          at or above before the descent began, at or below
//                                          after); prints one JSON line per waypoint
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "session.h"

namespace corvela::sim {

// False when the words are not a flight log command; a malformed one throws
// std::invalid_argument, an unmet check FlightCheckFailed (flight_commands.h).
bool RunFlightLogCommand(Session& session, const std::vector<std::string>& words,
                         std::ostream& out);

// One entry of the log as its JSON line.
std::string FlightLogLine(const FlightLogEntry& entry);

}  // namespace corvela::sim

// The script commands that fly the aircraft, apart from the script runner so the two grow
// without stepping on each other:
//
//   autopilot on|off                       on the ground, on lines up and starts the roll
//   fly until arrival [within S]           runs frames until the aircraft stops on the runway
//   fly until waypoint N [within S]        ... until waypoint N (or a later one) is active
//   fly until remaining NM [within S]      ... until at most NM remain to the end of the plan
//   rate N                                 the simulation rate, 1 to 128
//   aircraft                               one JSON line: where the aircraft is and how it flies
//   log FILE, expect constraints met       the flight log (frontends/flight_log_commands.h)
//
// S is in simulator seconds (default 43200); when it passes first the script fails (exit 1).
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "session.h"

namespace corvela::sim {

// A `fly until` whose time limit passed first.
class FlightLimitPassed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A check on the flight that does not hold (exit 1, as a failed `expect`).
class FlightCheckFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// False when the words are not a flight command. A malformed one throws std::invalid_argument.
// `openFirstWindow` opens the script's first window before frames run.
bool RunFlightCommand(Session& session, const std::vector<std::string>& words, std::ostream& out,
                      const std::function<void()>& openFirstWindow);

// The line `aircraft` prints.
std::string AircraftJson(Session& session);

}  // namespace corvela::sim

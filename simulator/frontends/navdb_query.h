// `corvela-sim navdb query IDENT [--kinds AVNW]`: every facility of an ident in the navigation
// data, with its key, position and frequency, and an airport's runways and frequencies.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "navdb/navdb.h"
#include "world/clock.h"

namespace corvela::sim {

struct NavdbQuery {
  std::string ident;
  std::string kinds = "AVNW";
  std::chrono::year_month_day date = kDefaultSimulatorDate;  // of the magnetic values
};

inline constexpr int kNavdbQueryPrinted = 0;
inline constexpr int kNavdbQueryBadKinds = 2;

// Prints the facilities, or a line saying there are none; kinds other than A, V, N and W are
// refused with a message.
int RunNavdbQuery(const navdb::NavDatabase& database, const NavdbQuery& query, std::ostream& out,
                  std::ostream& errors);

}  // namespace corvela::sim

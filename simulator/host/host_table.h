// The entries of the gauge API table, each forwarding to the current stand-in host.
#pragma once

#include "sim/sim_host.h"

namespace corvela::sim {

void FillHostTable(corvela::SimHost& table);

}  // namespace corvela::sim

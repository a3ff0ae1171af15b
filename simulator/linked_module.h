// The gauge module linked into this program (test programs link it; corvela-sim loads the file).
#pragma once

#include "host/gauge_module.h"

namespace corvela::sim {

GaugeModule LinkedModule();

}  // namespace corvela::sim

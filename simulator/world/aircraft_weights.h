// What the aircraft weighs, as the simulator's weight variables report it, in pounds. The
// defaults are those of a loaded 737-800; scripts set others with `weights`.
#pragma once

namespace corvela::sim {

struct AircraftWeights {
  double totalPounds = 150000;
  double fuelPounds = 30000;
};

}  // namespace corvela::sim

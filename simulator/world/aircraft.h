// The simulated aircraft: where it is and whether it stands on the ground.
#pragma once

namespace corvela::sim {

struct Aircraft {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  double altitudeFeet = 0;
  bool onGround = true;
};

}  // namespace corvela::sim

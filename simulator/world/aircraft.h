// The simulated aircraft: a kinematic airliner, not a flight model. Where it is, where it
// points, how fast it goes and climbs, whether it stands on the ground, and what it weighs.
// There is no wind, so the true heading is also the track and the ground speed the true
// airspeed.
#pragma once

namespace corvela::sim {

inline constexpr double kZeroFuelWeightLb = 120000;
inline constexpr double kInitialFuelLb = 30000;

struct Aircraft {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  double altitudeFeet = 0;
  bool onGround = true;
  double trueHeadingDeg = 0;
  double groundSpeedKt = 0;
  double verticalSpeedFpm = 0;
  double zeroFuelWeightLb = kZeroFuelWeightLb;
  double fuelWeightLb = kInitialFuelLb;

  double totalWeightLb() const { return zeroFuelWeightLb + fuelWeightLb; }
};

}  // namespace corvela::sim

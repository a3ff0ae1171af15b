// The phases of a flight the autopilot flies, from the runway to the stop.
#pragma once

#include <string_view>

namespace corvela::sim {

enum class FlightPhase {
  kParked,   // on the ground, nothing flown yet
  kLineUp,   // on the departure runway, about to roll
  kTakeoff,  // the take-off roll
  kClimb,
  kCruise,
  kDescent,   // from the top of descent on the 3° path
  kApproach,  // on final, slowing to the approach speed
  kLanding,   // touched down, braking on the runway
  kArrived,   // stopped: the flight is over
};

// "parked", "lineup", "takeoff", "climb", "cruise", "descent", "approach", "landing", "arrived".
std::string_view PhaseName(FlightPhase phase);

}  // namespace corvela::sim

// What the FMC remembers of the procedures it put into the route: the choice in each slot and
// the waypoints it inserted for each side of the route, so that a new choice takes out exactly
// what the last one put in.
#pragma once

#include <cstdint>
#include <vector>

#include "base/fixed_text.h"
#include "core/records.h"

namespace corvela {

// The slots of the route a procedure goes into.
enum class ProcedureSlot : std::uint8_t {
  kSid,
  kSidTransition,
  kStar,
  kStarTransition,
  kApproach,
  kApproachTransition,
};
inline constexpr int kProcedureSlotCount = 6;

// The choice in a slot: the procedure (or transition) index in the route file, and its name as
// listed.
struct ChosenProcedure {
  bool chosen = false;
  std::uint32_t index = 0;
  FixedText<12> name;
};

// A waypoint the FMC inserted for a procedure, as the GPS module gave it back; or a route
// waypoint that a procedure met, which keeps the procedure's constraints while it is chosen
// (`inserted` false: it stays when the procedure goes).
struct InsertedProcedureWaypoint {
  FixedText<16> ident;
  Position position;
  bool inserted = true;
};

struct ProcedureState {
  ChosenProcedure slots[kProcedureSlotCount];
  std::vector<InsertedProcedureWaypoint> departureWaypoints;  // after the origin
  std::vector<InsertedProcedureWaypoint> arrivalWaypoints;    // before the destination

  ChosenProcedure& operator[](ProcedureSlot slot) { return slots[static_cast<int>(slot)]; }
};

}  // namespace corvela

// The two columns of DEPARTURES and ARRIVALS as lists: what each row shows, the label above it,
// and what its key does. DEPARTURES: the SIDs (then the chosen SID's transitions) and the
// runways; ARRIVALS: the STARs (then the chosen STAR's transitions) and the approaches, the
// chosen approach's transitions under it, then the runways without an approach.
#pragma once

#include <cstdint>
#include <vector>

#include "base/fixed_text.h"

namespace corvela {

class FMC;

struct DepArrEntry {
  const char* label = nullptr;  // drawn above the row; null for none
  FixedText<24> text;
  // What the row's key does; null for nothing.
  void (*act)(FMC& fmc, const DepArrEntry& entry) = nullptr;
  std::uint32_t index = 0;  // the procedure, transition or runway end the key chooses
};

struct DepArrColumns {
  std::vector<DepArrEntry> left;
  std::vector<DepArrEntry> right;
};

// The columns for lookedUpAirport. The keys choose only when it is the route's departure
// (DEPARTURES) or arrival (ARRIVALS) airport.
DepArrColumns DepartureColumns(FMC& fmc);
DepArrColumns ArrivalColumns(FMC& fmc);

}  // namespace corvela

// The record a moving-map gauge of the aircraft registers as shared data for the other gauges:
// among its own state, the display mode (plan mode shows the route centred on one waypoint) and
// the index of that centre waypoint in the route. The FMC reads and writes only those two
// words, at fixed byte offsets; the rest belongs to the map gauge.
//
//   MapDisplay map;
//   host.PublishSharedData(kMapSharedDataName, &map);
//   map.mode = kMapPlanMode;   // the FMC's route page now moves map.centreWaypoint
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvela::sim {

inline constexpr const char* kMapSharedDataName = "KLUV_SHARED_DATA";

inline constexpr std::int32_t kMapPlanMode = 2;

struct MapDisplay {
  std::byte ownStateBeforeMode[52]{};
  std::int32_t mode = 0;
  std::byte ownStateBeforeCentre[28]{};
  std::int32_t centreWaypoint = 0;
};

static_assert(offsetof(MapDisplay, mode) == 52);
static_assert(offsetof(MapDisplay, centreWaypoint) == 84);

}  // namespace corvela::sim

// The record a moving-map gauge of the aircraft registers as shared data for the other gauges:
// among its own state, the display mode (plan mode shows the route centred on one waypoint) and
// the index of that centre waypoint in the route. The FMC reads and writes only those two
// words, at fixed byte offsets, and publishes in the words after them where the route's top of
// climb and top of descent lie (a flag word, then each point's latitude and longitude in
// degrees as 32-bit floats); the rest belongs to the map gauge.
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
// The flag word's bits: which points are published.
inline constexpr std::int32_t kMapTopOfClimbShown = 1;
inline constexpr std::int32_t kMapTopOfDescentShown = 2;

struct MapDisplay {
  std::byte ownStateBeforeMode[52]{};
  std::int32_t mode = 0;
  std::byte ownStateBeforeCentre[28]{};
  std::int32_t centreWaypoint = 0;
  std::int32_t verticalPoints = 0;  // kMapTopOfClimbShown | kMapTopOfDescentShown
  float topOfClimbLatitude = 0;
  float topOfClimbLongitude = 0;
  float topOfDescentLatitude = 0;
  float topOfDescentLongitude = 0;
};

static_assert(offsetof(MapDisplay, mode) == 52);
static_assert(offsetof(MapDisplay, centreWaypoint) == 84);
static_assert(offsetof(MapDisplay, verticalPoints) == 88);
static_assert(offsetof(MapDisplay, topOfClimbLatitude) == 92);
static_assert(offsetof(MapDisplay, topOfDescentLatitude) == 100);

}  // namespace corvela::sim

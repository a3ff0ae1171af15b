// The display modes of the stand-in's moving-map gauge, which its mode key cycles: heading up
// around the aircraft, north up around the aircraft, and plan mode (north up, centred on the
// record's centre waypoint, which the FMC's route pages move).
#pragma once

#include <cstdint>
#include <string_view>

#include "world/map_display.h"

namespace corvela::sim {

inline constexpr std::int32_t kMapHeadingUpMode = 0;
inline constexpr std::int32_t kMapNorthUpMode = 1;
static_assert(kMapPlanMode == 2);

// The next mode the key gives; an unknown mode goes back to heading up.
inline std::int32_t NextMapMode(std::int32_t mode) {
  return mode >= kMapHeadingUpMode && mode < kMapPlanMode ? mode + 1 : kMapHeadingUpMode;
}

// "HDG UP", "NORTH UP", "PLAN"; empty for a mode the map does not know.
inline std::string_view MapModeName(std::int32_t mode) {
  if (mode == kMapHeadingUpMode) return "HDG UP";
  if (mode == kMapNorthUpMode) return "NORTH UP";
  if (mode == kMapPlanMode) return "PLAN";
  return "";
}

}  // namespace corvela::sim

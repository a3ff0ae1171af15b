// The record another gauge of the aircraft (its map) registers as "KLUV_SHARED_DATA". The gauge
// life cycle binds it; the route pages read the map's display mode and read and write the
// waypoint it is centred on: two 32-bit words of the record, the rest belongs to that gauge.
// Without the record the map is taken as not in plan mode and the centre as waypoint 0.
#pragma once

#include <cstdint>

namespace corvela {

inline constexpr const char* kSharedDataName = "KLUV_SHARED_DATA";

// The record, or null while no gauge registered it.
void* SharedData();
void SetSharedData(void* record);

// Plan mode: the map shows the route centred on one waypoint.
bool IsMapInPlanMode();
std::int32_t MapCentreWaypoint();
void SetMapCentreWaypoint(std::int32_t index);

}  // namespace corvela

// The record that another gauge of the aircraft, a moving map, registers as shared data
// ("KLUV_SHARED_DATA"). The module reads and writes two of its 32-bit words: the map's display
// mode (2, plan mode: the route centred on one waypoint) and the index of that centre waypoint;
// and it writes the five words after them: which of the top of climb and top of descent it
// shows (bit 0, bit 1) and their latitudes and longitudes (degrees, 32-bit floats, offsets 92 to
// 104). The rest belongs to that gauge. Without the record the map is taken as not in plan mode and
// the centre as waypoint 0.
//
//   BindSharedData();             // at a gauge's first connection; null until a map registers
//   SetMapCentreWaypoint(3);      // the route pages; nothing happens without the record
#pragma once

#include <cstdint>

namespace corvela {

// Binds the record unless it is known already; once found it stays for the life of the module.
void BindSharedData();
// The record, or null when no gauge registered it.
void* SharedData();

bool IsMapInPlanMode();
std::int32_t MapCentreWaypoint();
void SetMapCentreWaypoint(std::int32_t index);

struct MapPoint {
  bool shown = false;
  double latitudeDeg = 0;
  double longitudeDeg = 0;
};
// The route's top of climb and top of descent on the map; nothing happens without the record.
void SetMapVerticalPoints(const MapPoint& topOfClimb, const MapPoint& topOfDescent);

}  // namespace corvela

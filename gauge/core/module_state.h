// Module-wide state that outlives one FMC, each piece kept in the file of its concern. A test
// fixture that reuses a loaded module returns each to its state at load.
#pragma once

namespace corvela {

// Whether the route was active at the previous Boeing update.
void ResetBoeingRouteMemory();
// The number of the next latitude/longitude waypoint.
void ResetLatLonWaypointCounter();
// The simulator's documents folder name, once found.
void ResetDocumentsFolderCache();

}  // namespace corvela

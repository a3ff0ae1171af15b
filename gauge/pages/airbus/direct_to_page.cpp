// DIR TO (page 10): the route from the FROM waypoint, and direct-to entries.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawDirectToPage() {}
void AirbusFMC::OnDirectToPageKey(int) {}

}  // namespace corvela

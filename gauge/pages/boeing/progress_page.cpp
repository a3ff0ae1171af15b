// PROGRESS (page 7): distances and times to the active waypoint and the destination.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawProgressPage() {}
void BoeingFMC::OnProgressPageKey(int) {}

}  // namespace corvela

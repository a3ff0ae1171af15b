// PERF INIT (page 16): weights, cruise altitude and cost index.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawPerfInitPage() {}
void BoeingFMC::OnPerfInitKey(int) {}

}  // namespace corvela

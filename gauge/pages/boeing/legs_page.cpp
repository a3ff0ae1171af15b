// LEGS (page 17): the legs with course and distance, the active leg highlighted.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawLegsPage() {}
void BoeingFMC::OnLegsPageKey(int) {}

}  // namespace corvela

// DEP/ARR INDEX (page 18): the runway lists of the origin, the destination or another airport.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawDepArrIndexPage() {}
void BoeingFMC::OnDepArrIndexPageKey(int) {}

}  // namespace corvela

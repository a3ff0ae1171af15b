// RTE (page 1, the ROUTE key): origin, destination, flight number, then the route list pages.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawRoutePage() {}
void BoeingFMC::OnRoutePageKey(int) {}

}  // namespace corvela

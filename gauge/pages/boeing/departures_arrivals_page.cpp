// DEPARTURES (page 19) and ARRIVALS (page 20) of lookedUpAirport: its runway ends, one to choose.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawDepArrPage() {}
void BoeingFMC::OnDepArrPageKey(int) {}

}  // namespace corvela

// INIT (page 9): company route, flight number, cost index, cruise level and FROM/TO.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawInitPage() {}
void AirbusFMC::OnInitPageKey(int) {}

}  // namespace corvela

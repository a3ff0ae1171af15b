// MULTIPLES (page 12): the matches of an ident search, one to choose.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawMultiplesPage() {}
void AirbusFMC::OnMultiplesPageKey(int) {}

}  // namespace corvela

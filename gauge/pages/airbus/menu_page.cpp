// MENU (page 8): the systems to choose from; L1 opens INIT.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawMenuPage() {}
void AirbusFMC::OnMenuPageKey(int) {}

}  // namespace corvela

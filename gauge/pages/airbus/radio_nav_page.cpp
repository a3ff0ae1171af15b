// RADIO NAV (page 11): the NAV and ADF radios, tuned by ident or frequency.
#include "pages/airbus/airbus_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void AirbusFMC::DrawRadioNavPage() {}
void AirbusFMC::OnRadioNavPageKey(int) {}

}  // namespace corvela

// IDENT (page 14): the model and the navigation data.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawIdentPage() {}
void BoeingFMC::OnIdentPageKey(int) {}

}  // namespace corvela

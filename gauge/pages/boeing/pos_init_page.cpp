// POS INIT (page 15, the INIT REF key): the present position.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawPosInitPage() {}
void BoeingFMC::OnPosInitPageKey(int) {}

}  // namespace corvela

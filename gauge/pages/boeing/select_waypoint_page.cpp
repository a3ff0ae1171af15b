// SELECT DESIRED WPT (page 12): the matches of an ident search, one to choose.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

// Not built yet: nothing is drawn and no key acts.
void BoeingFMC::DrawSelectWaypointPage() {}
void BoeingFMC::OnSelectWaypointKey(int) {}

}  // namespace corvela

// Operations whose behaviour is not built yet. Each does nothing and claims nothing; it moves
// to its subsystem's file when that subsystem is written.
#include "core/fmc.h"

namespace corvela {

// The DATA page.
void FMC::DrawDataPage() {}

}  // namespace corvela

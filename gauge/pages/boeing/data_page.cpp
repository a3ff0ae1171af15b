// DATA (page 0): the shared page (flightplan/data_page.cpp) with what the Boeing look adds: the
// arrival ILS, its course, the export line and the automatic ILS tuning switch.
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

void BoeingFMC::DrawDataPage() {
  FMC::DrawDataPage();
  pageIndex = 0;
  pageCount = 1;
}

// The Boeing keys are not built yet: the shared commands act.
void BoeingFMC::DataPageCommand(std::uint32_t line) {
  FMC::DataPageCommand(line);
}

}  // namespace corvela

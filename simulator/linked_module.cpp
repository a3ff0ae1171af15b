// The gauge module linked into a test program: the same exports as the module file, plus the
// inner state that tests read for their assertions.
#include "linked_module.h"

#include "core/fmc.h"
#include "host/screen.h"
#include "navdata/performance_data.h"
#include "navdata/route_data.h"
#include "navdb/navdb.h"
#include "panel/gauge_lifecycle.h"

namespace corvela::sim {

namespace {

void AddPageColors(Screen& screen) {
  corvela::FMC* fmc = corvela::CurrentFmc();
  if (fmc == nullptr) return;
  screen.title.color = fmc->titleColor;
  for (int i = 0; i < 12; ++i) {
    screen.data[i].color = fmc->GetDataLineColor(i);
    screen.labels[i].color = fmc->GetLabelLineColor(i);
  }
}

}  // namespace

GaugeModule LinkedModule() {
  // A test program's folder holds no performance profile: the module reads the source tree's.
  corvela::UsePerformanceFolder(CORVELA_PERFORMANCE_DIR);
  // A test program's folder holds no route file: the module reads the source tree's.
  corvela::UseRouteFile(corvela::navdb::NavDatabase::DefaultFolder() /
                        corvela::routes::kRouteFileName);
  ModuleExports exports;
  exports.importTable = &ImportTable;
  exports.linkage = &Linkage;
  exports.setDesktopServices = CorvelaSetDesktopServices;
  exports.currentFmc = corvela::CurrentFmc;
  exports.resetState = corvela::ResetModuleState;
  exports.addPageColors = AddPageColors;
  exports.performanceFolder = CORVELA_PERFORMANCE_DIR;
  return GaugeModule::FromExports(exports, "(linked)");
}

}  // namespace corvela::sim

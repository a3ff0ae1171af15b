// The gauge module linked into a test program: the same exports as the module file, plus the
// inner state that tests read for their assertions.
#include "linked_module.h"

#include "host/gauge_lifecycle.h"

namespace corvela::sim {

GaugeModule LinkedModule() {
  ModuleExports exports;
  exports.importTable = &ImportTable;
  exports.linkage = &Linkage;
  exports.setDesktopServices = CorvelaSetDesktopServices;
  exports.currentFmc = corvela::CurrentFmc;
  exports.resetState = corvela::ResetModuleState;
  return GaugeModule::FromExports(exports, "(linked)");
}

}  // namespace corvela::sim

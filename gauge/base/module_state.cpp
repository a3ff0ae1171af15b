#include "base/module_state.h"

#include <vector>

namespace corvela {

namespace {

// Filled while the module's static objects are built, before any gauge event.
std::vector<ModuleStateReset::Reset>& Resets() {
  static std::vector<ModuleStateReset::Reset> resets;
  return resets;
}

}  // namespace

ModuleStateReset::ModuleStateReset(Reset reset) {
  Resets().push_back(reset);
}

void ResetRegisteredModuleState() {
  for (ModuleStateReset::Reset reset : Resets()) reset();
}

}  // namespace corvela

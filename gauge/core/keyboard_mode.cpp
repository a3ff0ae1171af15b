#include "core/keyboard_mode.h"

#include "base/module_state.h"
#include "core/fmc.h"

namespace corvela {

namespace {
// The FMC whose keyboard mode the keyboard hook obeys; set by ToggleKeyboardMode.
FMC* gKeyboardTarget = nullptr;
const ModuleStateReset kResetKeyboardTarget([] { gKeyboardTarget = nullptr; });
}  // namespace

FMC* KeyboardTarget() {
  return gKeyboardTarget;
}

void FMC::ToggleKeyboardMode() {
  gKeyboardTarget = this;
  keyboardMode = !keyboardMode;
}

void FMC::ForgetKeyboardTarget() {
  if (gKeyboardTarget == this) gKeyboardTarget = nullptr;
}

}  // namespace corvela

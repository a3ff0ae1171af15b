// Keyboard mode: while it is on and the FMC's panel window is open, the computer's keyboard types
// into the FMC and the simulator does not see those keys.
#pragma once

#include "host/desktop.h"

namespace corvela {

class FMC;

enum class KeyboardLook { kAirbus, kBoeing };

// Installs the look's keyboard hook; null when it cannot be installed.
desktop::HookHandle InstallKeyboardCapture(KeyboardLook look);

// Removes the hook and, when this FMC is the keyboard target, forgets it.
void RemoveKeyboardCapture(FMC& fmc);

}  // namespace corvela

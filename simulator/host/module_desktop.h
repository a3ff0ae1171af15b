// The desktop services the stand-in hands the gauge module: its debug output is collected here.
#pragma once

#include <string>
#include <vector>

namespace corvela::sim {

// Hands the module its desktop table; called once before the first gauge event.
void AttachDesktopServices();

// Lines the module has written to its debug output, oldest first.
std::vector<std::string>& ModuleLogLines();

// When set, debug output is echoed to standard error as well (CORVELA_LOG=1).
void SetModuleLogEcho(bool echo);

}  // namespace corvela::sim

// What the module needs from the operating system rather than from the simulator. On Windows
// these are Windows calls; in the stand-in simulator they forward to a table the host hands
// over through CorvelaSetDesktopServices. Without a table they do nothing harmful.
#pragma once

#include <cstdint>

#include "host/platform.h"

namespace corvela {

// Table handed to the Linux module by the stand-in simulator; entries may be null.
struct DesktopServices {
  void (*debugOutput)(const char* text);
};

namespace desktop {

// Text for a debugger; the stand-in shows or records it, standard error when no table is set.
void DebugOutput(const char* text);

}  // namespace desktop
}  // namespace corvela

#if !defined(_WIN32)
// The one extra export of the Linux module: set before the first gauge event.
CORVELA_EXPORT void CorvelaSetDesktopServices(const corvela::DesktopServices* services);
#endif

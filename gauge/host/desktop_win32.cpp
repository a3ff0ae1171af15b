#include <windows.h>

#include "host/desktop.h"

namespace corvela::desktop {

void DebugOutput(const char* text) {
  OutputDebugStringA(text);
}

}  // namespace corvela::desktop

#include <cstdio>

#include "host/desktop.h"

namespace {
// The stand-in's table; null until the host hands one over.
const corvela::DesktopServices* gServices = nullptr;
}  // namespace

void CorvelaSetDesktopServices(const corvela::DesktopServices* services) {
  gServices = services;
}

namespace corvela::desktop {

void DebugOutput(const char* text) {
  if (gServices != nullptr && gServices->debugOutput != nullptr) {
    gServices->debugOutput(text);
    return;
  }
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
}

}  // namespace corvela::desktop

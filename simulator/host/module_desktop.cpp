#include "host/module_desktop.h"

#include <cstdio>
#include <cstdlib>

#include "host/desktop.h"

namespace corvela::sim {

namespace {

bool gEcho = std::getenv("CORVELA_LOG") != nullptr;

void DebugOutput(const char* text) {
  ModuleLogLines().emplace_back(text);
  if (gEcho) std::fprintf(stderr, "[module] %s\n", text);
}

const corvela::DesktopServices kServices = {DebugOutput};

}  // namespace

std::vector<std::string>& ModuleLogLines() {
  static std::vector<std::string> lines;
  return lines;
}

void SetModuleLogEcho(bool echo) {
  gEcho = echo;
}

void AttachDesktopServices() {
  CorvelaSetDesktopServices(&kServices);
}

}  // namespace corvela::sim

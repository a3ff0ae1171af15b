#include <windows.h>

#include "host/module_loader.h"

namespace corvela::sim {

namespace {

std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
  if (text != nullptr) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
    message.pop_back();
  }
  return message;
}

}  // namespace

void* LoadModuleFile(const std::filesystem::path& path, std::string& error) {
  // The module's own folder is searched for what it loads, as the simulator loads gauges; that
  // search needs the full path.
  std::error_code ignored;
  const std::filesystem::path full = std::filesystem::absolute(path, ignored);
  HMODULE module =
      LoadLibraryExW((full.empty() ? path : full).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) error = SystemMessage(GetLastError());
  return module;
}

void* ModuleExport(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void UnloadModuleFile(void* module) {
  if (module != nullptr) FreeLibrary(static_cast<HMODULE>(module));
}

}  // namespace corvela::sim

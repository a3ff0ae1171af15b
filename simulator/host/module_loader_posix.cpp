#include <dlfcn.h>

#include "host/module_loader.h"

namespace corvela::sim {

void* LoadModuleFile(const std::filesystem::path& path, std::string& error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : "unknown error";
  }
  return module;
}

void* ModuleExport(void* module, const char* name) {
  return dlsym(module, name);
}

void UnloadModuleFile(void* module) {
  if (module != nullptr) dlclose(module);
}

}  // namespace corvela::sim

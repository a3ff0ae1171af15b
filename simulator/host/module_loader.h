// Opens a module file and finds its exports: dlopen on Linux, LoadLibrary on Windows. The one
// place where the stand-in meets the operating system's loader.
#pragma once

#include <filesystem>
#include <string>

namespace corvela::sim {

// Null when the file cannot be loaded; `error` then says why.
void* LoadModuleFile(const std::filesystem::path& path, std::string& error);
// Null when the module has no export of that name.
void* ModuleExport(void* module, const char* name);
void UnloadModuleFile(void* module);

}  // namespace corvela::sim

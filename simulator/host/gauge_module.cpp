#include "host/gauge_module.h"

#include <utility>

#include "host/module_loader.h"

namespace corvela::sim {

namespace {

template <typename T>
T Symbol(void* handle, const char* name) {
  return reinterpret_cast<T>(ModuleExport(handle, name));
}

}  // namespace

GaugeModule::GaugeModule(ModuleExports exports, std::string name, void* handle)
    : exports_(exports), name_(std::move(name)), handle_(handle) {}

GaugeModule::GaugeModule(GaugeModule&& other) noexcept
    : exports_(other.exports_), name_(std::move(other.name_)), handle_(other.handle_) {
  other.handle_ = nullptr;
  other.exports_ = {};
}

GaugeModule& GaugeModule::operator=(GaugeModule&& other) noexcept {
  std::swap(exports_, other.exports_);
  std::swap(name_, other.name_);
  std::swap(handle_, other.handle_);
  return *this;
}

GaugeModule::~GaugeModule() {
  UnloadModuleFile(handle_);
}

GaugeModule GaugeModule::Open(const std::filesystem::path& path) {
  std::string reason;
  void* handle = LoadModuleFile(path, reason);
  if (handle == nullptr) {
    throw ModuleError("cannot load gauge module " + path.string() + ": " + reason);
  }
  ModuleExports exports;
  exports.importTable = Symbol<corvela::ImportTableRecord*>(handle, "ImportTable");
  exports.linkage = Symbol<corvela::LinkageRecord*>(handle, "Linkage");
  exports.setDesktopServices =
      Symbol<void (*)(const corvela::DesktopServices*)>(handle, "CorvelaSetDesktopServices");
  exports.performanceFolder = path.parent_path();
  GaugeModule module(exports, path.string(), handle);
  module.Validate();
  return module;
}

GaugeModule GaugeModule::FromExports(const ModuleExports& exports, std::string name) {
  GaugeModule module(exports, std::move(name), nullptr);
  module.Validate();
  return module;
}

void GaugeModule::Validate() const {
  auto fail = [&](const std::string& what) {
    throw ModuleError("gauge module " + name_ + ": " + what);
  };
  if (exports_.importTable == nullptr) fail("lacks the export ImportTable");
  if (exports_.linkage == nullptr) fail("lacks the export Linkage");
  if (exports_.importTable->recordId != corvela::kImportTableId) {
    fail("ImportTable has the record id " + std::to_string(exports_.importTable->recordId) +
         ", not 15");
  }
  if (exports_.linkage->recordId != corvela::kLinkageId) {
    fail("Linkage has the record id " + std::to_string(exports_.linkage->recordId) + ", not 19");
  }
  for (corvela::GaugeHeader* gauge : exports_.linkage->gauges) {
    if (gauge == nullptr) break;
    if (gauge->name == nullptr || gauge->elementList == nullptr ||
        gauge->elementList[0] == nullptr) {
      fail("a gauge in Linkage has no name or no element list");
    }
  }
}

void GaugeModule::Attach(corvela::SimHost& host, const corvela::DesktopServices& desktop) {
  if (exports_.setDesktopServices != nullptr) exports_.setDesktopServices(&desktop);
  exports_.importTable->host = &host;
}

void GaugeModule::Detach() {
  if (exports_.importTable != nullptr) exports_.importTable->host = nullptr;
  if (exports_.setDesktopServices != nullptr) exports_.setDesktopServices(nullptr);
}

corvela::GaugeHeader* GaugeModule::FindGauge(std::string_view gaugeName) const {
  for (corvela::GaugeHeader* gauge : exports_.linkage->gauges) {
    if (gauge == nullptr) break;
    if (gaugeName == gauge->name) return gauge;
  }
  return nullptr;
}

}  // namespace corvela::sim

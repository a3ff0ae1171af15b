// A loaded gauge module, found through its exports as a simulator finds it: ImportTable receives
// the host's table, Linkage lists the gauges.
//
//   GaugeModule module = GaugeModule::Open("build/default/gauge/libCorvela.so");
//   GaugeHeader* airbus = module.FindGauge("Airbus MCDU");
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hostapi/desktop.h"
#include "hostapi/gauge_records.h"
#include "hostapi/import_table.h"

namespace corvela {
class FMC;
}

namespace corvela::sim {

struct Screen;

// A module that cannot be used; the message names what is missing or wrong.
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The exports of a module, and for the module linked into a test program, its inner state.
struct ModuleExports {
  corvela::ImportTableRecord* importTable = nullptr;
  corvela::LinkageRecord* linkage = nullptr;
  void (*setDesktopServices)(const corvela::DesktopServices*) = nullptr;
  corvela::FMC* (*currentFmc)() = nullptr;  // linked module only
  void (*resetState)() = nullptr;           // linked module only
  // Adds the colours the pages set (not only the shown ones); linked module only.
  void (*addPageColors)(Screen& screen) = nullptr;
  // Where the module reads its performance profiles: a module file's own folder; for the module
  // linked into a test program, the source tree's.
  std::filesystem::path performanceFolder;
};

class GaugeModule {
 public:
  // Loads a module file; throws ModuleError when it lacks the exports or their records are
  // wrong.
  static GaugeModule Open(const std::filesystem::path& path);
  // A module whose exports are already in this program.
  static GaugeModule FromExports(const ModuleExports& exports, std::string name);

  GaugeModule(GaugeModule&&) noexcept;
  GaugeModule& operator=(GaugeModule&&) noexcept;
  ~GaugeModule();

  const std::string& name() const { return name_; }
  const ModuleExports& exports() const { return exports_; }

  // Writes the host's table into ImportTable and hands over the desktop services.
  void Attach(corvela::SimHost& host, const corvela::DesktopServices& desktop);
  void Detach();

  // The gauge of that name in Linkage; null when the module has none.
  corvela::GaugeHeader* FindGauge(std::string_view gaugeName) const;

 private:
  GaugeModule(ModuleExports exports, std::string name, void* handle);
  void Validate() const;

  ModuleExports exports_;
  std::string name_;
  void* handle_ = nullptr;
};

}  // namespace corvela::sim

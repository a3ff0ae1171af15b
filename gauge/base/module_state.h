// Module-wide state: what outlives one FMC and lives as long as the loaded module. Each piece is
// kept in the file of its concern, with internal linkage, and registers there how it returns to
// its state at load, so that a test fixture reusing a loaded module can reset all of it at once:
//
//   namespace {
//   // Whether the route was active at the previous update.
//   bool gRouteWasActive = false;
//   const ModuleStateReset kResetRouteWasActive([] { gRouteWasActive = false; });
//   }  // namespace
#pragma once

namespace corvela {

class ModuleStateReset {
 public:
  using Reset = void (*)();
  explicit ModuleStateReset(Reset reset);
};

// Runs every registered reset, in no particular order.
void ResetRegisteredModuleState();

}  // namespace corvela

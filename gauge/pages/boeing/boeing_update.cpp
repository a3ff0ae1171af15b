#include "base/module_state.h"
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

namespace {
// Whether the route was active at the previous Boeing update.
bool gRouteWasActive = false;
const ModuleStateReset kResetRouteWasActive([] { gRouteWasActive = false; });
}  // namespace

// When the route goes away, the next route looks its airports up again; an airway held on RTE
// goes with the route it was typed on.
void BoeingFMC::Update() {
  FMC::Update();
  ForgetHeldAirwayOfOtherRoute();
  if (gRouteWasActive && !planActive) {
    departureAirport.loaded = 0;
    arrivalAirport.loaded = 0;
  }
  gRouteWasActive = planActive;
}

}  // namespace corvela

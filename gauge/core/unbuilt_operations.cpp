// Operations whose behaviour is not built yet. Each does nothing and claims nothing; it moves
// to its subsystem's file when that subsystem is written.
#include "core/fmc.h"

namespace corvela {

// Radios.
void FMC::RefreshRadioIdents() {}
void FMC::ToggleIlsAutoTune() {}
void FMC::UpdateIlsAutoTune() {}
void FMC::CompleteNavTuning(const void*) {}
void FMC::CompleteAdfTuning(const void*) {}

}  // namespace corvela

// The FMC that the keyboard obeys in keyboard mode: the last one whose mode was toggled.
#pragma once

namespace corvela {

class FMC;

// Null while no FMC has toggled keyboard mode, or after that FMC is gone.
FMC* KeyboardTarget();

}  // namespace corvela

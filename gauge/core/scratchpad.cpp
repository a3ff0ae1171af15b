#include "core/fmc.h"

namespace corvela {

// A character beyond the 49th is dropped silently; no character is refused for its value.
void FMC::AppendScratchpadChar(char c) {
  scratchpad.AppendChar(c);
}

}  // namespace corvela

#include "core/fmc.h"

namespace corvela {

// A character beyond the 49th is dropped silently; no character is refused for its value.
void FMC::AppendScratchpadChar(char c) {
  scratchpad.AppendChar(c);
}

bool FMC::EraseMessageOrScratchpad(ScratchpadErase erase) {
  if (!message.Empty()) {
    message.Clear();
    return false;
  }
  if (scratchpad.Empty()) {
    deleteArmed = !deleteArmed;
    return false;
  }
  if (erase == ScratchpadErase::kWhole) {
    scratchpad.Clear();
  } else {
    scratchpad.RemoveLast();
  }
  return true;
}

}  // namespace corvela

#include "core/bottom_line.h"

#include "core/fmc.h"

namespace corvela {

BottomLine ComposeBottomLine(FMC& fmc, const char* clearText) {
  const char* message = fmc.GetMessage();
  if (message[0] != '\0') return {message, fmc.GetMessageDisplayColor()};
  if (fmc.IsClearStateOn()) return {clearText, fmc.GetMessageDisplayColor()};
  return {fmc.GetScratchpad(), fmc.GetScratchpadDisplayColor()};
}

}  // namespace corvela

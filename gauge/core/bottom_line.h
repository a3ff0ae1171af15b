// What the bottom line of the screen shows: the message over the CLR text over the scratchpad.
#pragma once

#include "base/colors.h"

namespace corvela {

class FMC;

struct BottomLine {
  const char* text;
  Color displayColor;
};

// clearText is the look's text for the CLR state ("CLR" or "DELETE").
BottomLine ComposeBottomLine(FMC& fmc, const char* clearText);

}  // namespace corvela

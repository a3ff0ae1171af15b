// Colours of the gauge (0x00BBGGRR) as a terminal can show them: exactly where it takes 24-bit
// colour or lets the program redefine its palette, else the nearest of its 256 or 8 colours.
#pragma once

#include <cstdint>

#include "base/colors.h"

namespace corvela::sim {

enum class TerminalColorMode {
  kNone,        // monochrome
  kBasic8,      // the eight ANSI colours
  kIndexed256,  // the xterm palette: 16 system colours, a 6x6x6 cube, 24 greys
  kPalette,     // 256 colours or more whose definitions the program may change
  kDirect,      // colour numbers are 0xRRGGBB
};

// From what ncurses reports: COLORS, has_colors() and can_change_color().
TerminalColorMode ChooseColorMode(int colors, bool hasColors, bool canChangeColor);

// The xterm palette index (16-255) nearest to the colour; the 16 system colours are left out
// because every terminal theme redefines them.
int NearestColor256(corvela::Color color);

// The ANSI colour number (0 black .. 7 white, ncurses COLOR_*) of the colour's hue: a colour
// dimmed by the brightness keeps its hue on a terminal that has no darker shades; only
// near-black becomes black.
int NearestColor8(corvela::Color color);

// The colour as an ncurses direct-colour number, 0xRRGGBB.
std::int32_t DirectColor(corvela::Color color);

// A component 0-255 on the scale 0-1000 of init_color, so that it comes back unchanged.
int CursesComponent(std::uint8_t component);

}  // namespace corvela::sim

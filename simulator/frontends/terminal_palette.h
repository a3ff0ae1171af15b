// Colour pairs of ncurses for the gauge's colours, made as they are first needed: the colours
// themselves where the terminal has direct colour or a palette the program may redefine, the
// nearest of the terminal's colours elsewhere.
//
//   CursesPalette palette;           // after newterm/initscr
//   palette.BeginFrame();
//   int pair = palette.Pair(corvela::kAmber, corvela::kBlack);
#pragma once

#include <map>
#include <utility>

#include "base/colors.h"
#include "frontends/terminal_colors.h"

namespace corvela::sim {

class CursesPalette {
 public:
  CursesPalette();

  // Starts over when palette entries or pairs run short, before a frame is drawn.
  void BeginFrame();
  // The pair number; 0, the terminal's own colours, in monochrome.
  int Pair(corvela::Color foreground, corvela::Color background);
  bool monochrome() const { return mode_ == TerminalColorMode::kNone; }

 private:
  int ColorNumber(corvela::Color color);
  int PaletteEntry(corvela::Color color);

  TerminalColorMode mode_ = TerminalColorMode::kNone;
  std::map<corvela::Color, int> entries_;
  int nextEntry_;
  std::map<std::pair<int, int>, int> pairs_;
  int nextPair_ = 1;
};

}  // namespace corvela::sim

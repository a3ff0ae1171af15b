#include "frontends/terminal_palette.h"

#include <curses.h>

#include <algorithm>

namespace corvela::sim {

namespace {

// The 16 system colours stay as the terminal's theme has them.
constexpr int kFirstFreeEntry = 16;
constexpr int kPaletteEntries = 256;
// Entries and pairs kept in reserve so that one frame never runs out halfway.
constexpr int kReserve = 32;

}  // namespace

CursesPalette::CursesPalette() : nextEntry_(kFirstFreeEntry) {
  if (has_colors()) start_color();
  mode_ = ChooseColorMode(COLORS, has_colors(), can_change_color());
}

void CursesPalette::BeginFrame() {
  if (nextEntry_ > kPaletteEntries - kReserve || nextPair_ > COLOR_PAIRS - kReserve) {
    entries_.clear();
    pairs_.clear();
    nextEntry_ = kFirstFreeEntry;
    nextPair_ = 1;
  }
}

int CursesPalette::Pair(corvela::Color foreground, corvela::Color background) {
  if (mode_ == TerminalColorMode::kNone) return 0;
  std::pair<int, int> key = {ColorNumber(foreground), ColorNumber(background)};
  auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  if (nextPair_ >= COLOR_PAIRS) return 0;
  init_extended_pair(nextPair_, key.first, key.second);
  pairs_[key] = nextPair_;
  return nextPair_++;
}

int CursesPalette::ColorNumber(corvela::Color color) {
  switch (mode_) {
    case TerminalColorMode::kDirect:
      return DirectColor(color);
    case TerminalColorMode::kPalette:
      return PaletteEntry(color);
    case TerminalColorMode::kIndexed256:
      return NearestColor256(color);
    default:
      return NearestColor8(color);
  }
}

int CursesPalette::PaletteEntry(corvela::Color color) {
  auto found = entries_.find(color);
  if (found != entries_.end()) return found->second;
  if (nextEntry_ >= std::min(COLORS, kPaletteEntries)) return NearestColor256(color);
  init_extended_color(nextEntry_, CursesComponent(corvela::RedOf(color)),
                      CursesComponent(corvela::GreenOf(color)),
                      CursesComponent(corvela::BlueOf(color)));
  entries_[color] = nextEntry_;
  return nextEntry_++;
}

}  // namespace corvela::sim

// The screen of a gauge laid out on a character grid for the terminal: the title row with the
// "K" indicator at its left and the Boeing page number at its right, six label/data row pairs
// (left lines at the left, right lines at the right, Boeing centre lines in the middle), and the
// bottom line with the Airbus scroll arrows at its right end.
#pragma once

#include <string>
#include <vector>

#include "base/colors.h"
#include "session.h"

namespace corvela::sim {

struct TerminalCell {
  std::string glyph = " ";  // one character, UTF-8
  corvela::Color color = corvela::kWhite;
  bool band = false;  // on the Boeing highlight band, whose colour is background
  corvela::Color background = corvela::kBlack;
};

struct TerminalGrid {
  static constexpr int kTitleRow = 0;
  static constexpr int kBottomRow = 13;
  static constexpr int kRows = 14;

  std::size_t width = 0;
  std::vector<std::vector<TerminalCell>> rows;

  // Label row of line pair 0-5 (row 1, 3, ...) and its data row (2, 4, ...).
  static constexpr int LabelRow(int pair) { return 1 + 2 * pair; }
  static constexpr int DataRow(int pair) { return 2 + 2 * pair; }

  // The glyphs of a row, for tests and plain output.
  std::string Text(int row) const;
};

// Columns of the CDU: 24 as on the real display, more when a row needs them.
TerminalGrid LayoutScreen(const Screen& screen);

}  // namespace corvela::sim

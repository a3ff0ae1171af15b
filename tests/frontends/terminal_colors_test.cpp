// The gauge's colours on terminals of each kind.
#include "frontends/terminal_colors.h"

#include <gtest/gtest.h>

namespace corvela::sim {
namespace {

struct ColorCase {
  corvela::Color color;
  int expected;
};

TEST(TerminalColors, NearestOfThe256IsInTheCubeOrTheGreys) {
  const ColorCase cases[] = {
      {corvela::kWhite, 231},
      {corvela::kBlack, 16},
      {corvela::kGreen, 46},
      {corvela::kCyan, 51},
      {corvela::kAmber, 208},
      {corvela::kBoeingGreen, 83},
      {0x00808080, 244},
      {0x000A0A0A, 232},  // the darkest a dimmed colour gets
      {0x000000FF, 196},
      {0x00FF0000, 21},  // red and blue, 0x00BBGGRR
      {MakeColor(95, 135, 175), 67},
      {0x00EEEEEE, 255},
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(NearestColor256(c.color), c.expected) << std::hex << c.color;
  }
}

TEST(TerminalColors, NearestOfThe8KeepsTheHueOfDimmedColours) {
  const ColorCase cases[] = {
      {corvela::kWhite, 7},      {corvela::kBlack, 0},       {corvela::kGreen, 2},
      {corvela::kCyan, 6},       {corvela::kAmber, 3},       {corvela::kBoeingGreen, 2},
      {MakeColor(0, 60, 0), 2},  {MakeColor(70, 70, 70), 7}, {0x000A0A0A, 0},
      {MakeColor(255, 0, 0), 1}, {MakeColor(0, 0, 255), 4},  {MakeColor(200, 0, 200), 5},
      {MakeColor(60, 36, 5), 3},  // amber at a low brightness
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(NearestColor8(c.color), c.expected) << std::hex << c.color;
  }
}

TEST(TerminalColors, ModeFollowsWhatTheTerminalCanDo) {
  struct ModeCase {
    int colors;
    bool hasColors;
    bool canChange;
    TerminalColorMode expected;
  };
  const ModeCase cases[] = {
      {0, false, false, TerminalColorMode::kNone},
      {8, false, false, TerminalColorMode::kNone},
      {8, true, false, TerminalColorMode::kBasic8},
      {16, true, true, TerminalColorMode::kBasic8},
      {88, true, false, TerminalColorMode::kBasic8},
      {256, true, false, TerminalColorMode::kIndexed256},
      {256, true, true, TerminalColorMode::kPalette},
      {0x1000000, true, false, TerminalColorMode::kDirect},
  };
  for (const ModeCase& c : cases) {
    EXPECT_EQ(ChooseColorMode(c.colors, c.hasColors, c.canChange), c.expected) << c.colors;
  }
}

TEST(TerminalColors, DirectColoursAndComponentsSwapTheByteOrderAndScale) {
  EXPECT_EQ(DirectColor(corvela::kAmber), 0xFF9614);
  EXPECT_EQ(DirectColor(MakeColor(1, 2, 3)), 0x010203);
  EXPECT_EQ(CursesComponent(0), 0);
  EXPECT_EQ(CursesComponent(255), 1000);
  EXPECT_EQ(CursesComponent(128), 502);
  // The palette string of xterm-256color scales back with value * 255 / 1000.
  for (int component = 0; component <= 255; ++component) {
    EXPECT_EQ(CursesComponent(static_cast<std::uint8_t>(component)) * 255 / 1000, component);
  }
}

}  // namespace
}  // namespace corvela::sim

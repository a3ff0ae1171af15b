#include "frontends/terminal_colors.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvela::sim {

namespace {

struct Rgb {
  int red;
  int green;
  int blue;
};

Rgb RgbOf(corvela::Color color) {
  return {corvela::RedOf(color), corvela::GreenOf(color), corvela::BlueOf(color)};
}

int DistanceSquared(const Rgb& a, const Rgb& b) {
  int red = a.red - b.red;
  int green = a.green - b.green;
  int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

// The levels of each component in the xterm 6x6x6 colour cube.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kCubeStart = 16;
constexpr int kGreyStart = 232;
constexpr int kGreys = 24;

int NearestCubeLevel(int component) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kCubeLevels.size()); ++i) {
    if (std::abs(kCubeLevels[i] - component) < std::abs(kCubeLevels[best] - component)) best = i;
  }
  return best;
}

int GreyLevel(int index) {
  return 8 + 10 * index;
}

// The ANSI colours 1-7 at full intensity, in ncurses COLOR_* order.
constexpr std::array<Rgb, 8> kAnsi = {{{0, 0, 0},
                                       {255, 0, 0},
                                       {0, 255, 0},
                                       {255, 255, 0},
                                       {0, 0, 255},
                                       {255, 0, 255},
                                       {0, 255, 255},
                                       {255, 255, 255}}};

// Below this brightest component a colour is taken for black.
constexpr int kNearBlack = 48;

}  // namespace

TerminalColorMode ChooseColorMode(int colors, bool hasColors, bool canChangeColor) {
  if (!hasColors || colors < 8) return TerminalColorMode::kNone;
  if (colors >= 0x1000000) return TerminalColorMode::kDirect;
  if (colors < 256) return TerminalColorMode::kBasic8;
  return canChangeColor ? TerminalColorMode::kPalette : TerminalColorMode::kIndexed256;
}

int NearestColor256(corvela::Color color) {
  Rgb rgb = RgbOf(color);
  Rgb cubeIndex = {NearestCubeLevel(rgb.red), NearestCubeLevel(rgb.green),
                   NearestCubeLevel(rgb.blue)};
  Rgb cube = {kCubeLevels[cubeIndex.red], kCubeLevels[cubeIndex.green],
              kCubeLevels[cubeIndex.blue]};
  int average = (rgb.red + rgb.green + rgb.blue) / 3;
  int greyIndex = std::clamp((average - 8 + 5) / 10, 0, kGreys - 1);
  int grey = GreyLevel(greyIndex);
  if (DistanceSquared(rgb, {grey, grey, grey}) < DistanceSquared(rgb, cube)) {
    return kGreyStart + greyIndex;
  }
  return kCubeStart + 36 * cubeIndex.red + 6 * cubeIndex.green + cubeIndex.blue;
}

int NearestColor8(corvela::Color color) {
  Rgb rgb = RgbOf(color);
  int brightest = std::max({rgb.red, rgb.green, rgb.blue});
  if (brightest < kNearBlack) return 0;
  Rgb full = {rgb.red * 255 / brightest, rgb.green * 255 / brightest, rgb.blue * 255 / brightest};
  int best = 1;
  for (int i = 2; i < static_cast<int>(kAnsi.size()); ++i) {
    if (DistanceSquared(full, kAnsi[i]) < DistanceSquared(full, kAnsi[best])) best = i;
  }
  return best;
}

std::int32_t DirectColor(corvela::Color color) {
  return (std::int32_t{corvela::RedOf(color)} << 16) |
         (std::int32_t{corvela::GreenOf(color)} << 8) | corvela::BlueOf(color);
}

// Rounded up, because terminals' palette strings scale back with component * 255 / 1000, which
// truncates.
int CursesComponent(std::uint8_t component) {
  return (component * 1000 + 254) / 255;
}

}  // namespace corvela::sim

// Colours are 0x00BBGGRR: red in the low byte, as Windows lays them out.
#pragma once

#include <cstdint>

namespace corvela {

using Color = std::uint32_t;

inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kGreen = 0x0000FF00;
inline constexpr Color kCyan = 0x00FFFF00;
inline constexpr Color kAmber = 0x001496FF;
inline constexpr Color kMagenta = 0x00FF00FF;
inline constexpr Color kBoeingGreen = 0x006EFF6E;
inline constexpr Color kBlack = 0x00000000;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Color{red} | (Color{green} << 8) | (Color{blue} << 16);
}
constexpr std::uint8_t RedOf(Color c) {
  return c & 0xFF;
}
constexpr std::uint8_t GreenOf(Color c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Color c) {
  return (c >> 16) & 0xFF;
}

// The colour as the screen shows it at this brightness: each component scaled, at most 255 and
// never darker than 10, so that black text stays faintly visible.
Color ScaleColorByBrightness(Color color, float brightness);

}  // namespace corvela

#include "base/colors.h"

namespace corvela {

namespace {

constexpr float kComponentFloor = 10;
constexpr float kComponentCeiling = 255;

std::uint8_t ScaleComponent(std::uint8_t component, float brightness) {
  float product = component * brightness;
  if (product >= kComponentCeiling) return 255;
  if (product > kComponentFloor) return static_cast<std::uint8_t>(product);
  return static_cast<std::uint8_t>(kComponentFloor);
}

}  // namespace

Color ScaleColorByBrightness(Color color, float brightness) {
  return MakeColor(ScaleComponent(RedOf(color), brightness),
                   ScaleComponent(GreenOf(color), brightness),
                   ScaleComponent(BlueOf(color), brightness));
}

}  // namespace corvela

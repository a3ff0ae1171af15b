#include "core/colors.h"
#include "core/fmc.h"

namespace corvela {

namespace {

constexpr float kMaxBrightness = 1.8f;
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

Color FMC::ScaleColor(Color color) {
  return ScaleColorByBrightness(color, brightness);
}

void FMC::AdjustBrightness(float delta) {
  float adjusted = brightness + delta;
  if (adjusted <= 0) {
    brightness = 0;
  } else if (adjusted >= kMaxBrightness) {
    brightness = kMaxBrightness;
  } else {
    brightness = adjusted;
  }
  ApplyBrightness();
}

void FMC::ApplyBrightness() {
  for (std::uint32_t i = 0; i < lineCount; ++i) {
    dataLines[i].displayColor = ScaleColor(dataLines[i].color);
    labelLines[i].displayColor = ScaleColor(labelLines[i].color);
  }
  titleDisplayColor = ScaleColor(titleColor);
  scratchpadDisplayColor = ScaleColor(scratchpadColor);
  messageDisplayColor = ScaleColor(messageColor);
}

}  // namespace corvela

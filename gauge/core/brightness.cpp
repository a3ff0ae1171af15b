#include "base/colors.h"
#include "core/fmc.h"

namespace corvela {

namespace {
constexpr float kMaxBrightness = 1.8f;
}  // namespace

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

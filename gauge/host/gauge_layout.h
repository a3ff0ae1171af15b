// Layout tables of a gauge and the builders that turn them into the host's records.
#pragma once

#include <cstdint>
#include <vector>

#include "host/gauge_records.h"

namespace corvela::layout {

struct StringSpec {
  std::int32_t x, y, width, height;
  const char* fontFace;
  std::int32_t fontWeight;
  std::int32_t alignment;
  Color initialColor;
  StringCallback update;
};

struct KeySpec {
  const char* tooltip;
  std::int32_t x, y, width, height;
  MouseHandler handler;
  HostWord mouseFlags;
};

struct BrightnessSpec {
  std::int32_t downX, upX, y, width, height;
};

StringElement MakeStringElement(const StringSpec& spec);
StaticImageElement MakeImageElement(std::int32_t bitmapId, std::int32_t x, std::int32_t y,
                                    std::int32_t width, std::int32_t height);

// One outer area over the whole gauge; inside it one area per key, each with its tooltip and a
// hand-cursor handler covering it; then the "Brightness" tooltip and the two brightness halves.
std::vector<MouseAreaRecord> MakeMouseAreas(const std::vector<KeySpec>& keys,
                                            const BrightnessSpec& brightness);

}  // namespace corvela::layout

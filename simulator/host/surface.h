// The drawing surface of a static image element: pixels the module may paint on.
#pragma once

#include <cstdint>
#include <vector>

#include "base/colors.h"

namespace corvela::sim {

struct Surface {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<corvela::Color> pixels;  // row by row; 0 where nothing was painted

  Surface(std::int32_t w, std::int32_t h) : width(w), height(h), pixels(w * h, 0) {}

  corvela::Color At(std::int32_t x, std::int32_t y) const { return pixels[y * width + x]; }

  // Fills [left, right) x [top, bottom), clipped to the surface.
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
            corvela::Color color);
};

}  // namespace corvela::sim

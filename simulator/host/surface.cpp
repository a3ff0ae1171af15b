#include "host/surface.h"

#include <algorithm>

namespace corvela::sim {

Surface::Surface(std::int32_t w, std::int32_t h)
    : width(w), height(h), pixels(w * h, 0), device_(NewSurfaceDevice(w, h)) {}

void Surface::Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                   corvela::Color color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width);
  bottom = std::min(bottom, height);
  for (std::int32_t y = top; y < bottom; ++y) {
    std::fill(pixels.begin() + y * width + left, pixels.begin() + y * width + right, color);
  }
}

}  // namespace corvela::sim

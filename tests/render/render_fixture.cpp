#include "render_fixture.h"

#include <cstring>

namespace corvela::sim::testing {

corvela::Color PixelAt(SDL_Surface* surface, int x, int y) {
  Uint32 pixel = 0;
  SDL_LockSurface(surface);
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint8* at = row + x * surface->format->BytesPerPixel;
  std::memcpy(&pixel, at, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return corvela::MakeColor(r, g, b);
}

int CountPixels(SDL_Surface* surface, const Box& box, corvela::Color color) {
  int count = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) count += PixelAt(surface, x, y) == color;
  }
  return count;
}

int LeftmostColumn(SDL_Surface* surface, const Box& box, corvela::Color color) {
  for (int x = box.x; x < box.x + box.width; ++x) {
    for (int y = box.y; y < box.y + box.height; ++y) {
      if (PixelAt(surface, x, y) == color) return x;
    }
  }
  return -1;
}

}  // namespace corvela::sim::testing

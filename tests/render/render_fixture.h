// Helpers of the picture tests: pixels of SDL surfaces and the gauges' elements by role.
#pragma once

#include <SDL.h>

#include "base/colors.h"
#include "host/mouse_map.h"

namespace corvela::sim::testing {

corvela::Color PixelAt(SDL_Surface* surface, int x, int y);

// Pixels inside the box whose colour is that colour.
int CountPixels(SDL_Surface* surface, const Box& box, corvela::Color color);

// The leftmost column of the box holding a pixel of that colour; -1 when there is none.
int LeftmostColumn(SDL_Surface* surface, const Box& box, corvela::Color color);

}  // namespace corvela::sim::testing

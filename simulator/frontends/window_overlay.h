// What the window front end draws beside the gauge: the status strip under it (simulator clock,
// aircraft position, the menu key; the flight's phase, altitude, speed, waypoint and rate), the
// hovered area's tooltip, and the veil over a closed FMC window.
#pragma once

#include <string>

#include "host/mouse_map.h"
#include "render/font_cache.h"
#include "session.h"

namespace corvela::sim {

// Two lines: the clock and position; the flight and its keys.
inline constexpr int kStatusStripHeight = 34;

// "T+00:01:05  N47°27.00' W122°18.50'  1200 FT"
std::string StatusText(double elapsedSeconds, double latitude, double longitude,
                       double altitudeFeet);

class WindowOverlay {
 public:
  void DrawStatus(SDL_Surface* canvas, int top, const std::string& first,
                  const std::string& second = {});
  // Near the pointer, kept inside the canvas.
  void DrawTooltip(SDL_Surface* canvas, corvela::PixelPoint pointer, const std::string& text);
  // Greys the gauge and says how to reopen the window.
  void DrawClosed(SDL_Surface* canvas, int gaugeWidth, int gaugeHeight);

 private:
  TTF_Font* Font(int size);
  void Label(SDL_Surface* canvas, int x, int y, int size, const std::string& text,
             SDL_Color colour);

  FontCache fonts_;
};

}  // namespace corvela::sim

// What the window front end draws beside the gauge: the status strip under it (simulator clock,
// aircraft position, the menu key; the radios on its second line), the hovered area's tooltip, and
// the veil over a closed FMC window.
#pragma once

#include <span>
#include <string>

#include "host/mouse_map.h"
#include "render/font_cache.h"
#include "session.h"

namespace corvela::sim {

inline constexpr int kStatusLineHeight = 16;
inline constexpr int kStatusLines = 2;
inline constexpr int kStatusStripHeight = kStatusLines * kStatusLineHeight + 2;

// "T+00:01:05  N47°27.00' W122°18.50'  1200 FT"
std::string StatusText(double elapsedSeconds, double latitude, double longitude,
                       double altitudeFeet);

class WindowOverlay {
 public:
  // At most kStatusLines lines.
  void DrawStatus(SDL_Surface* canvas, int top, std::span<const std::string> lines);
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

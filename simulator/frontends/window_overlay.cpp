#include "frontends/window_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/font_faces.h"

namespace corvela::sim {

namespace {

constexpr SDL_Color kStatusText = {200, 210, 200, 255};
constexpr SDL_Color kTooltipText = {20, 20, 20, 255};
constexpr SDL_Color kNoteText = {255, 255, 255, 255};
constexpr int kStatusFontSize = 12;
constexpr int kTooltipFontSize = 12;
constexpr int kNoteFontSize = 14;

// Degrees and decimal minutes with a hemisphere letter: N47°27.00'.
std::string Angle(double degrees, char positive, char negative, int width) {
  double magnitude = std::fabs(degrees);
  int whole = static_cast<int>(magnitude);
  double minutes = (magnitude - whole) * 60.0;
  char text[32];
  std::snprintf(text, sizeof text, "%c%0*d\u00B0%05.2f'", degrees < 0 ? negative : positive, width,
                whole, minutes);
  return text;
}

}  // namespace

std::string StatusText(double elapsedSeconds, double latitude, double longitude,
                       double altitudeFeet) {
  long total = std::lround(elapsedSeconds);
  char clock[32];
  std::snprintf(clock, sizeof clock, "T+%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                total % 60);
  return std::string(clock) + "  " + Angle(latitude, 'N', 'S', 2) + " " +
         Angle(longitude, 'E', 'W', 3) + "  " + std::to_string(std::lround(altitudeFeet)) + " FT";
}

TTF_Font* WindowOverlay::Font(int size) {
  return fonts_.Font(FontFaceFor(""), false, size);
}

void WindowOverlay::Label(SDL_Surface* canvas, int x, int y, int size, const std::string& text,
                          SDL_Color colour) {
  TTF_Font* font = Font(size);
  if (font == nullptr || text.empty()) return;
  SurfaceHandle rendered(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
  if (!rendered) return;
  SDL_Rect at{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, canvas, &at);
}

void WindowOverlay::DrawStatus(SDL_Surface* canvas, int top, std::span<const std::string> lines) {
  SDL_Rect strip{0, top, canvas->w, kStatusStripHeight};
  SDL_FillRect(canvas, &strip, SDL_MapRGB(canvas->format, 16, 18, 20));
  const std::size_t count = std::min<std::size_t>(lines.size(), kStatusLines);
  for (std::size_t i = 0; i < count; ++i) {
    Label(canvas, 4, top + 1 + static_cast<int>(i) * kStatusLineHeight, kStatusFontSize, lines[i],
          kStatusText);
  }
}

void WindowOverlay::DrawTooltip(SDL_Surface* canvas, corvela::PixelPoint pointer,
                                const std::string& text) {
  TTF_Font* font = Font(kTooltipFontSize);
  if (font == nullptr || text.empty()) return;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, &height);
  SDL_Rect box{pointer.x + 12, pointer.y + 16, width + 8, height + 4};
  box.x = std::clamp(box.x, 0, std::max(0, canvas->w - box.w));
  if (box.y + box.h > canvas->h) box.y = pointer.y - box.h - 4;
  SDL_FillRect(canvas, &box, SDL_MapRGB(canvas->format, 40, 40, 40));
  SDL_Rect inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
  SDL_FillRect(canvas, &inner, SDL_MapRGB(canvas->format, 255, 255, 225));
  Label(canvas, box.x + 4, box.y + 2, kTooltipFontSize, text, kTooltipText);
}

void WindowOverlay::DrawClosed(SDL_Surface* canvas, int gaugeWidth, int gaugeHeight) {
  // Half of each pixel's brightness becomes grey.
  SDL_LockSurface(canvas);
  for (int y = 0; y < gaugeHeight; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch);
    for (int x = 0; x < gaugeWidth; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], canvas->format, &r, &g, &b);
      Uint8 grey = static_cast<Uint8>((r + g + b) / 6 + 40);
      row[x] = SDL_MapRGB(canvas->format, grey, grey, grey);
    }
  }
  SDL_UnlockSurface(canvas);
  SDL_Rect band{0, gaugeHeight / 2 - 14, gaugeWidth, 28};
  SDL_FillRect(canvas, &band, SDL_MapRGB(canvas->format, 20, 20, 20));
  Label(canvas, 8, gaugeHeight / 2 - 9, kNoteFontSize, "FMC window closed: Ctrl+W opens it",
        kNoteText);
}

}  // namespace corvela::sim

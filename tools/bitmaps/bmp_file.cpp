#include "bmp_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

namespace corvela::tools {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Owned(SDL_Surface* surface) {
  return SurfacePtr(surface, SDL_FreeSurface);
}

std::uint32_t PackedAt(const SDL_Surface& rgb, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(rgb.pixels) + y * rgb.pitch + x * 3;
  return p[0] << 16 | p[1] << 8 | p[2];  // RGB24 holds red first
}

// Every colour of the picture gets a palette entry, in order of first use; unused entries stay
// black. Fails beyond 256 colours.
SurfacePtr Palettised(const SDL_Surface& rgb) {
  SurfacePtr indexed =
      Owned(SDL_CreateRGBSurfaceWithFormat(0, rgb.w, rgb.h, 8, SDL_PIXELFORMAT_INDEX8));
  if (!indexed) return indexed;
  std::map<std::uint32_t, std::uint8_t> entries;
  SDL_Color colours[256] = {};
  for (int y = 0; y < rgb.h; ++y) {
    auto* row = static_cast<std::uint8_t*>(indexed->pixels) + y * indexed->pitch;
    for (int x = 0; x < rgb.w; ++x) {
      std::uint32_t colour = PackedAt(rgb, x, y);
      auto [entry, added] = entries.try_emplace(colour, static_cast<std::uint8_t>(entries.size()));
      if (added && entries.size() > 256) return Owned(nullptr);
      colours[entry->second] = {static_cast<std::uint8_t>(colour >> 16),
                                static_cast<std::uint8_t>(colour >> 8),
                                static_cast<std::uint8_t>(colour), 255};
      row[x] = entry->second;
    }
  }
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 256);
  return indexed;
}

}  // namespace

std::string PngToBmp(const std::filesystem::path& png, const std::filesystem::path& bmp,
                     int bitsPerPixel) {
  SurfacePtr picture = Owned(IMG_Load(png.c_str()));
  if (!picture) return std::string("cannot read ") + png.string() + ": " + IMG_GetError();
  // No alpha channel: a 24-bit surface is saved as a 24-bit BMP.
  SurfacePtr rgb = Owned(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) return std::string("cannot convert ") + png.string() + ": " + SDL_GetError();
  SurfacePtr out = bitsPerPixel == 8 ? Palettised(*rgb) : std::move(rgb);
  if (!out) return png.string() + " has more colours than a palette holds";
  if (SDL_SaveBMP(out.get(), bmp.c_str()) != 0) {
    return std::string("cannot write ") + bmp.string() + ": " + SDL_GetError();
  }
  return {};
}

}  // namespace corvela::tools

// Opened fonts by gauge face, weight and pixel size, found through fontconfig once each.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "render/font_faces.h"
#include "render/sdl_handles.h"

namespace corvela::sim {

class FontCache {
 public:
  FontCache();  // starts SDL_ttf if nobody has
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when no font file can be opened.
  TTF_Font* Font(const FontFace& face, bool bold, int pixelSize);

 private:
  std::map<std::tuple<std::string, bool, int>, FontHandle> fonts_;
};

}  // namespace corvela::sim

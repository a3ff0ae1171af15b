#include "render/font_cache.h"

namespace corvela::sim {

FontCache::FontCache() {
  if (TTF_WasInit() == 0) TTF_Init();
}

TTF_Font* FontCache::Font(const FontFace& face, bool bold, int pixelSize) {
  auto key = std::make_tuple(std::string(face.family), bold, pixelSize);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  std::string file = FindFontFile(face.family, bold);
  FontHandle font(file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize));
  // A family without a bold file is drawn emboldened.
  if (font && bold && (TTF_GetFontStyle(font.get()) & TTF_STYLE_BOLD) == 0 &&
      file.find("Bold") == std::string::npos) {
    TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  }
  TTF_Font* result = font.get();
  fonts_[key] = std::move(font);
  return result;
}

}  // namespace corvela::sim

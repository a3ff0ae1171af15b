#include "render/screenshot.h"

#include <SDL_image.h>

#include "render/gauge_painter.h"

namespace corvela::sim {

void WriteScreenshot(Session& session, int window, const std::filesystem::path& file) {
  GaugePainter painter;
  SurfaceHandle picture = painter.Paint(*session.Window(window).gauge);
  if (!picture) throw SessionError(std::string("cannot draw the gauge: ") + SDL_GetError());
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw SessionError("cannot write " + file.string() + ": " + IMG_GetError());
  }
}

}  // namespace corvela::sim

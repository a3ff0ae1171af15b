#include "render/screenshot.h"

#include <SDL_image.h>

#include "render/gauge_painter.h"
#include "render/map_painter.h"

namespace corvela::sim {

namespace {

void SavePng(SDL_Surface* picture, const std::filesystem::path& file) {
  if (IMG_SavePNG(picture, file.c_str()) != 0) {
    throw SessionError("cannot write " + file.string() + ": " + IMG_GetError());
  }
}

}  // namespace

void WriteScreenshot(Session& session, int window, const std::filesystem::path& file) {
  GaugePainter painter;
  SurfaceHandle picture = painter.Paint(*session.Window(window).gauge);
  if (!picture) throw SessionError(std::string("cannot draw the gauge: ") + SDL_GetError());
  SavePng(picture.get(), file);
}

void WriteMapScreenshot(Session& session, const std::filesystem::path& file) {
  MapPainter painter;
  SurfaceHandle picture = painter.Paint(MapViewOf(session), kMapWidth, kMapHeight);
  if (!picture) throw SessionError(std::string("cannot draw the map: ") + SDL_GetError());
  SavePng(picture.get(), file);
}

}  // namespace corvela::sim

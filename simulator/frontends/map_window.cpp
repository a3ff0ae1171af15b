#include "frontends/map_window.h"

#include <string>

#include "frontends/flight_controls.h"

namespace corvela::sim {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw SessionError(what + ": " + SDL_GetError());
}

}  // namespace

MapWindow::MapWindow(Session& session, int height)
    : session_(session), width_(kMapWidth), height_(height) {
  window_.reset(SDL_CreateWindow("Corvela - moving map", SDL_WINDOWPOS_UNDEFINED,
                                 SDL_WINDOWPOS_UNDEFINED, width_, height_, SDL_WINDOW_RESIZABLE));
  if (!window_) Fail("cannot open the map window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("cannot draw in the map window");
  SDL_RenderSetLogicalSize(renderer_.get(), width_, height_);
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width_, height_));
  canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888));
  if (!texture_ || !canvas_) Fail("cannot make the map's picture");
}

void MapWindow::Click(SDL_Point point) {
  const SDL_Rect key = MapPainter::ModeKeyBox({0, 0, width_, height_});
  if (SDL_PointInRect(&point, &key)) ApplyFlightControl(session_, FlightControl::kMapMode);
}

void MapWindow::Draw() {
  painter_.PaintInto(MapViewOf(session_), canvas_.get(), {0, 0, width_, height_});
  SDL_UpdateTexture(texture_.get(), nullptr, canvas_->pixels, canvas_->pitch);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace corvela::sim

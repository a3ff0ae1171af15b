// The moving-map gauge in its own SDL window beside the CDU: the map drawn by MapPainter, and
// its MODE key, which a click cycles.
#pragma once

#include <SDL.h>

#include "render/map_painter.h"
#include "render/sdl_handles.h"
#include "session.h"

namespace corvela::sim {

class MapWindow {
 public:
  // Throws SessionError when SDL cannot make the window.
  MapWindow(Session& session, int height);

  std::uint32_t sdlWindowId() const { return SDL_GetWindowID(window_.get()); }
  SDL_Window* sdlWindow() const { return window_.get(); }
  // A click in map pixels: the MODE key cycles the mode.
  void Click(SDL_Point point);
  void Draw();

 private:
  Session& session_;
  int width_;
  int height_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle texture_;
  SurfaceHandle canvas_;
  MapPainter painter_;
};

}  // namespace corvela::sim

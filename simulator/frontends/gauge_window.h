// One panel window of the session shown in an SDL window: the painted gauge, the status strip,
// the tooltip of the hovered area and the cursor it asks for.
#pragma once

#include <optional>

#include "frontends/window_cursors.h"
#include "frontends/window_overlay.h"
#include "render/gauge_painter.h"
#include "session.h"

namespace corvela::sim {

class GaugeWindow {
 public:
  // Throws SessionError when SDL cannot make the window.
  GaugeWindow(Session& session, int panelWindow, WindowCursors& cursors);

  int panelWindow() const { return panelWindow_; }
  std::uint32_t sdlWindowId() const { return SDL_GetWindowID(window_.get()); }

  // The area under a point in gauge pixels (mouse events arrive in them), or null.
  const MouseTarget* TargetAt(corvela::PixelPoint point) const;
  void Hover(std::optional<corvela::PixelPoint> point);
  void Draw();

 private:
  Session& session_;
  int panelWindow_;
  WindowCursors& cursors_;
  int gaugeWidth_;
  int gaugeHeight_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle texture_;
  SurfaceHandle canvas_;
  GaugePainter painter_;
  WindowOverlay overlay_;
  std::optional<corvela::PixelPoint> pointer_;
};

}  // namespace corvela::sim

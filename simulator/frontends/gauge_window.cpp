#include "frontends/gauge_window.h"

#include <string>

#include "frontends/radio_readout.h"
#include "host/panel.h"

namespace corvela::sim {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw SessionError(what + ": " + SDL_GetError());
}

}  // namespace

GaugeWindow::GaugeWindow(Session& session, int panelWindow, WindowCursors& cursors)
    : session_(session), panelWindow_(panelWindow), cursors_(cursors) {
  const corvela::GaugeHeader& gauge = *session.Window(panelWindow).gauge;
  gaugeWidth_ = Panel::Width(gauge);
  gaugeHeight_ = Panel::Height(gauge);
  int height = gaugeHeight_ + kStatusStripHeight;
  std::string title = std::string("Corvela - ") + gauge.name;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 gaugeWidth_, height, SDL_WINDOW_RESIZABLE));
  if (!window_) Fail("cannot open a window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("cannot draw in the window");
  // The picture keeps its proportions whatever the window's size; SDL scales mouse events back
  // to gauge pixels.
  SDL_RenderSetLogicalSize(renderer_.get(), gaugeWidth_, height);
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, gaugeWidth_, height));
  canvas_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, gaugeWidth_, height, 32, SDL_PIXELFORMAT_XRGB8888));
  if (!texture_ || !canvas_) Fail("cannot make the window's picture");
}

const MouseTarget* GaugeWindow::TargetAt(corvela::PixelPoint point) const {
  return session_.Window(panelWindow_).mouseMap->HitTest(point);
}

void GaugeWindow::Hover(std::optional<corvela::PixelPoint> point) {
  pointer_ = point;
  const MouseTarget* target = point ? TargetAt(*point) : nullptr;
  cursors_.Show(target != nullptr && session_.IsFmcWindowVisible() ? target->cursor
                                                                   : corvela::kCursorNone);
}

void GaugeWindow::Draw() {
  SDL_FillRect(canvas_.get(), nullptr, 0);
  painter_.PaintInto(*session_.Window(panelWindow_).gauge, canvas_.get());
  const auto& aircraft = session_.host().aircraft();
  const std::string status[] = {
      StatusText(session_.ElapsedSeconds(), aircraft.latitude, aircraft.longitude,
                 aircraft.altitudeFeet) +
          "  Ctrl+W: FMC window",
      RadiosLine(ReadRadios(session_.host())),
  };
  overlay_.DrawStatus(canvas_.get(), gaugeHeight_, status);
  if (!session_.IsFmcWindowVisible()) {
    overlay_.DrawClosed(canvas_.get(), gaugeWidth_, gaugeHeight_);
  } else if (pointer_) {
    if (const MouseTarget* target = TargetAt(*pointer_)) {
      overlay_.DrawTooltip(canvas_.get(), *pointer_, target->tooltip);
    }
  }
  SDL_UpdateTexture(texture_.get(), nullptr, canvas_->pixels, canvas_->pitch);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace corvela::sim

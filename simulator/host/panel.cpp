#include "host/panel.h"

#include <algorithm>

#include "hostapi/sim_host.h"

namespace corvela::sim {

namespace {

corvela::StaticImageElement* AsImage(corvela::Element* element) {
  return element->kind == corvela::ElementKind::kStaticImage
             ? reinterpret_cast<corvela::StaticImageElement*>(element)
             : nullptr;
}

corvela::StringElement* AsString(corvela::Element* element) {
  return element->kind == corvela::ElementKind::kString
             ? reinterpret_cast<corvela::StringElement*>(element)
             : nullptr;
}

void SendEvent(corvela::GaugeHeader* gauge, std::int32_t event) {
  if (gauge->callback != nullptr) gauge->callback(gauge, event, 0);
}

}  // namespace

Panel::~Panel() {
  CloseAll();
}

corvela::Element* Panel::Root(const corvela::GaugeHeader& gauge) {
  return gauge.elementList[0];
}
std::int32_t Panel::Width(const corvela::GaugeHeader& gauge) {
  return Root(gauge)->width;
}
std::int32_t Panel::Height(const corvela::GaugeHeader& gauge) {
  return Root(gauge)->height;
}

void Panel::InstallSurfaces(corvela::Element* root) {
  ForEachElement(root, [this](corvela::Element* element) {
    if (auto* image = AsImage(element)) {
      auto surface = std::make_unique<Surface>(element->width, element->height);
      image->surface = surface->ModuleSurface();
      surfaces_[image] = std::move(surface);
    }
  });
}

void Panel::RemoveSurfaces(corvela::Element* root) {
  ForEachElement(root, [this](corvela::Element* element) {
    if (auto* image = AsImage(element)) {
      image->surface = nullptr;
      surfaces_.erase(image);
    }
  });
}

int Panel::Open(corvela::GaugeHeader* gauge) {
  if (instancesOfGauge_[gauge]++ == 0) InstallSurfaces(Root(*gauge));
  windows_.push_back({nextNumber_, gauge, MouseMapOf(gauge)});
  SendEvent(gauge, corvela::service_events::kConnect);
  return nextNumber_++;
}

const std::shared_ptr<const MouseMap>& Panel::MouseMapOf(corvela::GaugeHeader* gauge) {
  std::shared_ptr<const MouseMap>& map = mouseMaps_[gauge];
  if (map == nullptr) {
    map = std::make_shared<const MouseMap>(gauge->mouseAreas, Width(*gauge), Height(*gauge));
  }
  return map;
}

bool Panel::Close(int number) {
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [number](const PanelWindow& w) { return w.number == number; });
  if (found == windows_.end()) return false;
  corvela::GaugeHeader* gauge = found->gauge;
  windows_.erase(found);
  SendEvent(gauge, corvela::service_events::kDisconnect);
  if (--instancesOfGauge_[gauge] == 0) RemoveSurfaces(Root(*gauge));
  return true;
}

void Panel::CloseAll() {
  while (!windows_.empty()) Close(windows_.front().number);
}

void Panel::Frame() {
  // A window closed by an event stops getting events at once. The copy keeps its room from
  // frame to frame.
  frameWindows_ = windows_;
  for (const PanelWindow& window : frameWindows_) {
    SendEvent(window.gauge, corvela::service_events::kFrame);
    RunElementTree(window.gauge);
  }
}

void Panel::RunElementTree(corvela::GaugeHeader* gauge) {
  ForEachElement(Root(*gauge), [](corvela::Element* element) {
    if (auto* string = AsString(element); string != nullptr && string->update != nullptr) {
      string->update(string);
    }
    element->imageFlags |= corvela::kElementOnScreen;
  });
}

const PanelWindow* Panel::Window(int number) const {
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [number](const PanelWindow& w) { return w.number == number; });
  return found != windows_.end() ? &*found : nullptr;
}

}  // namespace corvela::sim

// The aircraft's panel: windows that each show one gauge through one gauge instance. Opening a
// window connects its instance (event 14), every frame gives each instance a frame event (10)
// and runs its element tree, closing it disconnects the instance (15).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/mouse_map.h"
#include "host/surface.h"
#include "hostapi/gauge_records.h"

namespace corvela::sim {

struct PanelWindow {
  int number;
  corvela::GaugeHeader* gauge;
  std::shared_ptr<const MouseMap> mouseMap;
};

class Panel {
 public:
  Panel() = default;
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
  ~Panel();

  // Returns the window's number: 1, 2, ... in the order of opening.
  int Open(corvela::GaugeHeader* gauge);
  // False when there is no such window.
  bool Close(int number);
  void CloseAll();

  void Frame();
  // The host's drawing pass: every string element of the gauge fetches its text and colour.
  void RunElementTree(corvela::GaugeHeader* gauge);

  const PanelWindow* Window(int number) const;
  const std::vector<PanelWindow>& windows() const { return windows_; }

  static corvela::Element* Root(const corvela::GaugeHeader& gauge);
  static std::int32_t Width(const corvela::GaugeHeader& gauge);
  static std::int32_t Height(const corvela::GaugeHeader& gauge);

 private:
  void InstallSurfaces(corvela::Element* element);
  void RemoveSurfaces(corvela::Element* element);
  const std::shared_ptr<const MouseMap>& MouseMapOf(corvela::GaugeHeader* gauge);

  std::vector<PanelWindow> windows_;
  std::vector<PanelWindow> frameWindows_;  // the windows a frame goes to, copied as it starts
  int nextNumber_ = 1;
  // Drawing surfaces of static images, shared by the windows of one gauge.
  std::map<corvela::StaticImageElement*, std::unique_ptr<Surface>> surfaces_;
  std::map<corvela::GaugeHeader*, int> instancesOfGauge_;
  // Each gauge's mouse areas, read at its first opening: a module lays its gauges out once, so
  // a window opened again (a fuzz target opens one an input) reuses them.
  std::map<corvela::GaugeHeader*, std::shared_ptr<const MouseMap>> mouseMaps_;
};

// Every element of a tree, the root first, children after their parent in order.
template <typename Visit>
void ForEachElement(corvela::Element* element, Visit&& visit) {
  if (element == nullptr) return;
  visit(element);
  if (element->children == nullptr) return;
  for (corvela::Element* const* child = element->children; *child != nullptr; ++child) {
    ForEachElement(*child, visit);
  }
}

}  // namespace corvela::sim

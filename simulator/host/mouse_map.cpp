#include "host/mouse_map.h"

#include <utility>

namespace corvela::sim {

namespace {

struct OpenArea {
  Box box;
  const corvela::MouseAreaRecord* record;
  std::string tooltip;
  std::size_t firstTarget;  // targets added inside it get its tooltip when it closes
};

std::int32_t Value(corvela::HostWord word) {
  return static_cast<std::int32_t>(word);
}

}  // namespace

MouseMap::MouseMap(const corvela::MouseAreaRecord* list, std::int32_t gaugeWidth,
                   std::int32_t gaugeHeight) {
  std::vector<OpenArea> open;
  for (const corvela::MouseAreaRecord* record = list;
       record != nullptr && record->kind != corvela::kMouseListEnd; ++record) {
    switch (record->kind) {
      case corvela::kMouseAreaOpen: {
        Box parent = open.empty() ? Box{0, 0, gaugeWidth, gaugeHeight} : open.back().box;
        Box box{parent.x + Value(record->x), parent.y + Value(record->y), Value(record->width),
                Value(record->height)};
        if (box.width == 0 && box.height == 0) box = {box.x, box.y, gaugeWidth, gaugeHeight};
        open.push_back({box, record, "", targets_.size()});
        break;
      }
      case corvela::kMouseAreaTooltip:
        if (!open.empty() && record->handlerOrTooltip != 0) {
          open.back().tooltip = reinterpret_cast<const char*>(record->handlerOrTooltip);
        }
        break;
      case corvela::kMouseHandler: {
        if (open.empty()) break;
        const OpenArea& area = open.back();
        targets_.push_back({Box{area.box.x + Value(record->x), area.box.y + Value(record->y),
                                Value(record->width), Value(record->height)},
                            area.box, area.record,
                            reinterpret_cast<corvela::MouseHandler>(record->handlerOrTooltip),
                            static_cast<corvela::MouseCursor>(record->cursor),
                            (record->mouseFlags & corvela::kMouseRepeatBit) != 0, ""});
        break;
      }
      case corvela::kMouseAreaClose:
        if (!open.empty()) {
          for (std::size_t i = open.back().firstTarget; i < targets_.size(); ++i) {
            if (targets_[i].tooltip.empty()) targets_[i].tooltip = open.back().tooltip;
          }
          open.pop_back();
        }
        break;
      default:
        break;
    }
  }
}

const MouseTarget* MouseMap::HitTest(corvela::PixelPoint point) const {
  for (const MouseTarget& target : targets_) {
    if (target.box.Contains(point)) return &target;
  }
  return nullptr;
}

bool MouseMap::Click(corvela::PixelPoint point) const {
  const MouseTarget* target = HitTest(point);
  if (target == nullptr || target->handler == nullptr) return false;
  corvela::PixelPoint relative{point.x - target->areaBox.x, point.y - target->areaBox.y};
  target->handler(&relative, target->area);
  return true;
}

std::vector<const MouseTarget*> MouseMap::FindByTooltip(const std::string& tooltip) const {
  std::vector<const MouseTarget*> found;
  for (const MouseTarget& target : targets_) {
    if (target.tooltip == tooltip) found.push_back(&target);
  }
  return found;
}

}  // namespace corvela::sim

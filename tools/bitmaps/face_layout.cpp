#include "face_layout.h"

#include <algorithm>
#include <string_view>

#include "captions.h"
#include "host/gauge_roles.h"
#include "host/key_caps.h"
#include "host/panel.h"

namespace corvela::tools {

namespace {

using sim::Box;

// How far the screen glass reaches past its outermost text, and the bezel it keeps around keys.
constexpr std::int32_t kScreenMargin = 10;
constexpr std::int32_t kKeyClearance = 4;
constexpr std::int32_t kIndicatorMargin = 2;

constexpr std::string_view kKeyboardTooltip = "Keyboard";
constexpr std::string_view kBrightnessTooltip = "Brightness";
constexpr std::string_view kLineSelectPrefix = "LSK ";

Box BoxOf(const corvela::Element& element) {
  return {element.x, element.y, element.width, element.height};
}

Box Union(const Box& a, const Box& b) {
  std::int32_t left = std::min(a.x, b.x);
  std::int32_t top = std::min(a.y, b.y);
  std::int32_t right = std::max(a.x + a.width, b.x + b.width);
  std::int32_t bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

bool Contains(const Box& outer, const Box& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlaps(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Box Grown(const Box& box, std::int32_t left, std::int32_t top, std::int32_t right,
          std::int32_t bottom) {
  return {box.x - left, box.y - top, box.width + left + right, box.height + top + bottom};
}

bool ClearOfKeys(const Box& box, const std::vector<sim::MouseTarget>& targets) {
  Box guarded = Grown(box, kKeyClearance, kKeyClearance, kKeyClearance, kKeyClearance);
  return std::none_of(targets.begin(), targets.end(),
                      [&](const sim::MouseTarget& t) { return Overlaps(guarded, t.box); });
}

// The text's bounding box grown on each side as far as the keys around it allow.
Box ScreenAround(const Box& text, const std::vector<sim::MouseTarget>& targets) {
  std::int32_t margins[4] = {0, 0, 0, 0};  // left, top, right, bottom
  for (int side = 0; side < 4; ++side) {
    while (margins[side] < kScreenMargin) {
      ++margins[side];
      if (!ClearOfKeys(Grown(text, margins[0], margins[1], margins[2], margins[3]), targets)) {
        --margins[side];
        break;
      }
    }
  }
  return Grown(text, margins[0], margins[1], margins[2], margins[3]);
}

std::vector<corvela::StringElement*> ScreenStrings(const sim::GaugeRoles& roles) {
  std::vector<corvela::StringElement*> strings = {roles.title, roles.bottom};
  for (auto* element : roles.data) strings.push_back(element);
  for (auto* element : roles.labels) strings.push_back(element);
  for (auto* element : roles.centre) strings.push_back(element);
  for (auto* element : {roles.pageNumber, roles.forwardArrow, roles.backArrow}) {
    strings.push_back(element);
  }
  strings.erase(std::remove(strings.begin(), strings.end(), nullptr), strings.end());
  return strings;
}

// The cells of a keyboard area, split with the same integer arithmetic as its handler.
void AddKeyboardCells(const Box& area, int columns, int rows, const std::string_view* caps,
                      std::vector<FaceKey>& keys) {
  auto edge = [](std::int32_t origin, std::int32_t length, int index, int count) {
    return origin + (index * length + count - 1) / count;
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      std::int32_t left = edge(area.x, area.width, column, columns);
      std::int32_t right = edge(area.x, area.width, column + 1, columns);
      std::int32_t top = edge(area.y, area.height, row, rows);
      std::int32_t bottom = edge(area.y, area.height, row + 1, rows);
      keys.push_back({{left, top, right - left, bottom - top},
                      {PrintedCap(caps[row * columns + column])},
                      Glyph::kNone,
                      KeyStyle::kCharacter});
    }
  }
}

FaceKey KeyOf(const sim::MouseTarget& target) {
  if (target.tooltip == kBrightnessTooltip) {
    bool up = target.cursor == corvela::kCursorUpArrow;
    return {target.box, {"BRT"}, up ? Glyph::kUpArrow : Glyph::kDownArrow, KeyStyle::kBrightness};
  }
  if (target.tooltip.starts_with(kLineSelectPrefix)) {
    return {target.box, {}, Glyph::kNone, KeyStyle::kLineSelect};
  }
  Caption caption = CaptionOf(target.tooltip);
  return {target.box, caption.lines, caption.glyph, KeyStyle::kFunction};
}

}  // namespace

Face FaceOf(const corvela::GaugeHeader& gauge) {
  Face face;
  face.width = sim::Panel::Width(gauge);
  face.height = sim::Panel::Height(gauge);
  sim::GaugeRoles roles = sim::RolesOf(gauge);
  face.boeing = roles.boeing;
  sim::MouseMap map(gauge.mouseAreas, face.width, face.height);

  std::vector<corvela::StringElement*> strings = ScreenStrings(roles);
  Box text = BoxOf(strings.front()->element);
  for (auto* element : strings) text = Union(text, BoxOf(element->element));
  face.screen = ScreenAround(text, map.targets());
  Box indicator = BoxOf(roles.keyboard->element);
  if (!Contains(face.screen, indicator)) {
    face.indicators.push_back(
        Grown(indicator, kIndicatorMargin, kIndicatorMargin, kIndicatorMargin, kIndicatorMargin));
  }

  const sim::KeyCaps& caps = sim::KeyCapsOf(face.boeing);
  int keyboardAreas = 0;
  for (const sim::MouseTarget& target : map.targets()) {
    if (target.tooltip == kKeyboardTooltip) {
      // The letter area comes first in the list, then the digit area.
      if (keyboardAreas++ == 0) {
        AddKeyboardCells(target.box, 5, 6, caps.letters.data(), face.keys);
      } else {
        AddKeyboardCells(target.box, 3, 4, caps.digits.data(), face.keys);
      }
      continue;
    }
    face.keys.push_back(KeyOf(target));
  }
  return face;
}

std::vector<const corvela::GaugeHeader*> LinkedGauges() {
  std::vector<const corvela::GaugeHeader*> gauges;
  for (corvela::GaugeHeader* gauge : Linkage.gauges) {
    if (gauge == nullptr) break;
    gauges.push_back(gauge);
  }
  return gauges;
}

}  // namespace corvela::tools

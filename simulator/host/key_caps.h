// What is printed on the keys of the two gauges' keyboard areas, cell by cell, row by row: the
// letter area has 6 rows of 5 cells, the digit area 4 rows of 3.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/mouse_map.h"

namespace corvela::sim {

struct KeyCaps {
  std::array<std::string_view, 30> letters;
  std::array<std::string_view, 12> digits;
};

const KeyCaps& KeyCapsOf(bool boeing);

// The point to click on a gauge to press the key with that cap ("A", "/", "CLR", "DEL", " "),
// given the letter and digit areas; nothing when the gauge has no such key.
std::optional<corvela::PixelPoint> KeyCapPoint(const KeyCaps& caps, std::string_view cap,
                                               const Box& letterArea, const Box& digitArea);

}  // namespace corvela::sim

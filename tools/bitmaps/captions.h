// What is printed on the function keys, by the tooltip of their mouse area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "face_layout.h"

namespace corvela::tools {

struct Caption {
  std::vector<std::string> lines;
  Glyph glyph = Glyph::kNone;
};

// The caption of a function key; a tooltip not in the table prints as itself less " Page".
Caption CaptionOf(std::string_view tooltip);

// A key cap as printed: the space bar as "SP".
std::string PrintedCap(std::string_view cap);

}  // namespace corvela::tools

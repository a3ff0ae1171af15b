#include "captions.h"

#include <array>

namespace corvela::tools {

namespace {

struct CaptionRow {
  std::string_view tooltip;
  Caption caption;
};

// Short captions where the tooltip is too long for its key.
const std::array<CaptionRow, 12> kCaptions = {{
    {"DIR TO Page", {{"DIR"}}},
    {"RAD NAV Page", {{"RAD", "NAV"}}},
    {"AIRPORT", {{"AIR", "PORT"}}},
    {"Scroll Up", {{}, Glyph::kUpArrow}},
    {"Scroll Down", {{}, Glyph::kDownArrow}},
    {"Keyboard Mode", {{"KBD"}}},
    {"INIT REF Page", {{"INIT", "REF"}}},
    {"ROUTE Page", {{"RTE"}}},
    {"DEP/ARR Page", {{"DEP", "ARR"}}},
    {"PROGRESS Page", {{"PROG"}}},
    {"PREVIOUS Page", {{"PREV", "PAGE"}}},
    {"NEXT Page", {{"NEXT", "PAGE"}}},
}};

constexpr std::string_view kPageSuffix = " Page";

}  // namespace

Caption CaptionOf(std::string_view tooltip) {
  for (const CaptionRow& row : kCaptions) {
    if (row.tooltip == tooltip) return row.caption;
  }
  if (tooltip.ends_with(kPageSuffix)) tooltip.remove_suffix(kPageSuffix.size());
  return {{std::string(tooltip)}};
}

std::string PrintedCap(std::string_view cap) {
  return cap == " " ? "SP" : std::string(cap);
}

}  // namespace corvela::tools

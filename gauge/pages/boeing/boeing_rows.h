// What the B737 pages have in common: five rows a list page, the rule above the bottom row,
// the box glyph of the CDU font, and reading the active waypoint.
#pragma once

#include <cstdint>

namespace corvela {

class FMC;

namespace boeing_rows {

inline constexpr std::uint32_t kListRows = 5;
// A line of 30 "-": the rule that the labels of L6 and R6 (and L5, R5 on RTE page 1) draw.
inline constexpr const char* kRule = "------------------------------";
// Four box glyphs (character 127 of the CDU font): an airport still to be entered.
inline constexpr const char* kBoxes = "\x7f\x7f\x7f\x7f";
// The degree sign of the CDU font (Windows-1252).
inline constexpr char kDegree = '\xB0';

}  // namespace boeing_rows
}  // namespace corvela

#include "host/key_caps.h"

namespace corvela::sim {

namespace {

constexpr KeyCaps kAirbus = {
    {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
     "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "-", "+", " ", "CLR"},
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "/"}};

constexpr KeyCaps kBoeing = {
    {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",   "N", "O",
     "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", " ", "DEL", "/", "CLR"},
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "-"}};

// The centre of a cell, so that truncating the cell arithmetic lands on it.
corvela::PixelPoint CellCentre(const Box& area, int cell, int columns, int rows) {
  int row = cell / columns;
  int column = cell % columns;
  return {area.x + (2 * column + 1) * area.width / (2 * columns),
          area.y + (2 * row + 1) * area.height / (2 * rows)};
}

}  // namespace

const KeyCaps& KeyCapsOf(bool boeing) {
  return boeing ? kBoeing : kAirbus;
}

std::optional<corvela::PixelPoint> KeyCapPoint(const KeyCaps& caps, std::string_view cap,
                                               const Box& letterArea, const Box& digitArea) {
  for (int cell = 0; cell < 30; ++cell) {
    if (caps.letters[cell] == cap) return CellCentre(letterArea, cell, 5, 6);
  }
  for (int cell = 0; cell < 12; ++cell) {
    if (caps.digits[cell] == cap) return CellCentre(digitArea, cell, 3, 4);
  }
  return std::nullopt;
}

}  // namespace corvela::sim

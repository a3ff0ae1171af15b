#include "frontends/window_cursors.h"

#include <array>
#include <string_view>

namespace corvela::sim {

namespace {

// 16 x 16 pictures: X black, . white, blank transparent.
using CursorPicture = std::array<std::string_view, 16>;

constexpr CursorPicture kUpArrow = {
    "       .        ", "      .X.       ", "     .XXX.      ", "    .XXXXX.     ",
    "   .XXXXXXX.    ", "  .XXXXXXXXX.   ", " ....XXXXX....  ", "    .XXXXX.     ",
    "    .XXXXX.     ", "    .XXXXX.     ", "    .XXXXX.     ", "    .XXXXX.     ",
    "    .XXXXX.     ", "    .......     ", "                ", "                "};

CursorPicture Flipped(const CursorPicture& picture) {
  CursorPicture flipped = picture;
  for (std::size_t row = 0; row < 14; ++row) flipped[row] = picture[13 - row];
  return flipped;
}

CursorHandle Make(const CursorPicture& picture, int hotY) {
  Uint8 data[32] = {};
  Uint8 mask[32] = {};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      char c = picture[y][x];
      Uint8 bit = static_cast<Uint8>(0x80 >> (x % 8));
      if (c != ' ') mask[y * 2 + x / 8] |= bit;
      if (c == 'X') data[y * 2 + x / 8] |= bit;
    }
  }
  return CursorHandle(SDL_CreateCursor(data, mask, 16, 16, 7, hotY));
}

}  // namespace

WindowCursors::WindowCursors() {
  cursors_[corvela::kCursorNone] = CursorHandle(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  cursors_[corvela::kCursorHand] = CursorHandle(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  cursors_[corvela::kCursorUpArrow] = Make(kUpArrow, 0);
  cursors_[corvela::kCursorDownArrow] = Make(Flipped(kUpArrow), 13);
}

void WindowCursors::Show(corvela::MouseCursor cursor) {
  if (cursor == shown_) return;
  auto found = cursors_.find(cursor);
  if (found == cursors_.end() || !found->second) found = cursors_.find(corvela::kCursorNone);
  if (found != cursors_.end() && found->second) SDL_SetCursor(found->second.get());
  shown_ = cursor;
}

}  // namespace corvela::sim

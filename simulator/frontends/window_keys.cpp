#include "frontends/window_keys.h"

#include <array>

namespace corvela::sim {

namespace {

struct KeyRow {
  SDL_Keycode key;
  std::uint32_t virtualKey;
};

// Keys outside the letter, digit and function key ranges.
constexpr std::array<KeyRow, 35> kKeys = {{
    {SDLK_BACKSPACE, 0x08},    {SDLK_TAB, 0x09},         {SDLK_RETURN, 0x0D},
    {SDLK_ESCAPE, 0x1B},       {SDLK_SPACE, 0x20},       {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},     {SDLK_END, 0x23},         {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},         {SDLK_UP, 0x26},          {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},         {SDLK_INSERT, 0x2D},      {SDLK_DELETE, 0x2E},
    {SDLK_SEMICOLON, 0xBA},    {SDLK_EQUALS, 0xBB},      {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},        {SDLK_PERIOD, 0xBE},      {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},       {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_PLUS, 0x6B},      {SDLK_KP_MINUS, 0x6D},    {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F},    {SDLK_KP_ENTER, 0x0D},    {SDLK_LSHIFT, 0x10},
    {SDLK_RSHIFT, 0x10},       {SDLK_LCTRL, 0x11},
}};

struct KeyRange {
  SDL_Keycode first;
  SDL_Keycode last;
  std::uint32_t firstVirtualKey;
};

// Runs of keys whose codes follow each other on both sides.
constexpr std::array<KeyRange, 6> kRanges = {{
    {SDLK_a, SDLK_z, 0x41},
    {SDLK_0, SDLK_9, 0x30},
    {SDLK_F1, SDLK_F12, 0x70},
    {SDLK_KP_1, SDLK_KP_9, 0x61},
    {SDLK_KP_0, SDLK_KP_0, 0x60},
    {SDLK_RCTRL, SDLK_RCTRL, 0x11},
}};

}  // namespace

std::optional<std::uint32_t> VirtualKeyOfSdlKey(SDL_Keycode key) {
  for (const KeyRow& row : kKeys) {
    if (row.key == key) return row.virtualKey;
  }
  for (const KeyRange& range : kRanges) {
    if (key >= range.first && key <= range.last) {
      return range.firstVirtualKey + static_cast<std::uint32_t>(key - range.first);
    }
  }
  return std::nullopt;
}

bool IsFmcWindowMenuKey(const SDL_Keysym& key) {
  return key.sym == SDLK_w && (key.mod & KMOD_CTRL) != 0;
}

std::optional<FlightControl> FlightControlOfKey(const SDL_Keysym& key) {
  struct ControlKey {
    SDL_Keycode key;
    FlightControl control;
  };
  static constexpr ControlKey kControlKeys[] = {
      {SDLK_t, FlightControl::kStartStop}, {SDLK_g, FlightControl::kFaster},
      {SDLK_v, FlightControl::kSlower},    {SDLK_b, FlightControl::kPause},
      {SDLK_m, FlightControl::kMapMode},
  };
  if ((key.mod & KMOD_CTRL) == 0) return std::nullopt;
  for (const ControlKey& row : kControlKeys) {
    if (row.key == key.sym) return row.control;
  }
  return std::nullopt;
}

}  // namespace corvela::sim

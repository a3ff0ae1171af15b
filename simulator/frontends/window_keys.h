// The computer keyboard in the window front end: SDL keys to the Windows virtual-key codes that
// the gauge's keyboard hook expects.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace corvela::sim {

// Nothing for a key the table does not know.
std::optional<std::uint32_t> VirtualKeyOfSdlKey(SDL_Keycode key);

// The menu key that closes and reopens the FMC's panel window: Ctrl+W (the function keys are
// the line-select keys in keyboard mode).
bool IsFmcWindowMenuKey(const SDL_Keysym& key);

}  // namespace corvela::sim

// The computer keyboard in the window front end: SDL keys to the Windows virtual-key codes that
// the gauge's keyboard hook expects.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "frontends/flight_controls.h"

namespace corvela::sim {

// Nothing for a key the table does not know.
std::optional<std::uint32_t> VirtualKeyOfSdlKey(SDL_Keycode key);

// The menu key that closes and reopens the FMC's panel window: Ctrl+W (the function keys are
// the line-select keys in keyboard mode).
bool IsFmcWindowMenuKey(const SDL_Keysym& key);

// The flight's keys, as in the terminal: Ctrl+T start/stop the flight, Ctrl+G rate x2, Ctrl+V
// rate /2, Ctrl+B pause; and Ctrl+M the moving map's mode key.
std::optional<FlightControl> FlightControlOfKey(const SDL_Keysym& key);

}  // namespace corvela::sim

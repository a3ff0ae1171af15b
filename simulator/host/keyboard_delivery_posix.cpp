#include "host/keyboard_hooks.h"

namespace corvela::sim {

KeyboardHooks::KeyboardHooks() = default;
KeyboardHooks::~KeyboardHooks() = default;

bool KeyboardHooks::Deliver(std::uint32_t virtualKey, std::uintptr_t message) {
  corvela::KeyboardEvent event{virtualKey, 0, 0, 0, 0};
  return CallFrom(0, 0, message, reinterpret_cast<std::intptr_t>(&event)) != 0;
}

}  // namespace corvela::sim

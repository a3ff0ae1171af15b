// On Windows the module hooks the desktop's keyboard itself, so a key is real input: it goes
// through the system's low-level hooks, the module's first, and the stand-in's own hook, installed
// before any gauge runs, is the end of the chain where a key reaches the simulator.
#include <windows.h>

#include "host/keyboard_hooks.h"

namespace corvela::sim {

namespace {

// Set by the stand-in's hook: the event got past every hook installed after it.
bool gReachedSimulator = false;

LRESULT CALLBACK SimulatorKeyboardHook(int code, WPARAM message, LPARAM event) {
  if (code != HC_ACTION) return CallNextHookEx(nullptr, code, message, event);
  gReachedSimulator = true;
  // Nothing beyond the stand-in sees the test's keys.
  return 1;
}

}  // namespace

KeyboardHooks::KeyboardHooks()
    : systemHook_(
          SetWindowsHookExW(WH_KEYBOARD_LL, SimulatorKeyboardHook, GetModuleHandleW(nullptr), 0)) {}

KeyboardHooks::~KeyboardHooks() {
  if (systemHook_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(systemHook_));
}

bool KeyboardHooks::Deliver(std::uint32_t virtualKey, std::uintptr_t message) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(virtualKey);
  input.ki.dwFlags = message == corvela::kKeyUpMessage ? KEYEVENTF_KEYUP : 0;
  gReachedSimulator = false;
  // The system calls the hooks of this thread before SendInput returns.
  if (SendInput(1, &input, sizeof input) != 1) return false;
  return !gReachedSimulator;
}

}  // namespace corvela::sim

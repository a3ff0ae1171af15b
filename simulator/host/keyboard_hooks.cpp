#include "host/keyboard_hooks.h"

#include <algorithm>

namespace corvela::sim {

void* KeyboardHooks::Install(corvela::KeyboardHookProc procedure) {
  hooks_.insert(hooks_.begin(), Hook{nextId_, procedure});
  return reinterpret_cast<void*>(nextId_++);
}

void KeyboardHooks::Remove(void* hook) {
  auto id = reinterpret_cast<std::uintptr_t>(hook);
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

std::intptr_t KeyboardHooks::CallFrom(std::size_t position, int code, std::uintptr_t message,
                                      std::intptr_t event) {
  if (position >= hooks_.size()) return 0;
  return hooks_[position].procedure(code, message, event);
}

std::intptr_t KeyboardHooks::PassOn(void* hook, int code, std::uintptr_t message,
                                    std::intptr_t event) {
  auto id = reinterpret_cast<std::uintptr_t>(hook);
  auto found =
      std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
  std::size_t next = found == hooks_.end() ? hooks_.size() : (found - hooks_.begin()) + 1;
  return CallFrom(next, code, message, event);
}

}  // namespace corvela::sim

// Virtual-key codes of the computer keyboard and the characters a US layout gives them without
// modifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvela::sim {

// The character of a key without modifiers (letters upper case); 0 when it has none.
std::uint32_t VirtualKeyToChar(std::uint32_t virtualKey);

// Whether Windows sends the key as a system key (F10, the Alt keys) rather than a plain one.
bool IsSystemKey(std::uint32_t virtualKey);

// F1..F12, BACK, DELETE, PRIOR, NEXT, ESCAPE, SPACE, RETURN, TAB, or one character of the
// keyboard; nothing for an unknown name.
std::optional<std::uint32_t> VirtualKeyByName(std::string_view name);

}  // namespace corvela::sim

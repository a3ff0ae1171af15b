#include "host/virtual_keys.h"

#include <cctype>
#include <charconv>

namespace corvela::sim {

namespace {

struct KeyChar {
  std::uint32_t virtualKey;
  char character;
};

// Keys outside the letters and digits that type a character.
constexpr KeyChar kCharacterKeys[] = {
    {0x08, '\b'}, {0x09, '\t'}, {0x0D, '\r'}, {0x1B, '\x1B'}, {0x20, ' '}, {0xBA, ';'},
    {0xBB, '='},  {0xBC, ','},  {0xBD, '-'},  {0xBE, '.'},    {0xBF, '/'}, {0xC0, '`'},
    {0xDB, '['},  {0xDC, '\\'}, {0xDD, ']'},  {0xDE, '\''},   {0x6A, '*'}, {0x6B, '+'},
    {0x6D, '-'},  {0x6E, '.'},  {0x6F, '/'},
};

struct KeyName {
  std::string_view name;
  std::uint32_t virtualKey;
};

constexpr KeyName kNamedKeys[] = {
    {"BACK", 0x08},  {"TAB", 0x09},   {"RETURN", 0x0D}, {"ESCAPE", 0x1B},
    {"SPACE", 0x20}, {"PRIOR", 0x21}, {"NEXT", 0x22},   {"DELETE", 0x2E},
};

constexpr std::uint32_t kF1 = 0x70;

}  // namespace

bool IsSystemKey(std::uint32_t virtualKey) {
  constexpr std::uint32_t kF10 = 0x79;
  constexpr std::uint32_t kMenu = 0x12;
  constexpr std::uint32_t kLeftMenu = 0xA4;
  constexpr std::uint32_t kRightMenu = 0xA5;
  return virtualKey == kF10 || virtualKey == kMenu || virtualKey == kLeftMenu ||
         virtualKey == kRightMenu;
}

std::uint32_t VirtualKeyToChar(std::uint32_t virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return virtualKey;
  }
  if (virtualKey >= 0x60 && virtualKey <= 0x69) return '0' + (virtualKey - 0x60);  // keypad
  for (const KeyChar& key : kCharacterKeys) {
    if (key.virtualKey == virtualKey) return static_cast<unsigned char>(key.character);
  }
  return 0;
}

std::optional<std::uint32_t> VirtualKeyByName(std::string_view name) {
  for (const KeyName& key : kNamedKeys) {
    if (key.name == name) return key.virtualKey;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    auto digits = name.substr(1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && number >= 1 &&
        number <= 12) {
      return kF1 + number - 1;
    }
  }
  if (name.size() == 1) {
    auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    for (const KeyChar& key : kCharacterKeys) {
      if (key.character == name[0] && key.virtualKey >= 0x20) return key.virtualKey;
    }
  }
  return std::nullopt;
}

}  // namespace corvela::sim

// The terminal front end's key bindings: what a key pressed in the terminal does to the gauge of
// the window shown. Outside keyboard mode keys work the gauge's mouse areas; in keyboard mode the
// keys a computer keyboard has go to the FMC's keyboard hook as Windows virtual-key codes.
//
//   TerminalCommand command = ResolveTerminalKey(terminal_key::F(1), Look::kAirbus, false);
//   // command.action == TerminalAction::kClick, command.target == "LSK 1L"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session.h"

namespace corvela::sim {

// A character is its Unicode code point (control characters included: Ctrl+A is 1); other keys
// have codes above the Unicode range.
using TerminalKey = std::int32_t;

namespace terminal_key {
inline constexpr TerminalKey kTab = 0x09;
inline constexpr TerminalKey kEscape = 0x1B;
inline constexpr TerminalKey kNamed = 0x110000;
inline constexpr TerminalKey kBackspace = kNamed + 1;
inline constexpr TerminalKey kDelete = kNamed + 2;
inline constexpr TerminalKey kPageUp = kNamed + 3;
inline constexpr TerminalKey kPageDown = kNamed + 4;
inline constexpr TerminalKey kUp = kNamed + 5;
inline constexpr TerminalKey kDown = kNamed + 6;
inline constexpr TerminalKey kLeft = kNamed + 7;
inline constexpr TerminalKey kRight = kNamed + 8;
inline constexpr TerminalKey kInsert = kNamed + 9;
inline constexpr TerminalKey kHome = kNamed + 10;
inline constexpr TerminalKey kEnd = kNamed + 11;
inline constexpr TerminalKey kEnter = kNamed + 12;
inline constexpr TerminalKey kF1 = kNamed + 0x100;

constexpr TerminalKey Ctrl(char letter) {
  return letter & 0x1F;
}
constexpr TerminalKey F(int number) {
  return kF1 + number - 1;
}
}  // namespace terminal_key

enum class TerminalAction {
  kNone,             // nothing is bound to the key on this gauge
  kType,             // the key cap of the typed character, through the keyboard areas
  kTypeCap,          // a named key cap: "CLR", "DEL"
  kClick,            // the mouse area with the tooltip
  kPressKey,         // a computer key through the keyboard hooks
  kToggleFmcWindow,  // the pilot closes or reopens the FMC's panel window
  kNextWindow,       // show the next panel window
  kFlightControl,    // start/stop the flight, rate, pause: the target names it
  kQuit,
};

struct TerminalCommand {
  TerminalAction action = TerminalAction::kNone;
  std::string target;  // the cap or the tooltip
  std::uint32_t virtualKey = 0;

  bool operator==(const TerminalCommand&) const = default;
};

// keyboardMode: the gauge shows the "K" indicator, so the FMC's hook takes computer keys.
TerminalCommand ResolveTerminalKey(TerminalKey key, Look look, bool keyboardMode);

// The Windows virtual-key code of a US-layout key that gives this terminal key; nothing for keys
// that reach the gauge only through their mouse binding (Ctrl combinations, arrows, Tab).
std::optional<std::uint32_t> VirtualKeyOf(TerminalKey key);

struct BindingHelp {
  std::string keys;    // "F1-F6"
  std::string action;  // "LSK 1L-6L"
};

// The bindings of a gauge in the order of the table, for the help line and the README.
std::vector<BindingHelp> BindingHelpFor(Look look);

// The help entries as "KEYS action" joined by two blanks, wrapped to lines of at most width
// columns (an entry longer than a line stands alone).
std::vector<std::string> HelpLines(Look look, std::size_t width);

}  // namespace corvela::sim

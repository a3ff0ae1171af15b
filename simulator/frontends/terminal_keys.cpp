#include "frontends/terminal_keys.h"

#include <string_view>

#include "host/virtual_keys.h"

namespace corvela::sim {

namespace {

using namespace terminal_key;

struct Binding {
  TerminalKey first;  // the keys first..last; a range such as F1-F6 numbers its keys 1, 2, ...
  TerminalKey last;
  TerminalAction action;
  std::string_view airbus;  // the cap or tooltip on each gauge, '#' standing for the key's
  std::string_view boeing;  // number in the range; empty: the key does nothing on that gauge
  std::string_view keys;    // help: the keys and, when the target does not say it, the action
  std::string_view help;
};

constexpr std::string_view kAny = "*";  // bound on both gauges, with no target

// Control keys are the page keys and the flight's controls so that letters, digits, '/', '.', '-',
// '+' and blanks always type; Ctrl+H, Ctrl+J and Ctrl+M are left alone as terminals send them for
// Backspace and Enter.
constexpr Binding kBindings[] = {
    {' ', '~', TerminalAction::kType, kAny, kAny, "A-Z 0-9 / . - + Space", "type"},
    {F(1), F(6), TerminalAction::kClick, "LSK #L", "LSK #L", "F1-F6", "LSK 1L-6L"},
    {F(7), F(12), TerminalAction::kClick, "LSK #R", "LSK #R", "F7-F12", "LSK 1R-6R"},
    {kBackspace, kBackspace, TerminalAction::kTypeCap, "CLR", "CLR", "Bksp", ""},
    {kDelete, kDelete, TerminalAction::kTypeCap, "", "DEL", "Del", ""},
    {Ctrl('I'), Ctrl('I'), TerminalAction::kClick, "INIT Page", "INIT REF Page", "^I/Tab", ""},
    {Ctrl('D'), Ctrl('D'), TerminalAction::kClick, "DIR TO Page", "", "^D", ""},
    {Ctrl('F'), Ctrl('F'), TerminalAction::kClick, "F-PLN Page", "", "^F", ""},
    {Ctrl('R'), Ctrl('R'), TerminalAction::kClick, "RAD NAV Page", "ROUTE Page", "^R", ""},
    {Ctrl('L'), Ctrl('L'), TerminalAction::kClick, "", "LEGS Page", "^L", ""},
    {Ctrl('E'), Ctrl('E'), TerminalAction::kClick, "", "DEP/ARR Page", "^E", ""},
    {Ctrl('A'), Ctrl('A'), TerminalAction::kClick, "DATA Page", "", "^A", ""},
    {Ctrl('P'), Ctrl('P'), TerminalAction::kClick, "AIRPORT", "PROGRESS Page", "^P", ""},
    {Ctrl('N'), Ctrl('N'), TerminalAction::kClick, "MENU Page", "MENU Page", "^N", ""},
    {kUp, kUp, TerminalAction::kClick, "Scroll Up", "", "Up", ""},
    {kDown, kDown, TerminalAction::kClick, "Scroll Down", "", "Down", ""},
    {kPageUp, kPageUp, TerminalAction::kClick, "", "PREVIOUS Page", "PgUp", ""},
    {kPageDown, kPageDown, TerminalAction::kClick, "", "NEXT Page", "PgDn", ""},
    {kLeft, kLeft, TerminalAction::kClick, "Brightness -", "Brightness -", "Left", ""},
    {kRight, kRight, TerminalAction::kClick, "Brightness +", "Brightness +", "Right", ""},
    {Ctrl('K'), Ctrl('K'), TerminalAction::kClick, "Keyboard Mode", "Keyboard Mode", "^K",
     "keyboard mode"},
    {Ctrl('W'), Ctrl('W'), TerminalAction::kToggleFmcWindow, kAny, kAny, "^W",
     "close/open FMC window"},
    {Ctrl('O'), Ctrl('O'), TerminalAction::kNextWindow, kAny, kAny, "^O", "other window"},
    {Ctrl('T'), Ctrl('T'), TerminalAction::kFlightControl, "flight", "flight", "^T",
     "start/stop flight"},
    {Ctrl('G'), Ctrl('G'), TerminalAction::kFlightControl, "faster", "faster", "^G", "rate x2"},
    {Ctrl('V'), Ctrl('V'), TerminalAction::kFlightControl, "slower", "slower", "^V", "rate /2"},
    {Ctrl('B'), Ctrl('B'), TerminalAction::kFlightControl, "pause", "pause", "^B", "pause"},
    {Ctrl('Q'), Ctrl('Q'), TerminalAction::kQuit, kAny, kAny, "^Q", "quit"},
    {Ctrl('C'), Ctrl('C'), TerminalAction::kQuit, kAny, kAny, "", ""},
};

std::string_view TargetOn(const Binding& binding, Look look) {
  return look == Look::kAirbus ? binding.airbus : binding.boeing;
}

const Binding* FindBinding(TerminalKey key, Look look) {
  for (const Binding& binding : kBindings) {
    if (key >= binding.first && key <= binding.last && !TargetOn(binding, look).empty()) {
      return &binding;
    }
  }
  return nullptr;
}

std::string FillTarget(std::string_view pattern, int number) {
  std::string target(pattern);
  std::size_t hash = target.find('#');
  if (hash != std::string::npos) target.replace(hash, 1, std::to_string(number));
  return target;
}

char UpperCase(TerminalKey key) {
  return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

std::string ActionHelp(const Binding& binding, Look look) {
  if (!binding.help.empty()) return std::string(binding.help);
  std::string target(TargetOn(binding, look));
  constexpr std::string_view kPageSuffix = " Page";
  if (target.ends_with(kPageSuffix)) target.resize(target.size() - kPageSuffix.size());
  return target;
}

struct NamedKey {
  TerminalKey key;
  std::uint32_t virtualKey;
};

constexpr NamedKey kNamedVirtualKeys[] = {
    {kBackspace, 0x08}, {kEscape, 0x1B}, {kPageUp, 0x21}, {kPageDown, 0x22}, {kDelete, 0x2E},
};

constexpr std::uint32_t kVirtualF1 = 0x70;

}  // namespace

std::optional<std::uint32_t> VirtualKeyOf(TerminalKey key) {
  if (key >= F(1) && key <= F(12)) return kVirtualF1 + static_cast<std::uint32_t>(key - F(1));
  for (const NamedKey& named : kNamedVirtualKeys) {
    if (named.key == key) return named.virtualKey;
  }
  if (key > ' ' && key <= '~') return VirtualKeyByName(std::string(1, UpperCase(key)));
  if (key == ' ') return VirtualKeyByName("SPACE");
  return std::nullopt;
}

TerminalCommand ResolveTerminalKey(TerminalKey key, Look look, bool keyboardMode) {
  if (keyboardMode) {
    if (std::optional<std::uint32_t> virtualKey = VirtualKeyOf(key)) {
      return {TerminalAction::kPressKey, "", *virtualKey};
    }
  }
  const Binding* binding = FindBinding(key, look);
  if (binding == nullptr) return {};
  if (binding->action == TerminalAction::kType) {
    return {TerminalAction::kType, std::string(1, UpperCase(key)), 0};
  }
  std::string_view target = TargetOn(*binding, look);
  if (target == kAny) return {binding->action, "", 0};
  return {binding->action, FillTarget(target, key - binding->first + 1), 0};
}

std::vector<BindingHelp> BindingHelpFor(Look look) {
  std::vector<BindingHelp> entries;
  for (const Binding& binding : kBindings) {
    if (binding.keys.empty() || TargetOn(binding, look).empty()) continue;
    entries.push_back({std::string(binding.keys), ActionHelp(binding, look)});
  }
  return entries;
}

std::vector<std::string> HelpLines(Look look, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  for (const BindingHelp& entry : BindingHelpFor(look)) {
    std::string text = entry.keys + " " + entry.action;
    if (!line.empty() && line.size() + 2 + text.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : "  ") + text;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace corvela::sim

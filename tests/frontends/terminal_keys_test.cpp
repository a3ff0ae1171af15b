// The terminal's key binding table, resolved without a terminal or a gauge.
#include "frontends/terminal_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace corvela::sim {
namespace {

using namespace terminal_key;

struct ResolveCase {
  TerminalKey key;
  Look look;
  bool keyboardMode;
  TerminalCommand expected;
};

std::string Describe(const TerminalCommand& command) {
  return std::to_string(static_cast<int>(command.action)) + " \"" + command.target + "\" " +
         std::to_string(command.virtualKey);
}

TEST(TerminalKeys, ResolveToMouseAreasOutsideKeyboardMode) {
  const ResolveCase cases[] = {
      {F(1), Look::kAirbus, false, {TerminalAction::kClick, "LSK 1L"}},
      {F(6), Look::kAirbus, false, {TerminalAction::kClick, "LSK 6L"}},
      {F(7), Look::kBoeing, false, {TerminalAction::kClick, "LSK 1R"}},
      {F(12), Look::kBoeing, false, {TerminalAction::kClick, "LSK 6R"}},
      {'a', Look::kAirbus, false, {TerminalAction::kType, "A"}},
      {'Z', Look::kBoeing, false, {TerminalAction::kType, "Z"}},
      {'7', Look::kAirbus, false, {TerminalAction::kType, "7"}},
      {'/', Look::kAirbus, false, {TerminalAction::kType, "/"}},
      {' ', Look::kBoeing, false, {TerminalAction::kType, " "}},
      {kBackspace, Look::kAirbus, false, {TerminalAction::kTypeCap, "CLR"}},
      {kBackspace, Look::kBoeing, false, {TerminalAction::kTypeCap, "CLR"}},
      {kDelete, Look::kBoeing, false, {TerminalAction::kTypeCap, "DEL"}},
      {kDelete, Look::kAirbus, false, {}},
      {Ctrl('K'), Look::kAirbus, false, {TerminalAction::kClick, "Keyboard Mode"}},
      {kLeft, Look::kBoeing, false, {TerminalAction::kClick, "Brightness -"}},
      {kRight, Look::kAirbus, false, {TerminalAction::kClick, "Brightness +"}},
      {Ctrl('W'), Look::kAirbus, false, {TerminalAction::kToggleFmcWindow}},
      {Ctrl('O'), Look::kBoeing, false, {TerminalAction::kNextWindow}},
      {Ctrl('Q'), Look::kAirbus, false, {TerminalAction::kQuit}},
      {Ctrl('C'), Look::kBoeing, false, {TerminalAction::kQuit}},
      {kEscape, Look::kAirbus, false, {}},
      {kEnter, Look::kAirbus, false, {}},
      {0xE9, Look::kAirbus, false, {}},  // a character beyond ASCII
  };
  for (const ResolveCase& c : cases) {
    TerminalCommand command = ResolveTerminalKey(c.key, c.look, c.keyboardMode);
    EXPECT_EQ(command, c.expected) << "key " << c.key << ": " << Describe(command);
  }
}

TEST(TerminalKeys, InKeyboardModeComputerKeysGoToTheHookAndTheRestStayClicks) {
  const ResolveCase cases[] = {
      {'a', Look::kAirbus, true, {TerminalAction::kPressKey, "", 'A'}},
      {'Q', Look::kBoeing, true, {TerminalAction::kPressKey, "", 'Q'}},
      {'0', Look::kBoeing, true, {TerminalAction::kPressKey, "", '0'}},
      {' ', Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x20}},
      {'/', Look::kAirbus, true, {TerminalAction::kPressKey, "", 0xBF}},
      {'.', Look::kAirbus, true, {TerminalAction::kPressKey, "", 0xBE}},
      {'-', Look::kBoeing, true, {TerminalAction::kPressKey, "", 0xBD}},
      {'+', Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x6B}},
      {F(1), Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x70}},
      {F(12), Look::kBoeing, true, {TerminalAction::kPressKey, "", 0x7B}},
      {kBackspace, Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x08}},
      {kDelete, Look::kBoeing, true, {TerminalAction::kPressKey, "", 0x2E}},
      {kPageUp, Look::kBoeing, true, {TerminalAction::kPressKey, "", 0x21}},
      {kPageDown, Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x22}},
      {kEscape, Look::kAirbus, true, {TerminalAction::kPressKey, "", 0x1B}},
      {Ctrl('K'), Look::kBoeing, true, {TerminalAction::kClick, "Keyboard Mode"}},
      {Ctrl('I'), Look::kAirbus, true, {TerminalAction::kClick, "INIT Page"}},
      {kUp, Look::kAirbus, true, {TerminalAction::kClick, "Scroll Up"}},
      {Ctrl('Q'), Look::kAirbus, true, {TerminalAction::kQuit}},
      {Ctrl('W'), Look::kBoeing, true, {TerminalAction::kToggleFmcWindow}},
  };
  for (const ResolveCase& c : cases) {
    TerminalCommand command = ResolveTerminalKey(c.key, c.look, c.keyboardMode);
    EXPECT_EQ(command, c.expected) << "key " << c.key << ": " << Describe(command);
  }
}

// Every key the terminal can send, to look for what is bound to it.
std::vector<TerminalKey> AllKeys() {
  std::vector<TerminalKey> keys;
  for (TerminalKey key = 0; key < 0x80; ++key) keys.push_back(key);
  for (TerminalKey key = kNamed; key <= kEnter; ++key) keys.push_back(key);
  for (int number = 1; number <= 12; ++number) keys.push_back(F(number));
  return keys;
}

std::set<std::string> ClickTargets(Look look) {
  std::set<std::string> targets;
  for (TerminalKey key : AllKeys()) {
    TerminalCommand command = ResolveTerminalKey(key, look, false);
    if (command.action == TerminalAction::kClick) targets.insert(command.target);
  }
  return targets;
}

TEST(TerminalKeys, EveryAreaOfEachGaugeHasAKey) {
  std::set<std::string> airbus = {"INIT Page",   "DIR TO Page",   "F-PLN Page",   "RAD NAV Page",
                                  "DATA Page",   "MENU Page",     "AIRPORT",      "Scroll Up",
                                  "Scroll Down", "Keyboard Mode", "Brightness -", "Brightness +"};
  std::set<std::string> boeing = {"INIT REF Page", "MENU Page",     "ROUTE Page",    "LEGS Page",
                                  "DEP/ARR Page",  "PROGRESS Page", "PREVIOUS Page", "NEXT Page",
                                  "Keyboard Mode", "Brightness -",  "Brightness +"};
  for (std::set<std::string>* areas : {&airbus, &boeing}) {
    for (char side : {'L', 'R'}) {
      for (char row = '1'; row <= '6'; ++row) areas->insert(std::string("LSK ") + row + side);
    }
  }
  EXPECT_EQ(ClickTargets(Look::kAirbus), airbus);
  EXPECT_EQ(ClickTargets(Look::kBoeing), boeing);
}

TEST(TerminalKeys, EveryPrintableCharacterTypesOutsideKeyboardMode) {
  for (TerminalKey key = ' '; key <= '~'; ++key) {
    for (Look look : {Look::kAirbus, Look::kBoeing}) {
      EXPECT_EQ(ResolveTerminalKey(key, look, false).action, TerminalAction::kType)
          << "character " << static_cast<char>(key);
    }
  }
}

TEST(TerminalKeys, VirtualKeysOnlyForKeysAComputerKeyboardTypesOrTheHookKnows) {
  for (TerminalKey key : {Ctrl('A'), Ctrl('K'), kTab, kUp, kDown, kLeft, kRight, kInsert, kHome,
                          kEnd, kEnter, TerminalKey{0xE9}}) {
    EXPECT_FALSE(VirtualKeyOf(key).has_value()) << "key " << key;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    EXPECT_EQ(VirtualKeyOf(letter), static_cast<std::uint32_t>(letter - 'a' + 'A'));
  }
}

std::vector<std::string> HelpTexts(Look look) {
  std::vector<std::string> texts;
  for (const BindingHelp& entry : BindingHelpFor(look))
    texts.push_back(entry.keys + " " + entry.action);
  return texts;
}

TEST(TerminalKeys, HelpNamesTheBindingsOfTheLook) {
  std::vector<std::string> airbus = HelpTexts(Look::kAirbus);
  std::vector<std::string> boeing = HelpTexts(Look::kBoeing);
  auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (const char* text : {"^I/Tab INIT", "^F F-PLN", "^P AIRPORT", "Up Scroll Up", "Bksp CLR",
                           "F1-F6 LSK 1L-6L", "^K keyboard mode", "^Q quit"}) {
    EXPECT_TRUE(has(airbus, text)) << text;
  }
  for (const char* text : {"^I/Tab INIT REF", "^P PROGRESS", "PgUp PREVIOUS", "Del DEL",
                           "F7-F12 LSK 1R-6R", "^W close/open FMC window", "^O other window"}) {
    EXPECT_TRUE(has(boeing, text)) << text;
  }
  EXPECT_FALSE(has(airbus, "Del DEL"));
  EXPECT_FALSE(has(boeing, "^F F-PLN"));
}

TEST(TerminalKeys, HelpLinesWrapAtTheWidthAndKeepEveryEntry) {
  for (std::size_t width : {40u, 80u, 200u}) {
    std::vector<std::string> lines = HelpLines(Look::kAirbus, width);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), width) << line;
      joined += (joined.empty() ? "" : "  ") + line;
    }
    std::string expected;
    for (const std::string& text : HelpTexts(Look::kAirbus)) {
      expected += (expected.empty() ? "" : "  ") + text;
    }
    EXPECT_EQ(joined, expected) << "width " << width;
  }
  EXPECT_EQ(HelpLines(Look::kBoeing, 1000).size(), 1u);
}

}  // namespace
}  // namespace corvela::sim

// The terminal's keys carried out on a session: mouse areas outside keyboard mode, the keyboard
// hooks inside it, the FMC window and the choice of window.
#include "frontends/terminal_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "core/fmc.h"
#include "pages/boeing/boeing_fmc.h"
#include "session.h"

namespace corvela::sim {
namespace {

using namespace terminal_key;

void Press(TerminalController& controller, const std::string& keys) {
  for (char key : keys) controller.Handle(static_cast<unsigned char>(key));
}

struct PageKeyCase {
  Look look;
  TerminalKey key;
  std::int32_t page;
};

TEST(TerminalController, PageKeysChangeThePage) {
  const PageKeyCase cases[] = {
      {Look::kAirbus, Ctrl('I'), 9},  {Look::kAirbus, Ctrl('F'), 1},
      {Look::kAirbus, Ctrl('R'), 11}, {Look::kAirbus, Ctrl('A'), 0},
      {Look::kAirbus, Ctrl('D'), 10}, {Look::kAirbus, Ctrl('N'), 8},
      {Look::kBoeing, Ctrl('I'), 15}, {Look::kBoeing, Ctrl('R'), 1},
      {Look::kBoeing, Ctrl('L'), 17}, {Look::kBoeing, Ctrl('E'), 18},
      {Look::kBoeing, Ctrl('P'), 7},  {Look::kBoeing, Ctrl('N'), 13},
  };
  for (const PageKeyCase& c : cases) {
    Session session;
    session.OpenWindow(c.look);
    TerminalController controller(session);
    controller.Handle(c.key);
    EXPECT_EQ(session.fmc()->currentPage, c.page) << GaugeName(c.look) << " key " << c.key;
    EXPECT_EQ(controller.message(), "");
  }
}

// Every bound key finds its area on the gauge: a misspelt tooltip would leave a message.
TEST(TerminalController, EveryBoundKeyReachesAnAreaOfTheGauge) {
  for (Look look : {Look::kAirbus, Look::kBoeing}) {
    Session session;
    session.OpenWindow(look);
    TerminalController controller(session);
    for (TerminalKey key :
         {F(1),      F(2),      F(3),      F(4),       F(5),      F(6),      F(7),      F(8),
          F(9),      F(10),     F(11),     F(12),      Ctrl('A'), Ctrl('D'), Ctrl('E'), Ctrl('F'),
          Ctrl('I'), Ctrl('L'), Ctrl('N'), Ctrl('P'),  Ctrl('R'), kUp,       kDown,     kPageUp,
          kPageDown, kLeft,     kRight,    kBackspace, kDelete}) {
      TerminalCommand command = ResolveTerminalKey(key, look, false);
      if (command.action == TerminalAction::kNone) continue;
      controller.Handle(key);
      EXPECT_EQ(controller.message(), "") << GaugeName(look) << " key " << key;
    }
  }
}

TEST(TerminalController, LineSelectAndPreviousNextPages) {
  Session session;
  session.OpenWindow(Look::kBoeing);
  TerminalController controller(session);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  boeing.pageCount = 3;
  controller.Handle(kPageUp);
  EXPECT_EQ(boeing.pageIndex, 2u);
  controller.Handle(kPageDown);
  EXPECT_EQ(boeing.pageIndex, 0u);
  EXPECT_EQ(session.ReadScreen().pageNumber, "1/3");
}

TEST(TerminalController, TypingClicksTheKeyCapsAndEditKeysClearAndDelete) {
  Session session;
  int window = session.OpenWindow(Look::kBoeing);
  TerminalController controller(session);
  Press(controller, "ksea/1.5-");
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "KSEA/1.5-");
  controller.Handle(kBackspace);
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "KSEA/1.5");
  controller.Handle(kDelete);
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");
  EXPECT_TRUE(session.KeysReachingSimulator().empty());

  controller.Handle('+');  // the B737 keyboard has no plus key
  EXPECT_NE(controller.message().find("no key"), std::string::npos) << controller.message();
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");
  controller.Handle('A');
  EXPECT_EQ(controller.message(), "");
}

TEST(TerminalController, KeyboardModeTypesThroughTheHook) {
  for (Look look : {Look::kAirbus, Look::kBoeing}) {
    Session session;
    int window = session.OpenWindow(look);
    TerminalController controller(session);
    controller.Handle(Ctrl('K'));
    ASSERT_TRUE(session.ReadScreen(window).keyboard) << GaugeName(look);
    Press(controller, "kpdx ");
    EXPECT_EQ(session.ReadScreen(window).bottom.text, "KPDX ") << GaugeName(look);
    controller.Handle(kBackspace);
    EXPECT_EQ(session.ReadScreen(window).bottom.text, "KPDX") << GaugeName(look);
    EXPECT_TRUE(session.KeysReachingSimulator().empty());

    // Only the hook leaves keyboard mode on Escape.
    controller.Handle(kEscape);
    EXPECT_FALSE(session.ReadScreen(window).keyboard) << GaugeName(look);
    controller.Handle('z');
    EXPECT_EQ(session.ReadScreen(window).bottom.text, "KPDXZ") << GaugeName(look);
  }
}

TEST(TerminalController, ClosedFmcWindowTakesNoClicksAndPassesKeysOn) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  TerminalController controller(session);
  controller.Handle(Ctrl('W'));
  EXPECT_FALSE(session.IsFmcWindowVisible());
  controller.Handle('A');
  EXPECT_NE(controller.message(), "");
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");

  controller.Handle(Ctrl('W'));
  EXPECT_TRUE(session.IsFmcWindowVisible());
  controller.Handle(Ctrl('K'));
  controller.Handle(Ctrl('W'));
  controller.Handle('b');
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");
  ASSERT_EQ(session.KeysReachingSimulator().size(), 1u);
  EXPECT_EQ(session.KeysReachingSimulator()[0], static_cast<std::uint32_t>('B'));

  controller.Handle(Ctrl('W'));
  controller.Handle('b');
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "B");
}

TEST(TerminalController, OtherWindowKeyCyclesThroughTheWindowsAndQuitKeyQuits) {
  Session session;
  int airbus = session.OpenWindow(Look::kAirbus);
  int boeing = session.OpenWindow(Look::kBoeing);
  TerminalController controller(session);
  EXPECT_EQ(controller.shownWindow(), airbus);
  controller.Handle(kDelete);  // no DEL on the Airbus
  EXPECT_NE(controller.message(), "");
  controller.Handle(Ctrl('O'));
  EXPECT_EQ(controller.shownWindow(), boeing);
  controller.Handle(Ctrl('F'));  // no F-PLN key on the B737 CDU
  EXPECT_NE(controller.message(), "");
  controller.Handle(Ctrl('O'));
  EXPECT_EQ(controller.shownWindow(), airbus);
  controller.Handle(Ctrl('F'));
  EXPECT_EQ(controller.message(), "");
  EXPECT_EQ(session.fmc()->currentPage, 1);

  EXPECT_FALSE(controller.quitting());
  controller.Handle(Ctrl('Q'));
  EXPECT_TRUE(controller.quitting());
}

TEST(TerminalController, WithoutWindowsOnlyQuitting) {
  Session session;
  TerminalController controller(session);
  EXPECT_EQ(controller.shownWindow(), 0);
  controller.Handle('A');
  EXPECT_NE(controller.message(), "");
  controller.Handle(Ctrl('C'));
  EXPECT_TRUE(controller.quitting());
}

}  // namespace
}  // namespace corvela::sim

// Keyboard mode: keys are taken only while the mode is on and the FMC's window is open.
#include <gtest/gtest.h>

#include "core/fmc.h"
#include "pages/boeing/boeing_fmc.h"
#include "session.h"

namespace corvela {
namespace {

using sim::Look;
using sim::Session;

constexpr std::uint32_t kBack = 0x08, kEscape = 0x1B, kDelete = 0x2E, kPrior = 0x21, kNext = 0x22,
                        kShift = 0x10, kOemMinus = 0xBD;

TEST(KeyboardCapture, KeysPassUntilKeyboardModeIsOn) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  EXPECT_FALSE(session.PressKey('A'));
  EXPECT_EQ(session.KeysReachingSimulator().size(), 1u);

  session.Click(window, "Keyboard Mode");
  EXPECT_TRUE(session.ReadScreen(window).keyboard);
  EXPECT_TRUE(session.PressKey('A'));
  EXPECT_TRUE(session.PressKey('5'));
  EXPECT_TRUE(session.PressKey(kOemMinus));
  EXPECT_TRUE(session.PressKey(kShift));  // no character, still taken
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "A5-");
  EXPECT_EQ(session.KeysReachingSimulator().size(), 1u);
}

TEST(KeyboardCapture, ClosedWindowLetsKeysThroughWithoutLeavingTheMode) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  session.Click(window, "Keyboard Mode");
  session.SetFmcWindowVisible(false);
  EXPECT_FALSE(session.PressKey('A'));
  EXPECT_TRUE(session.ReadScreen(window).keyboard);
  session.SetFmcWindowVisible(true);
  EXPECT_TRUE(session.PressKey('B'));
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "B");
}

TEST(KeyboardCapture, FunctionKeysSelectLinesAndEscapeLeavesTheMode) {
  Session session;
  int window = session.OpenWindow(Look::kBoeing);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  session.Click(window, "Keyboard Mode");
  session.PressKey('A');
  session.PressKey('B');
  session.PressKey(kBack);
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "A");
  session.PressKey(kDelete);
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");
  boeing.pageCount = 2;
  session.PressKey(kNext);
  EXPECT_EQ(boeing.pageIndex, 1u);
  session.PressKey(kPrior);
  EXPECT_EQ(boeing.pageIndex, 0u);

  EXPECT_TRUE(session.PressKey(kEscape));
  EXPECT_FALSE(session.ReadScreen(window).keyboard);
  EXPECT_FALSE(session.PressKey('C'));
}

TEST(KeyboardCapture, AirbusTypesWhatTheKeyboardMapsForDeleteAndPageKeys) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  session.Click(window, "Keyboard Mode");
  EXPECT_TRUE(session.PressKey(kDelete));
  EXPECT_TRUE(session.PressKey(kPrior));
  EXPECT_EQ(session.ReadScreen(window).bottom.text, "");  // no character for them
}

TEST(KeyboardCapture, ANewFmcStartsWithKeysPassing) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  session.Click(window, "Keyboard Mode");
  session.CloseWindow(window);
  EXPECT_EQ(session.host().keyboardHooks().size(), 0u);
  EXPECT_FALSE(session.PressKey('A'));

  window = session.OpenWindow(Look::kAirbus);
  EXPECT_FALSE(session.PressKey('A'));
  session.Click(window, "Keyboard Mode");
  EXPECT_TRUE(session.PressKey('A'));
}

}  // namespace
}  // namespace corvela

// A restarted session is a new one: the fuzz targets run every input through one session and
// each finding must replay alone, so nothing an earlier input did may show in the next.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace corvela {
namespace {

using sim::Look;
using sim::Session;

// What a look shows after a few entries, and what the stand-in saw of them.
struct Trace {
  std::string screen;
  double elapsedSeconds = 0;
  std::size_t keyEvents = 0;
  std::size_t keysReachingSimulator = 0;
  std::uint32_t nav1Hz = 0;
};

Trace Drive(Session& session, Look look) {
  const bool airbus = look == Look::kAirbus;
  int window = session.OpenWindow(look);
  session.Click(window, airbus ? "INIT Page" : "INIT REF Page");
  session.Type(window, "KSEA/KPDX");
  session.Click(window, "LSK 1R");
  session.RunSeconds(1.0);
  session.Click(window, airbus ? "RAD NAV Page" : "LEGS Page");
  session.Type(window, "116.8");
  session.Click(window, "LSK 1L");
  session.RunSeconds(1.0);
  session.PressKey('A');
  Trace trace;
  const sim::Screen screen = session.ReadScreen(window);
  trace.screen = screen.title.text + "|" + screen.bottom.text;
  for (const sim::ScreenText& line : screen.data) trace.screen += "|" + line.text;
  for (const sim::ScreenText& line : screen.labels) trace.screen += "|" + line.text;
  trace.elapsedSeconds = session.ElapsedSeconds();
  trace.keyEvents = session.KeyEvents().size();
  trace.keysReachingSimulator = session.KeysReachingSimulator().size();
  trace.nav1Hz = session.radios().nav1.frequencyHz;
  return trace;
}

Trace DriveFresh(Look look) {
  Session session;
  return Drive(session, look);
}

void ExpectSameTrace(const Trace& restarted, const Trace& fresh) {
  EXPECT_EQ(restarted.screen, fresh.screen);
  EXPECT_EQ(restarted.elapsedSeconds, fresh.elapsedSeconds);
  EXPECT_EQ(restarted.keyEvents, fresh.keyEvents);
  EXPECT_EQ(restarted.keysReachingSimulator, fresh.keysReachingSimulator);
  EXPECT_EQ(restarted.nav1Hz, fresh.nav1Hz);
}

TEST(SessionRestart, LeavesNothingOfTheEarlierRunForEitherLook) {
  for (Look look : {Look::kAirbus, Look::kBoeing}) {
    const Trace fresh = DriveFresh(look);
    Session session;
    Drive(session, look == Look::kAirbus ? Look::kBoeing : Look::kAirbus);
    session.RunSeconds(5.0);
    session.Restart();
    EXPECT_TRUE(session.windows().empty());
    EXPECT_EQ(session.fmc(), nullptr);
    EXPECT_EQ(session.ElapsedSeconds(), 0.0);
    EXPECT_TRUE(session.KeyEvents().empty());
    ExpectSameTrace(Drive(session, look), fresh);
  }
}

// As the fuzz targets do it: the same look's window opened again after each restart, its mouse
// areas those the stand-in read at the first opening.
TEST(SessionRestart, TheSameLookOpenedAgainWorksAsInANewSession) {
  for (Look look : {Look::kAirbus, Look::kBoeing}) {
    SCOPED_TRACE(std::string(sim::GaugeName(look)));
    const Trace fresh = DriveFresh(look);
    Session session;
    for (int run = 0; run < 3; ++run) {
      ExpectSameTrace(Drive(session, look), fresh);
      session.Restart();
    }
  }
}

}  // namespace
}  // namespace corvela

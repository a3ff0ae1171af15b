#include "core/fmc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pages/boeing/boeing_fmc.h"
#include "session.h"

namespace corvela {
namespace {

using sim::Look;
using sim::Screen;
using sim::Session;

constexpr const char* kPresence = "TOVAQ_PRESENCE";

struct LookCase {
  Look look;
  std::int32_t page;
  std::int32_t previousPage;
  Color text;   // title, scratchpad and message
  Color data;   // data lines after the clear
  Color label;  // label lines after the clear
  const char* turnPoint;
};

void PrintTo(const LookCase& c, std::ostream* out) {
  *out << (c.look == Look::kAirbus ? "Airbus" : "Boeing");
}

class NewFmc : public ::testing::TestWithParam<LookCase> {};

TEST_P(NewFmc, StartsOnItsPageWithAnEmptyScreenInTheLooksColours) {
  const LookCase& c = GetParam();
  Session session;
  session.OpenWindow(c.look);
  FMC& fmc = *session.fmc();

  EXPECT_EQ(fmc.currentPage, c.page);
  EXPECT_EQ(fmc.previousPage, c.previousPage);
  EXPECT_EQ(fmc.turnPointName.view(), c.turnPoint);
  EXPECT_EQ(fmc.fieldSeparator.view(), "/");

  Screen screen = session.ReadScreen();
  EXPECT_EQ(screen.title.text, "");
  EXPECT_EQ(screen.title.displayColor, c.text);
  EXPECT_EQ(fmc.GetScratchpadDisplayColor(), c.text);
  EXPECT_EQ(fmc.GetMessageDisplayColor(), c.text);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(screen.data[i].text, "");
    EXPECT_EQ(screen.data[i].color, c.data);
    EXPECT_EQ(screen.data[i].displayColor, ScaleColorByBrightness(c.data, 1.0f));
    EXPECT_EQ(screen.labels[i].text, "");
    EXPECT_EQ(screen.labels[i].displayColor, c.label);
  }
}

TEST_P(NewFmc, HoldsTheInitialSettings) {
  Session session;
  session.OpenWindow(GetParam().look);
  FMC& fmc = *session.fmc();

  EXPECT_EQ(fmc.cruiseAltitude, 33000);
  EXPECT_EQ(fmc.costIndex, 50);
  EXPECT_EQ(fmc.transitionAltitude, 18000);
  EXPECT_EQ(fmc.ilsCourse, -1);
  EXPECT_EQ(fmc.brightness, 1.0f);
  EXPECT_EQ(fmc.lineCount, 12u);
  for (auto* ident : {&fmc.nav1Ident, &fmc.nav2Ident, &fmc.adf1Ident, &fmc.adf2Ident}) {
    EXPECT_EQ(ident->view(), "---");
  }
  EXPECT_FALSE(fmc.departureAirport.loaded);
  EXPECT_EQ(fmc.waypoints, nullptr);
  EXPECT_EQ(fmc.capacity, 0u);
  EXPECT_NE(fmc.gpsLink, nullptr);
  EXPECT_FALSE(fmc.IsKeyboardMode());
  EXPECT_FALSE(fmc.IsClearStateOn());
}

TEST_P(NewFmc, PublishesItsPresenceWhileItExists) {
  Session session;
  EXPECT_EQ(session.NamedVariable(kPresence), 0);
  session.OpenWindow(GetParam().look);
  EXPECT_NE(session.NamedVariable(kPresence), 0);
  EXPECT_EQ(session.NamedVariable(kPresence), std::trunc(session.NamedVariable(kPresence)));
  session.CloseAllWindows();
  EXPECT_EQ(session.NamedVariable(kPresence), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, NewFmc,
    ::testing::Values(LookCase{Look::kAirbus, 8, 9, kWhite, kGreen, kWhite, "T/P"},
                      LookCase{Look::kBoeing, 13, 13, kBoeingGreen, kBoeingGreen, kBoeingGreen,
                               "T-P"}),
    [](const auto& info) { return info.param.look == Look::kAirbus ? "Airbus" : "Boeing"; });

TEST(BoeingScreen, CentreLinesAreClearedGreenAndShownInTheirDataLineColour) {
  Session session;
  session.OpenWindow(Look::kBoeing);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  boeing.CentreLine(2).text.Set("HOLD");
  boeing.DataLine(2).color = kWhite;
  boeing.ApplyBrightness();

  Screen screen = session.ReadScreen();
  ASSERT_EQ(screen.centre.size(), 6u);
  EXPECT_EQ(screen.centre[2].text, "HOLD");
  EXPECT_EQ(boeing.CentreLine(2).color, kGreen);
  EXPECT_EQ(screen.centre[2].displayColor, kWhite);

  boeing.ClearScreen();
  EXPECT_EQ(boeing.GetCentreLineText(2), std::string());
}

struct BottomCase {
  Look look;
  const char* message;
  bool clearState;
  const char* scratchpad;
  const char* shown;
};

TEST(BottomLine, ShowsMessageOverClearTextOverScratchpad) {
  const BottomCase cases[] = {
      {Look::kAirbus, "NOT FOUND", true, "KSEA", "NOT FOUND"},
      {Look::kAirbus, "", true, "KSEA", "CLR"},
      {Look::kBoeing, "", true, "KSEA", "DELETE"},
      {Look::kAirbus, "", false, "KSEA", "KSEA"},
      {Look::kBoeing, "", false, "", ""},
  };
  for (const BottomCase& c : cases) {
    Session session;
    session.OpenWindow(c.look);
    FMC& fmc = *session.fmc();
    fmc.message.Set(c.message);
    fmc.deleteArmed = c.clearState;
    fmc.scratchpad.Set(c.scratchpad);
    fmc.messageColor = kAmber;
    fmc.ApplyBrightness();

    Screen screen = session.ReadScreen();
    EXPECT_EQ(screen.bottom.text, c.shown)
        << c.message << "/" << c.clearState << "/" << c.scratchpad;
    Color expected = (c.message[0] != '\0' || c.clearState) ? fmc.GetMessageDisplayColor()
                                                            : fmc.GetScratchpadDisplayColor();
    EXPECT_EQ(screen.bottom.displayColor, expected);
  }
}

TEST(DebugLog, SendsFormattedTextWhileEnabledAndCutsAt767Characters) {
  Session session;
  FMC::SetLogEnabled(true);
  FMC::Log("%d runways", 3);
  FMC::SetLogEnabled(false);
  FMC::Log("not sent");
  FMC::SetLogEnabled(true);
  FMC::Log("%s", std::string(1000, 'x').c_str());

  const auto& lines = session.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "3 runways");
  EXPECT_EQ(lines[1].size(), 767u);
}

TEST(DebugLog, IsSilentOnceAGaugeHasConnected) {
  Session session;
  session.OpenWindow(Look::kBoeing);
  session.RunFrames(3);
  EXPECT_TRUE(session.LogLines().empty());
  EXPECT_FALSE(FMC::IsLogEnabled());
}

}  // namespace
}  // namespace corvela

// The frame of the Airbus pages: the MENU prompt, CLR, the page keys, the scroll keys and
// arrows, the AIRPORT key, and the display colours following what a page draws.
#include <string>
#include <utility>

#include "airbus_session.h"
#include "navdata/performance_data.h"

namespace corvela::testing {
namespace {

using FrameTest = AirbusSession;

TEST_F(FrameTest, TheMenuPromptGoesWhenMenuIsLeftAndOnlyThen) {
  EXPECT_EQ(Title(), "MENU");
  EXPECT_EQ(Data("L1"), "<FMC");
  EXPECT_EQ(DataColor("L1"), kGreen);
  EXPECT_EQ(DataColor("L2"), kWhite);
  EXPECT_EQ(Bottom(), "SELECT DESIRED SYSTEM");
  Lsk("L1");
  EXPECT_EQ(Title(), "INIT");
  EXPECT_EQ(Bottom(), "");

  Lsk("L1");  // CO RTE
  EXPECT_EQ(Bottom(), "INOP");
  Click("DATA Page");
  EXPECT_EQ(Bottom(), "INOP");  // another page keeps it
  Click("MENU Page");
  EXPECT_EQ(Bottom(), "INOP");  // MENU does not replace a message
  Click("F-PLN Page");
  EXPECT_EQ(Bottom(), "");  // leaving MENU empties it, whatever put it there
}

TEST_F(FrameTest, ClrWithAMessageOnlyRemovesTheMessage) {
  Click("INIT Page");
  Type("AB");
  Lsk("L2");
  EXPECT_EQ(Bottom(), "INOP");
  session_.PressKeyCap(1, "CLR");
  session_.RunFrames(1);
  EXPECT_EQ(Bottom(), "AB");
  session_.PressKeyCap(1, "CLR");
  session_.RunFrames(1);
  EXPECT_EQ(Bottom(), "A");
  session_.PressKeyCap(1, "CLR");
  session_.PressKeyCap(1, "CLR");  // the scratchpad is empty: the CLR state
  session_.RunFrames(1);
  EXPECT_EQ(Bottom(), "CLR");
  EXPECT_TRUE(fmc().deleteArmed);
}

TEST_F(FrameTest, EachPageKeyShowsItsPage) {
  const std::pair<const char*, const char*> cases[] = {
      {"INIT Page", "INIT"},         {"DIR TO Page", "DIR"}, {"F-PLN Page", "F-PLN"},
      {"RAD NAV Page", "RADIO NAV"}, {"DATA Page", "DATA"},  {"MENU Page", "MENU"},
  };
  for (const auto& [key, title] : cases) {
    Click(key);
    EXPECT_EQ(Title(), title) << key;
  }
}

TEST_F(FrameTest, DisplayColoursFollowWhatThePageDrawsWithoutAPageChange) {
  Click("INIT Page");
  EXPECT_EQ(Screen().data[Index("R1")].displayColor, ScaleColorByBrightness(kAmber, 1.0f));
  Fly({kKsea, kOlm, kBtg, kKpdx});
  EXPECT_EQ(Data("R1"), "KSEA/KPDX");
  EXPECT_EQ(Screen().data[Index("R1")].displayColor, ScaleColorByBrightness(kCyan, 1.0f));
}

TEST_F(FrameTest, ScrollKeysAndArrowsOnTheFlightPlan) {
  // The route's entries alone; the rows of the tops of climb and descent are scrolled in the
  // procedures scenario.
  UsePerformanceFolder("/nonexistent/no-profiles");
  Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx});
  Click("F-PLN Page");
  struct Step {
    const char* key;
    const char* firstRow;
    bool forward;
    bool back;
  };
  const Step steps[] = {
      {nullptr, "KSEA", true, false},       {"Scroll Up", "SEA", true, true},
      {"Scroll Up", "OLM", false, true},    {"Scroll Up", "OLM", false, true},
      {"Scroll Down", "SEA", true, true},   {"Scroll Down", "KSEA", true, false},
      {"Scroll Down", "KSEA", true, false},
  };
  for (const Step& step : steps) {
    if (step.key != nullptr) Click(step.key);
    sim::Screen screen = Screen();
    SCOPED_TRACE(step.key != nullptr ? step.key : "first");
    EXPECT_EQ(screen.data[0].text, step.firstRow);
    EXPECT_EQ(screen.scrollForward, step.forward);
    EXPECT_EQ(screen.scrollBack, step.back);
  }
  Click("RAD NAV Page");
  EXPECT_FALSE(Screen().scrollForward);
  EXPECT_FALSE(Screen().scrollBack);
}

TEST_F(FrameTest, AirportAlternatesBetweenTheEndOfTheRouteAndTheFromWaypoint) {
  Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx});
  Click("F-PLN Page");
  const char* const firstRows[] = {"OLM", "KSEA", "OLM"};
  for (const char* first : firstRows) {
    Click("AIRPORT");
    EXPECT_EQ(Data("L1"), first);
  }
  Click("DIR TO Page");
  Click("AIRPORT");  // acts on F-PLN only
  EXPECT_EQ(fmc().routeListFirst, 0u);
}

TEST_F(FrameTest, AirportOnAShortRouteShowsTheListFromTheActiveWaypoint) {
  Fly({kKsea, kOlm, kBtg, kKpdx});
  Click("F-PLN Page");
  Click("AIRPORT");
  EXPECT_EQ(Data("L1"), "OLM");
  Click("AIRPORT");
  EXPECT_EQ(Data("L1"), "KSEA");
}

// With the first waypoint active there is no FROM waypoint: the lists start at the first entry
// and never wrap below it.
TEST_F(FrameTest, TheFirstWaypointActiveShowsTheRouteFromItsStart) {
  Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx});
  session_.flightPlan().SetActiveIndex(0);
  session_.RunSeconds(1);
  Click("DIR TO Page");
  EXPECT_EQ(fmc().routeListFirst, 0u);
  EXPECT_EQ(fmc().routeListMinimum, 0u);
  EXPECT_EQ(Data("L2"), "SEA");
  Click("F-PLN Page");
  EXPECT_EQ(Data("L1"), "KSEA");
  EXPECT_EQ(DataColor("L1"), kWhite);  // the active waypoint
  EXPECT_FALSE(Screen().scrollBack);
  Click("AIRPORT");
  EXPECT_EQ(Data("L1"), "OLM");
  Click("AIRPORT");  // no FROM waypoint: the list stays
  EXPECT_EQ(Data("L1"), "OLM");
  Click("Scroll Down");
  Click("Scroll Down");
  Click("Scroll Down");
  EXPECT_EQ(Data("L1"), "KSEA");
  EXPECT_EQ(fmc().routeListFirst, 0u);
}

}  // namespace
}  // namespace corvela::testing

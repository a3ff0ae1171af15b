// The F-PLN and DIR TO pages over the stand-in's flight plan.
#include <cmath>
#include <string>

#include "airbus_session.h"
#include "core/display_numbers.h"
#include "navdata/performance_data.h"
#include "world/map_display.h"

namespace corvela::testing {
namespace {

// The page as it is without a performance profile: no predictions, so no time column and no
// top of climb or descent rows (their tests are in predictions_page_test.cpp).
class FlightPlanPageTest : public AirbusSession {
 protected:
  FlightPlanPageTest() { UsePerformanceFolder("/nonexistent/no-profiles"); }
  std::string Course(std::uint32_t entry) {
    FixedText<16> text;
    text.Format("     %03d\xB0", RoundedDegrees(fmc().waypoints[entry].legCourse));
    return text.c_str();
  }
  std::string Nm(float distance, const char* tail) {
    return std::string(DistanceText(distance).view()) + " NM" + tail;
  }
};

TEST_F(FlightPlanPageTest, WithoutARouteBothPagesSayNoFpln) {
  Click("F-PLN Page");
  EXPECT_EQ(Title(), "F-PLN");
  EXPECT_EQ(Data("L1"), "NO FPLN");
  EXPECT_EQ(Label("L6"), "");
  Lsk("L1");
  EXPECT_EQ(Title(), "F-PLN");
  Click("DIR TO Page");
  EXPECT_EQ(Title(), "DIR");
  EXPECT_EQ(Data("L1"), "NO FPLN");
  EXPECT_EQ(DataColor("L1"), kCyan);
}

TEST_F(FlightPlanPageTest, ARouteOfTwoEntries) {
  Fly({kKsea, kKpdx});
  fmc().departureRunway.Set("16L");
  Click("F-PLN Page");
  EXPECT_EQ(Data("L1"), "KSEA16L");
  EXPECT_EQ(Data("R1"), "---/---");
  EXPECT_EQ(Label("L2"), Course(0));
  EXPECT_EQ(Label("R2"), Nm(fmc().activeWaypointDistance, "     "));  // the leg being flown
  EXPECT_EQ(Data("L2"), "KPDX");
  EXPECT_EQ(DataColor("L2"), kWhite);  // the active waypoint
  EXPECT_EQ(LabelColor("L2"), kGreen);
  EXPECT_EQ(Label("L6"), "DEST");
  EXPECT_EQ(Data("L6"), "KPDX");
  EXPECT_EQ(Label("R6"), "TOTAL DIST");
  EXPECT_EQ(Data("R6"), Nm(fmc().remainingDistance, ""));
  EXPECT_EQ(DataColor("R6"), kWhite);
  EXPECT_EQ(Data("L3"), "");
}

TEST_F(FlightPlanPageTest, OnlyTheLegBeingFlownShowsTheLiveDistance) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  Click("F-PLN Page");
  std::string before = Label("R2");
  EXPECT_EQ(before, Nm(fmc().activeWaypointDistance, "     "));
  EXPECT_EQ(Label("R3"), Nm(fmc().waypoints[1].legDistance, "     "));
  EXPECT_EQ(Label("L3"), Course(1));
  session_.SetAircraftPosition(47.0, -122.5);
  session_.RunSeconds(1);
  EXPECT_NE(Label("R2"), before);
  EXPECT_EQ(Label("R2"), Nm(fmc().activeWaypointDistance, "     "));
  EXPECT_EQ(Label("R3"), Nm(fmc().waypoints[1].legDistance, "     "));
}

TEST_F(FlightPlanPageTest, WithFiveEntriesDestAndTotalTakeTheLastLabels) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  fmc().arrivalRunway.Set("10R");
  Click("F-PLN Page");
  EXPECT_EQ(Data("L5"), "KPDX10R");
  EXPECT_EQ(Label("L5"), Course(3));
  EXPECT_EQ(Label("L6"), "DEST");
  EXPECT_EQ(Label("R6"), "TOTAL DIST");
  EXPECT_EQ(Data("L6"), "KPDX10R");
}

TEST_F(FlightPlanPageTest, L6ActsOnTheDestinationFromFiveEntries) {
  Fly({kKsea, kOlm, kBtg, kKpdx});
  Click("F-PLN Page");
  Lsk("L6");
  EXPECT_EQ(Title(), "F-PLN");  // four entries: L6 addresses nothing

  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  Lsk("L6");
  EXPECT_EQ(Title(), "KPDX ARRIVAL");
}

TEST_F(FlightPlanPageTest, RowKeysEditTheRoute) {
  Fly({kKsea, kOlm, kBtg, kKpdx});
  Click("F-PLN Page");
  Enter("SEA", "L2");
  session_.RunSeconds(1);
  EXPECT_EQ(Data("L2"), "SEA");
  EXPECT_EQ(Data("L3"), "OLM");
  session_.PressKeyCap(1, "CLR");
  Lsk("L3");
  session_.RunSeconds(1);
  EXPECT_EQ(Data("L3"), "BTG");
  Enter("SEA", "R2");  // right keys do nothing
  session_.RunSeconds(1);
  EXPECT_EQ(session_.flightPlan().size(), 4u);
}

TEST_F(FlightPlanPageTest, TheMapIsCentredOnTheFirstEntryShown) {
  Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx});
  session_.host().mapDisplay().mode = sim::kMapPlanMode;
  Click("F-PLN Page");
  EXPECT_EQ(session_.host().mapDisplay().centreWaypoint, 1);
  Click("Scroll Up");
  EXPECT_EQ(session_.host().mapDisplay().centreWaypoint, 2);
  Click("DIR TO Page");
  Click("Scroll Down");
  EXPECT_EQ(session_.host().mapDisplay().centreWaypoint, 2);  // written by F-PLN only
}

TEST_F(FlightPlanPageTest, TheFlightPlanFollowsTheSequencedWaypoint) {
  Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx});
  Click("F-PLN Page");
  session_.flightPlan().SetActiveIndex(3);
  session_.RunSeconds(1);
  EXPECT_EQ(Data("L1"), "OLM");  // the FROM waypoint at the top
  EXPECT_EQ(Data("L2"), "HQM");
  EXPECT_EQ(DataColor("L2"), kWhite);
  EXPECT_EQ(LabelColor("L3"), kWhite);
  EXPECT_EQ(DataColor("L1"), kGreen);
  Click("Scroll Down");
  EXPECT_EQ(Data("L1"), "OLM");  // not above the FROM waypoint
}

TEST_F(FlightPlanPageTest, DirToListsTheEntriesAfterTheFromWaypoint) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  session_.flightPlan().SetActiveIndex(2);
  session_.RunSeconds(1);
  Click("DIR TO Page");
  EXPECT_EQ(Data("L1"), "[   ]");
  EXPECT_EQ(DataColor("L1"), kCyan);
  EXPECT_EQ(Data("L2"), "OLM");
  EXPECT_EQ(DataColor("L2"), kWhite);
  EXPECT_EQ(Data("L3"), "BTG");
  EXPECT_EQ(DataColor("L3"), kGreen);
  EXPECT_EQ(Data("L4"), "KPDX");
  EXPECT_EQ(Data("L5"), "");
  Lsk("L5");  // no entry
  EXPECT_EQ(Title(), "DIR");

  Lsk("L2");  // always the active waypoint right after the DIR TO key
  EXPECT_EQ(Title(), "F-PLN");
  session_.RunSeconds(1);
  const auto& plan = session_.flightPlan().waypoints();
  ASSERT_EQ(plan.size(), 6u);
  EXPECT_EQ(plan[2].ident, "T/P");
  EXPECT_EQ(plan[3].ident, "OLM");
  EXPECT_EQ(session_.flightPlan().activeIndex(), 2u);
}

TEST_F(FlightPlanPageTest, DirToAWaypointTyped) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  Click("DIR TO Page");
  Lsk("L1");  // nothing typed: nothing searched
  EXPECT_EQ(Bottom(), "");
  Enter("UBG", "L1");
  session_.RunSeconds(1);
  const auto& plan = session_.flightPlan().waypoints();
  ASSERT_EQ(plan.size(), 7u);
  EXPECT_EQ(plan[1].ident, "T/P");
  EXPECT_EQ(plan[2].ident, "UBG");
}

}  // namespace
}  // namespace corvela::testing

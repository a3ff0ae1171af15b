// LEGS: the route from the active waypoint on, the highlighted active row, copy and close up,
// direct-to, insertion, and STEP of the map in plan mode.
#include <gtest/gtest.h>

#include "boeing/boeing_world.h"
#include "core/display_numbers.h"
#include "core/fmc.h"
#include "navdata/performance_data.h"
#include "pages/boeing/boeing_fmc.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

class BoeingLegs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a profile: dashes where no constraint applies (the predictions are tested in
    // predictions_pages_test.cpp).
    UsePerformanceFolder("/nonexistent/no-profiles");
    cdu_.LoadSevenEntryPlan();  // WPA is active
    cdu_.Click("LEGS Page");
  }
  BoeingFMC& fmc() { return *static_cast<BoeingFMC*>(cdu_.session().fmc()); }

  BoeingCdu cdu_;
};

TEST_F(BoeingLegs, ListsFromTheActiveWaypointWithTheLegIntoEachEntry) {
  EXPECT_EQ(cdu_.Title(), "ACT RTE   LEGS");
  EXPECT_EQ(cdu_.PageNumber(), "1/1");
  EXPECT_TRUE(cdu_.screen().highlight);
  const char* rows[] = {"L1", "L2", "L3", "L4", "L5"};
  const char* idents[] = {"WPA", "WPB", "WPC", "WPD", "WPE"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(cdu_.Data(rows[i]), idents[i]);
    EXPECT_EQ(cdu_.screen().data[6 + i].text, "---/-----");
  }
  // Due south: the course into each entry, with the degree sign of the CDU font.
  std::string course = cdu_.Label("L2");
  ASSERT_EQ(course.size(), 6u);
  EXPECT_EQ(course.substr(0, 2), "  ");
  EXPECT_EQ(course.back(), '\xB0');
  const RouteWaypoint& wpa = fmc().waypoints[1];
  // Rounded to the nearest mile, tenths below 10.
  EXPECT_EQ(cdu_.Label("R2"), std::string(DistanceText(wpa.legDistance).view()) + " NM      ");
  EXPECT_EQ(cdu_.Label("R1"),
            std::string(DistanceText(fmc().activeWaypointDistance).view()) + " NM      ");
  EXPECT_EQ(cdu_.Data("L6"), "<INDEX");
  EXPECT_EQ(cdu_.Data("R6"), "");  // STEP only in plan mode
}

TEST_F(BoeingLegs, CopyThenAnEarlierEntryClosesTheRouteUp) {
  cdu_.Lsk("L4");  // WPD copied
  EXPECT_EQ(cdu_.Bottom(), "WPD");
  cdu_.Lsk("L2");  // WPB and WPC go, WPD follows WPA
  cdu_.Frames(10);
  EXPECT_EQ(cdu_.PlanIdents(), (Idents{"KAAA", "WPA", "WPD", "WPE", "KBBB"}));
  EXPECT_EQ(cdu_.Bottom(), "");
  EXPECT_EQ(fmc().pendingCopyIndex, 0u);
}

TEST_F(BoeingLegs, CopyThenTheActiveEntryGoesDirectToTheCopy) {
  cdu_.Lsk("L3");  // WPC
  cdu_.Lsk("L1");  // the active entry
  cdu_.Frames(10);
  EXPECT_EQ(cdu_.PlanIdents(), (Idents{"KAAA", "T-P", "WPC", "WPD", "WPE", "KBBB"}));
  EXPECT_EQ(cdu_.session().flightPlan().activeIndex(), 1u);
}

TEST_F(BoeingLegs, CopyThenALaterEntryChangesNothing) {
  cdu_.Lsk("L2");
  cdu_.Lsk("L4");
  cdu_.Frames(10);
  EXPECT_EQ(cdu_.PlanIdents().size(), 7u);
  EXPECT_EQ(cdu_.Bottom(), "");
}

TEST_F(BoeingLegs, ClrAndDelCancelAPendingCopy) {
  cdu_.Lsk("L4");
  EXPECT_EQ(fmc().pendingCopyIndex, 4u);
  cdu_.Key("CLR");
  EXPECT_EQ(fmc().pendingCopyIndex, 0u);
  EXPECT_EQ(cdu_.Bottom(), "WP");
  cdu_.Key("DEL");
  cdu_.Lsk("L4");
  EXPECT_EQ(fmc().pendingCopyIndex, 4u);
  cdu_.Key("DEL");
  EXPECT_EQ(fmc().pendingCopyIndex, 0u);
  EXPECT_EQ(cdu_.Bottom(), "");
  // With the scratchpad already empty, CLR still cancels the copy and shows nothing new.
  fmc().pendingCopyIndex = 4;
  cdu_.Key("CLR");
  EXPECT_EQ(fmc().pendingCopyIndex, 0u);
  EXPECT_EQ(cdu_.Bottom(), "");
}

TEST_F(BoeingLegs, TypedTextInsertsBeforeAnEntryOrGoesDirectFromTheActiveOne) {
  cdu_.Type("WPX");
  cdu_.Lsk("L3");
  cdu_.Frames(10);
  EXPECT_EQ(cdu_.PlanIdents(), (Idents{"KAAA", "WPA", "WPB", "WPX", "WPC", "WPD", "WPE", "KBBB"}));
  EXPECT_EQ(cdu_.Title(), "ACT RTE   LEGS");
  cdu_.Type("WPX");
  cdu_.Lsk("L1");
  cdu_.Frames(10);
  Idents idents = cdu_.PlanIdents();
  ASSERT_GE(idents.size(), 3u);
  EXPECT_EQ(idents[1], "T-P");
  EXPECT_EQ(idents[2], "WPX");
  EXPECT_EQ(cdu_.Bottom(), "");
}

TEST_F(BoeingLegs, TheRightKeysAndStepOutsidePlanModeDoNothing) {
  cdu_.Type("WPX");
  for (const char* row : {"R1", "R2", "R3", "R4", "R5", "R6"}) cdu_.Lsk(row);
  cdu_.Frames(10);
  EXPECT_EQ(cdu_.PlanIdents().size(), 7u);
  EXPECT_EQ(cdu_.Bottom(), "WPX");
}

TEST_F(BoeingLegs, StepMovesTheMapCentreAlongTheShownEntriesAndWraps) {
  MapDisplay& map = cdu_.session().host().mapDisplay();
  map.mode = kMapPlanMode;
  map.centreWaypoint = 0;  // before the first entry shown
  cdu_.Frames(1);
  EXPECT_EQ(cdu_.Data("R6"), "STEP>");
  const int centres[] = {1, 2, 3, 4, 5, 1, 2};
  for (int expected : centres) {
    cdu_.Lsk("R6");
    EXPECT_EQ(map.centreWaypoint, expected);
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(cdu_.screen().centre[row].text, row + 1 == expected ? "<CTR>" : "") << row;
    }
  }
}

TEST_F(BoeingLegs, FlyingTheLastLegListsNothingOnOnePage) {
  cdu_.session().flightPlan().SetActiveIndex(6);
  cdu_.Frames(12);
  EXPECT_EQ(cdu_.PageNumber(), "1/1");
  EXPECT_EQ(cdu_.Data("L1"), "");
  EXPECT_TRUE(cdu_.screen().highlight);  // the band shows on page 1 with a route of 3 or more
}

TEST_F(BoeingLegs, WithoutRouteOnlyIndexActs) {
  cdu_.session().ClearFlightPlan();
  cdu_.session().RunSeconds(1);
  EXPECT_EQ(cdu_.Data("L1"), "NO ROUTE");
  EXPECT_FALSE(cdu_.screen().highlight);
  cdu_.Lsk("L6");
  EXPECT_EQ(cdu_.Title(), "INIT/REF INDEX");
}

}  // namespace
}  // namespace corvela::sim::testing

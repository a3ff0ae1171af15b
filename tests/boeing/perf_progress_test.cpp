// PERF INIT: the simulator's weights and the three entries, refused at 0 or below; PROGRESS:
// the leg being flown and the distance to go.
#include <gtest/gtest.h>

#include "boeing/boeing_world.h"
#include "core/display_numbers.h"
#include "core/fmc.h"
#include "navdata/performance_data.h"

namespace corvela::sim::testing {
namespace {

class BoeingPerfInit : public ::testing::Test {
 protected:
  void SetUp() override {
    cdu_.Click("MENU Page");
    cdu_.Lsk("L3");
  }
  BoeingCdu cdu_;
};

TEST_F(BoeingPerfInit, ShowsTheSimulatorsWeightsInThousandsOfPounds) {
  EXPECT_EQ(cdu_.Title(), "PERF INIT");
  EXPECT_EQ(cdu_.Data("L1"), "150.0/25.0%");
  EXPECT_EQ(cdu_.Data("L2"), "30.0");
  EXPECT_EQ(cdu_.Data("L3"), "120.0");
  EXPECT_EQ(cdu_.Data("L4"), "--.-");
  EXPECT_EQ(cdu_.Data("L5"), "50");
  EXPECT_EQ(cdu_.Data("R1"), "33000");
  EXPECT_EQ(cdu_.Data("R2"), "---\xB0/---");
  EXPECT_EQ(cdu_.Data("R5"), "18000");
  cdu_.session().host().aircraft().fuelWeightLb = 25550;
  cdu_.session().host().aircraft().zeroFuelWeightLb = 141250 - 25550;
  cdu_.Frames(1);
  EXPECT_EQ(cdu_.Data("L1"), "141.2/25.0%");
  EXPECT_EQ(cdu_.Data("L2"), "25.6");
  EXPECT_EQ(cdu_.Data("L3"), "115.7");
}

TEST_F(BoeingPerfInit, EntriesAreFlightLevelsBelow1000AndRefusedAtZeroOrBelow) {
  struct Case {
    const char* row;
    const char* entry;
    const char* shown;    // on the row afterwards
    const char* message;  // empty when taken
  };
  const Case cases[] = {
      {"R1", "350", "35000", ""},
      {"R1", "35000", "35000", ""},
      {"R1", "999", "35000", "INVALID ENTRY"},
      {"R1", "1000", "1000", ""},
      {"R1", "0", "1000", "INVALID ENTRY"},
      {"R1", "-350", "1000", "INVALID ENTRY"},
      {"R1", "FL", "1000", "INVALID ENTRY"},
      {"R1", "FL410", "41000", ""},
      {"R1", "41001", "41000", "INVALID ENTRY"},
      {"R5", "180", "18000", ""},
      {"R5", "-1", "18000", "INVALID ENTRY"},
      {"L5", "0", "0", ""},
      {"L5", "-5", "0", "INVALID ENTRY"},
      {"L5", "80", "80", ""},
      {"L5", "501", "80", "INVALID ENTRY"},
      {"L5", "500", "500", ""},
      {"L5", "99999999999", "500", "INVALID ENTRY"},
  };
  for (const Case& c : cases) {
    cdu_.Type(c.entry);
    cdu_.Lsk(c.row);
    EXPECT_EQ(cdu_.Data(c.row), c.shown) << c.row << " " << c.entry;
    EXPECT_EQ(cdu_.Bottom(), *c.message != '\0' ? c.message : "") << c.row << " " << c.entry;
    if (*c.message != '\0') {
      cdu_.Key("CLR");
      EXPECT_EQ(cdu_.Bottom(), c.entry);  // the text stays for correction
      cdu_.Key("DEL");
    }
  }
  cdu_.Lsk("L6");
  EXPECT_EQ(cdu_.Title(), "INIT/REF INDEX");
}

// Without a profile PROGRESS shows distances only (with predictions: predictions_pages_test.cpp).
TEST(BoeingProgress, ShowsTheLegBeingFlownAndTheDestination) {
  BoeingCdu cdu;
  UsePerformanceFolder("/nonexistent/no-profiles");
  cdu.LoadSevenEntryPlan();
  cdu.session().flightPlan().SetActiveIndex(2);
  cdu.Frames(12);
  cdu.Click("PROGRESS Page");
  EXPECT_EQ(cdu.Label("L1"), "FROM");
  EXPECT_EQ(cdu.Data("L1"), "WPA");
  EXPECT_EQ(cdu.Data("L2"), "WPB");
  EXPECT_EQ(cdu.Label("L2").size(), 3u);  // the course, three digits
  EXPECT_EQ(cdu.Label("R2"), "DTG");
  const FMC& fmc = *cdu.session().fmc();
  // What is left of the leg, as LEGS shows it, rounded.
  EXPECT_EQ(cdu.Data("R2"), DistanceText(fmc.activeWaypointDistance).view());
  EXPECT_EQ(cdu.Data("L4"), "KBBB");
  EXPECT_EQ(cdu.Data("R4"), DistanceText(fmc.remainingDistance).view());
  EXPECT_EQ(cdu.Data("L6"), "<INDEX");
  EXPECT_EQ(cdu.Data("R6"), "ROUTE>");
}

TEST(BoeingProgress, WithTheFirstWaypointActiveThereIsNoLegFrom) {
  BoeingCdu cdu;
  UsePerformanceFolder("/nonexistent/no-profiles");
  cdu.LoadSevenEntryPlan();
  cdu.session().flightPlan().SetActiveIndex(0);
  cdu.Frames(12);
  cdu.Click("PROGRESS Page");
  EXPECT_EQ(cdu.Label("L1"), "FROM");
  EXPECT_EQ(cdu.Data("L1"), "");
  EXPECT_EQ(cdu.Label("L2"), "");
  EXPECT_EQ(cdu.Data("L2"), "");
  EXPECT_EQ(cdu.Label("R2"), "");
  EXPECT_EQ(cdu.Data("L4"), "KBBB");
  EXPECT_EQ(cdu.Label("R4"), "DTG");
}

}  // namespace
}  // namespace corvela::sim::testing

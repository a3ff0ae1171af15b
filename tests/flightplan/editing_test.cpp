// Route edits from the flight-plan lines, direct-to and the DATA page commands, as the writes
// they make to the GPS module's flight plan.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/activities.h"
#include "core/fmc.h"
#include "plan_fixture.h"
#include "session.h"

namespace corvela {
namespace {

using testing::FakeGps;

class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.OpenWindow(sim::Look::kAirbus);
    fmc_ = session_.fmc();
  }

  std::vector<std::string> Writes(const std::string& prefix) const {
    std::vector<std::string> writes;
    std::copy_if(gps_.writes().begin(), gps_.writes().end(), std::back_inserter(writes),
                 [&](const std::string& w) { return w.rfind(prefix, 0) == 0; });
    return writes;
  }

  void Enter(const char* text, std::uint32_t line) {
    fmc_->message.Clear();
    fmc_->scratchpad.Set(text);
    fmc_->InsertWaypointEntry(line);
  }

  sim::Session session_;
  FakeGps gps_;
  FMC* fmc_ = nullptr;
};

TEST_F(EditingTest, TheDeleteModeDeletesTheLineWhateverTheScratchpadHolds) {
  fmc_->deleteArmed = true;
  Enter("SEA", 3);
  EXPECT_EQ(Writes("FlightPlanDeleteWaypoint"),
            std::vector<std::string>{"FlightPlanDeleteWaypoint=3"});
  EXPECT_FALSE(fmc_->deleteArmed);
  EXPECT_EQ(fmc_->scratchpad.view(), "SEA");
}

TEST_F(EditingTest, CoordinateEntriesInsertNumberedWaypointsKeepingTheActiveOne) {
  gps_.Set("FlightPlanActiveWaypoint", 2.0);
  Enter("N47 26.5/W122 18.3", 1);
  EXPECT_NEAR(gps_.Number("FlightPlanNewWaypointLatitude"), 47.441667, 1e-6);
  EXPECT_NEAR(gps_.Number("FlightPlanNewWaypointLongitude"), -122.305, 1e-9);
  EXPECT_EQ(gps_.Text("FlightPlanNewWaypointIdent"), "WPT-01");
  std::vector<std::string> order = Writes("FlightPlan");
  EXPECT_EQ(order.back(), "FlightPlanActiveWaypoint=2");
  EXPECT_EQ(order[order.size() - 2], "FlightPlanAddWaypoint=1");
  EXPECT_EQ(fmc_->scratchpad.view(), "");
  EXPECT_EQ(fmc_->currentPage, 1);

  Enter("S33/E151 12", 2);
  EXPECT_EQ(gps_.Text("FlightPlanNewWaypointIdent"), "WPT-02");
  EXPECT_DOUBLE_EQ(gps_.Number("FlightPlanNewWaypointLatitude"), -33.0);
  EXPECT_DOUBLE_EQ(gps_.Number("FlightPlanNewWaypointLongitude"), 151.2);

  Enter("N47.5/W122", 2);  // the fraction of the degrees is ignored
  EXPECT_DOUBLE_EQ(gps_.Number("FlightPlanNewWaypointLatitude"), 47.0);
  EXPECT_DOUBLE_EQ(gps_.Number("FlightPlanNewWaypointLongitude"), -122.0);
}

TEST_F(EditingTest, UnreadableOrOutOfRangeCoordinatesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"N47 XX/W122 10", "FORMAT ERROR"},
      {"N47 10/W122 XX", "FORMAT ERROR"},
      {"NXX/W122", "FORMAT ERROR"},
      {"N-5/W122", "FORMAT ERROR"},
      {"N91/W122", "ENTRY OUT OF RANGE"},
      {"N47 60/W122", "ENTRY OUT OF RANGE"},
      {"N47/W181", "ENTRY OUT OF RANGE"},
      {"N90 30/E10", "ENTRY OUT OF RANGE"},
      // Only plain decimal numbers: no NaN, infinity, exponent, sign or hex.
      {"N47 NAN/W122 10", "FORMAT ERROR"},
      {"N47 INF/W122 10", "FORMAT ERROR"},
      {"N47 -30/W122 10", "FORMAT ERROR"},
      {"N47 1E30/W122 10", "FORMAT ERROR"},
      {"N47 +30/W122 10", "FORMAT ERROR"},
      {"N47 0X1A/W122 10", "FORMAT ERROR"},
      {"NINF/W122", "FORMAT ERROR"},
      {"N47/W122 NAN", "FORMAT ERROR"},
      {"N47 3.0.1/W122 10", "FORMAT ERROR"},
      {"N4E1/W122", "FORMAT ERROR"},
      {"N99999999999/W122", "FORMAT ERROR"},
  };
  for (const auto& [entry, message] : cases) {
    Enter(entry, 1);
    EXPECT_EQ(fmc_->message.view(), message) << entry;
    EXPECT_EQ(fmc_->scratchpad.view(), entry);
  }
  EXPECT_TRUE(Writes("FlightPlanAddWaypoint").empty());
}

TEST_F(EditingTest, AnOldMessageStillShownStopsACoordinateEntry) {
  fmc_->scratchpad.Set("N47 10/W122 10");
  fmc_->message.Set("INOP");
  fmc_->InsertWaypointEntry(1);
  EXPECT_TRUE(Writes("FlightPlanAddWaypoint").empty());
}

TEST_F(EditingTest, PlaceBearingDistanceNeedsAllThreeFieldsAsPlainNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"SEA/090", "FORMAT ERROR"},
      {"SEA/-90/5", "FORMAT ERROR"},
      {"SEA/XX/5", "FORMAT ERROR"},
      {"SEA/090/-1", "FORMAT ERROR"},
      {"SEA/090/X", "FORMAT ERROR"},
      {"SEA/090/INF", "FORMAT ERROR"},
      {"SEA/090/NAN", "FORMAT ERROR"},
      {"SEA/090/1E30", "FORMAT ERROR"},
      {"SEA/INF/5", "FORMAT ERROR"},
      {"SEA/090/12NM", "FORMAT ERROR"},
      {"SEA/090/10800.1", "ENTRY OUT OF RANGE"},
  };
  for (const auto& [entry, message] : cases) {
    Enter(entry, 1);
    EXPECT_EQ(fmc_->message.view(), message) << entry;
    EXPECT_EQ(fmc_->scratchpad.view(), entry);
    EXPECT_NE(fmc_->activity, activities::kBearingDistancePlace) << entry;
  }
  EXPECT_TRUE(Writes("FlightPlanAddWaypoint").empty());
  gps_.SetSearchAnswers({"VK1    SEA "});
  Enter("SEA/090/10800", 1);
  EXPECT_EQ(fmc_->message.view(), "");
  EXPECT_EQ(fmc_->pbdDistance, 10800.0f);
}

TEST_F(EditingTest, PlaceBearingDistanceNamesTheWaypointAfterTheFreePlaceNumber) {
  testing::ScriptPlan(gps_, {{"A      KSEA", "KSEA", 47.4, -122.3, 1},
                             {"WK1    SEA1", "SEA1", 47.5, -122.3, 5},
                             {"WK1    SEA2", "SEA2", 47.6, -122.3, 5},
                             {"A      KLAX", "KLAX", 33.9, -118.4, 1}});
  fmc_->RefreshRouteCache();
  gps_.SetSearchAnswers({"VK1    SEA "});
  gps_.Set("FacilityIdent", std::string("SEA"));
  gps_.Set("FacilityLatitude", 47.435);
  gps_.Set("FacilityLongitude", -122.31);
  Enter("SEA/090/0", 3);
  EXPECT_EQ(fmc_->activity, activities::kBearingDistancePlace);
  EXPECT_EQ(fmc_->pbdBearing, 90);
  EXPECT_EQ(fmc_->pbdDistance, 0.0f);
  fmc_->activity = activities::kBearingDistancePlace;
  session_.RunFrames(1);
  EXPECT_EQ(fmc_->activity, activities::kNone);
  EXPECT_EQ(gps_.Text("FlightPlanNewWaypointIdent"), "SEA3");
  EXPECT_NEAR(gps_.Number("FlightPlanNewWaypointLatitude"), 47.435, 1e-9);
  EXPECT_EQ(Writes("FlightPlanAddWaypoint").back(), "FlightPlanAddWaypoint=3");
}

TEST_F(EditingTest, DirectToALaterWaypointDeletesTheOnesBeforeIt) {
  gps_.Set("FlightPlanActiveWaypoint", 2.0);
  session_.SetAircraftPosition(47.0, -122.0);
  fmc_->DirectToRouteWaypoint(5);
  const std::vector<std::string> expected = {"FlightPlanDeleteWaypoint=2",
                                             "FlightPlanDeleteWaypoint=2",
                                             "FlightPlanDeleteWaypoint=2",
                                             "FlightPlanNewWaypointLatitude=47",
                                             "FlightPlanNewWaypointLongitude=-122",
                                             "FlightPlanNewWaypointIdent=T/P",
                                             "FlightPlanAddWaypoint=2",
                                             "FlightPlanActiveWaypoint=2"};
  std::vector<std::string> writes = Writes("FlightPlan");
  writes.erase(std::remove(writes.begin(), writes.end(), "FlightPlanIsActiveWaypointLocked=0"),
               writes.end());
  EXPECT_EQ(writes, expected);
}

TEST_F(EditingTest, DirectToANewWaypointPutsTheTurnPointBeforeTheTarget) {
  gps_.Set("FlightPlanActiveWaypoint", 1.0);
  gps_.SetSearchAnswers({"VK1    SEA "});
  fmc_->scratchpad.Set("SEA");
  fmc_->StartDirectToEntry();
  EXPECT_EQ(gps_.Text("FlightPlanNewWaypointICAO"), "VK1    SEA ");
  EXPECT_EQ(gps_.Text("FlightPlanNewWaypointIdent"), "T/P");
  std::vector<std::string> adds = Writes("FlightPlanAddWaypoint");
  EXPECT_EQ(adds, (std::vector<std::string>{"FlightPlanAddWaypoint=1", "FlightPlanAddWaypoint=1"}));
  EXPECT_EQ(Writes("FlightPlanActiveWaypoint").back(), "FlightPlanActiveWaypoint=1");
  EXPECT_EQ(fmc_->scratchpad.view(), "");
}

TEST_F(EditingTest, TheDataPageLooksUpOnlyOneAirportOfExactlyThatIdent) {
  fmc_->message.Clear();
  fmc_->scratchpad.Clear();
  fmc_->DataPageCommand(0);
  EXPECT_EQ(fmc_->message.view(), "ENTER IDENT");

  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, ""}, {{"A      KSEA", "A      KSEB"}, ""}, {{"A      KSEAX"}, "NOT FOUND"}};
  for (const auto& [answers, message] : cases) {
    gps_.SetSearchAnswers(answers);
    fmc_->message.Clear();
    fmc_->scratchpad.Set("KSEA");
    fmc_->DataPageCommand(0);
    EXPECT_EQ(fmc_->message.view(), message);
    EXPECT_EQ(fmc_->activity, activities::kNone);
  }
  gps_.SetSearchAnswers({"A      KSEA"});
  fmc_->DataPageCommand(0);
  EXPECT_EQ(fmc_->activity, activities::kAirportInformation);
  EXPECT_EQ(fmc_->lookedUpAirport.ident.view(), "KSEA");
  EXPECT_EQ(Writes("WaypointAirportICAO").back(), "WaypointAirportICAO=A      KSEA");
}

}  // namespace
}  // namespace corvela

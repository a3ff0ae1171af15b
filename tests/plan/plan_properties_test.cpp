// The GPS module's flight-plan properties as the gauge's edits use them: describe, add at an
// index, delete, direct to a destination, the active waypoint, and the plan's own values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/gps_fixture.h"
#include "plan_world.h"

namespace corvela::sim::testing {
namespace {

constexpr const char* kKsea = "A      KSEA";
constexpr const char* kKlax = "A      KLAX";
constexpr const char* kSea = "VK1    SEA";
constexpr const char* kBtg = "VK1    BTG";

using Idents = std::vector<std::string>;

class PlanPropertiesTest : public ::testing::Test {
 protected:
  PlanPropertiesTest() {
    aircraft_.latitude = kSeattleLatitude;
    aircraft_.longitude = kSeattleLongitude;
    aircraft_.altitudeFeet = 1000;
    gps_.AttachWorld(aircraft_, clock_);
  }

  void Add(const char* icao, double index) {
    client_.SetText("FlightPlanNewWaypointICAO", icao);
    client_.SetNumber("FlightPlanAddWaypoint", index);
  }
  void AddAt(double latitude, double longitude, const char* ident, double index) {
    client_.SetNumber("FlightPlanNewWaypointLatitude", latitude);
    client_.SetNumber("FlightPlanNewWaypointLongitude", longitude);
    client_.SetText("FlightPlanNewWaypointIdent", ident);
    client_.SetNumber("FlightPlanAddWaypoint", index);
  }
  // KSEA, SEA, KLAX, with KLAX active.
  void BuildSeattleToLosAngeles() {
    Add(kKsea, 0);
    Add(kKlax, 1);
    Add(kSea, 1);
  }
  std::string TextOf(int index, const char* property) {
    client_.SetNumber("FlightPlanWaypointIndex", index);
    return client_.Text(property).value_or("<null>");
  }
  double NumberOf(int index, const char* property) {
    client_.SetNumber("FlightPlanWaypointIndex", index);
    return client_.Number(property);
  }
  std::vector<std::string> PlanIdents() {
    std::vector<std::string> idents;
    const int count = static_cast<int>(client_.Number("FlightPlanWaypointsNumber"));
    for (int i = 0; i < count; ++i) idents.push_back(TextOf(i, "FlightPlanWaypointIdent"));
    return idents;
  }
  double Active() { return client_.Number("FlightPlanActiveWaypoint"); }

  Aircraft aircraft_;
  Clock clock_;
  GpsModuleEmulation gps_{PlanWorld(), 2};
  GpsClient client_{gps_};
};

TEST_F(PlanPropertiesTest, AnAddedWaypointTakesTheIndexItWasAddedAt) {
  struct Case {
    double index;
    Idents expected;
  };
  for (const Case& c :
       {Case{0, {"BTG", "KSEA", "SEA", "KLAX"}}, Case{1, {"KSEA", "BTG", "SEA", "KLAX"}},
        Case{3, {"KSEA", "SEA", "KLAX", "BTG"}},
        // The gauge sends indexes as unsigned numbers: past the end appends.
        Case{99, {"KSEA", "SEA", "KLAX", "BTG"}}}) {
    gps_.flightPlan().Clear();
    BuildSeattleToLosAngeles();
    ASSERT_EQ(PlanIdents(), (Idents{"KSEA", "SEA", "KLAX"}));
    Add(kBtg, c.index);
    EXPECT_EQ(PlanIdents(), c.expected) << "index " << c.index;
  }
}

TEST_F(PlanPropertiesTest, AWaypointReadsWithItsKeyIdentPositionAltitudeTypeAndAirway) {
  BuildSeattleToLosAngeles();
  AddAt(46.25, -122.5, "WPT-01", 3);
  PlanContents withAirway{.waypoints = gps_.flightPlan().waypoints()};
  withAirway.waypoints[1].airway = "J1";
  gps_.flightPlan().Load(withAirway);
  EXPECT_EQ(TextOf(1, "FlightPlanWaypointICAO"), "VK1    SEA  ");
  EXPECT_EQ(TextOf(1, "FlightPlanWaypointIdent"), "SEA");
  EXPECT_DOUBLE_EQ(NumberOf(1, "FlightPlanWaypointLatitude"), 47.435373);
  EXPECT_DOUBLE_EQ(NumberOf(1, "FlightPlanWaypointLongitude"), -122.309616);
  EXPECT_DOUBLE_EQ(NumberOf(1, "FlightPlanWaypointAltitude"), 106.2);  // metres
  struct TypeCase {
    int index;
    double type;
  };
  for (const TypeCase& c : {TypeCase{0, 1}, TypeCase{1, 3}, TypeCase{2, 1}, TypeCase{3, 5}}) {
    EXPECT_EQ(NumberOf(c.index, "FlightPlanWaypointType"), c.type) << c.index;
  }
  EXPECT_EQ(TextOf(3, "FlightPlanWaypointICAO"), "U      WPT-01");
  EXPECT_DOUBLE_EQ(NumberOf(3, "FlightPlanWaypointLatitude"), 46.25);
  EXPECT_EQ(NumberOf(3, "FlightPlanWaypointAltitude"), 0);
  EXPECT_EQ(TextOf(1, "FlightPlanWaypointAirwayIdent"), "J1");
  EXPECT_EQ(TextOf(2, "FlightPlanWaypointAirwayIdent"), "");
  // Past the end and negative indexes select nothing.
  for (int index : {4, -1}) {
    EXPECT_EQ(TextOf(index, "FlightPlanWaypointIdent"), "") << index;
    EXPECT_EQ(NumberOf(index, "FlightPlanWaypointLatitude"), 0) << index;
    EXPECT_EQ(NumberOf(index, "FlightPlanWaypointType"), 0) << index;
  }
}

TEST_F(PlanPropertiesTest, TheWaypointDescribedLastIsTheOneAdded) {
  client_.SetText("FlightPlanNewWaypointICAO", kSea);
  AddAt(46.0, -122.0, "USR", 0);  // the position comes after the key
  client_.SetNumber("FlightPlanNewWaypointLatitude", 45.0);
  client_.SetNumber("FlightPlanNewWaypointLongitude", -121.0);
  client_.SetText("FlightPlanNewWaypointIdent", "USR2");
  client_.SetText("FlightPlanNewWaypointICAO", kBtg);  // the key comes after the position
  client_.SetNumber("FlightPlanAddWaypoint", 1);
  EXPECT_EQ(PlanIdents(), (Idents{"USR", "BTG"}));
  EXPECT_EQ(NumberOf(0, "FlightPlanWaypointType"), 5);
  EXPECT_EQ(NumberOf(1, "FlightPlanWaypointType"), 3);
}

TEST_F(PlanPropertiesTest, AKeyTheDatabaseDoesNotHoldAddsNothing) {
  BuildSeattleToLosAngeles();
  for (const char* key : {"VK1    XYZ", "", "A      KAAA", "WK1    SEA"}) {
    Add(key, 1);
    EXPECT_EQ(PlanIdents(), (Idents{"KSEA", "SEA", "KLAX"})) << key;
  }
}

TEST_F(PlanPropertiesTest, DeletingRemovesTheWaypointAtTheIndex) {
  struct Case {
    double index;
    Idents expected;
  };
  for (const Case& c :
       {Case{0, {"SEA", "KLAX"}}, Case{1, {"KSEA", "KLAX"}}, Case{2, {"KSEA", "SEA"}},
        Case{3, {"KSEA", "SEA", "KLAX"}}, Case{-1, {"KSEA", "SEA", "KLAX"}}}) {
    gps_.flightPlan().Clear();
    BuildSeattleToLosAngeles();
    client_.SetNumber("FlightPlanDeleteWaypoint", c.index);
    EXPECT_EQ(PlanIdents(), c.expected) << "index " << c.index;
  }
}

TEST_F(PlanPropertiesTest, TheActiveWaypointStaysOnItsWaypointThroughEdits) {
  Add(kKsea, 0);
  Add(kKlax, 1);
  EXPECT_EQ(Active(), 0);  // adding after the active waypoint leaves it
  client_.SetNumber("FlightPlanActiveWaypoint", 1);
  Add(kSea, 1);            // KSEA, SEA, KLAX
  EXPECT_EQ(Active(), 2);  // KLAX kept as SEA went in before it
  client_.SetNumber("FlightPlanActiveWaypoint", 1);
  EXPECT_EQ(Active(), 1);
  Add(kBtg, 3);  // after the active one: no change
  EXPECT_EQ(Active(), 1);
  Add(kBtg, 0);  // before it: the same waypoint moves down
  EXPECT_EQ(Active(), 2);
  client_.SetNumber("FlightPlanDeleteWaypoint", 0);
  EXPECT_EQ(Active(), 1);
  client_.SetNumber("FlightPlanDeleteWaypoint", 1);  // the active one: the next becomes active
  EXPECT_EQ(Active(), 1);
  EXPECT_EQ(PlanIdents(), (Idents{"KSEA", "KLAX", "BTG"}));
  client_.SetNumber("FlightPlanActiveWaypoint", 2);
  client_.SetNumber("FlightPlanDeleteWaypoint", 2);  // the last and active one
  EXPECT_EQ(Active(), 1);
  client_.SetNumber("FlightPlanActiveWaypoint", 7);  // kept inside the plan
  EXPECT_EQ(Active(), 1);
  client_.SetNumber("FlightPlanActiveWaypoint", 0.9);  // whole indexes
  EXPECT_EQ(Active(), 0);
}

// The gauge's insertion: read the active waypoint, add, write it back.
TEST_F(PlanPropertiesTest, AnInsertionAtTheActiveIndexMakesTheNewWaypointActive) {
  BuildSeattleToLosAngeles();
  client_.SetNumber("FlightPlanActiveWaypoint", 2);
  const double active = Active();
  Add(kBtg, active);
  client_.SetNumber("FlightPlanActiveWaypoint", active);
  EXPECT_EQ(PlanIdents(), (Idents{"KSEA", "SEA", "BTG", "KLAX"}));
  EXPECT_EQ(TextOf(static_cast<int>(Active()), "FlightPlanWaypointIdent"), "BTG");
}

TEST_F(PlanPropertiesTest, DirectToDestinationFliesFromThePresentPosition) {
  BuildSeattleToLosAngeles();
  client_.SetNumber("FlightPlanCruisingAltitude", 10668);
  client_.SetText("FlightPlanDescription", "KSEA, KLAX");
  client_.SetText("FlightPlanNewWaypointICAO", kBtg);
  client_.SetNumber("FlightPlanDirectToDestination", 1);
  EXPECT_EQ(PlanIdents(), (Idents{"PPOS", "BTG"}));
  EXPECT_EQ(Active(), 1);
  EXPECT_EQ(NumberOf(0, "FlightPlanWaypointType"), 5);
  EXPECT_DOUBLE_EQ(NumberOf(0, "FlightPlanWaypointLatitude"), kSeattleLatitude);
  EXPECT_DOUBLE_EQ(NumberOf(0, "FlightPlanWaypointLongitude"), kSeattleLongitude);
  EXPECT_DOUBLE_EQ(NumberOf(0, "FlightPlanWaypointAltitude"), 304.8);
  EXPECT_EQ(client_.Number("FlightPlanCruisingAltitude"), 10668);
  EXPECT_EQ(client_.Text("FlightPlanDescription"), "KSEA, KLAX");
}

TEST_F(PlanPropertiesTest, DirectToAnUnknownKeyOrWithZeroChangesNothing) {
  BuildSeattleToLosAngeles();
  client_.SetText("FlightPlanNewWaypointICAO", "VK1    XYZ");
  client_.SetNumber("FlightPlanDirectToDestination", 1);
  client_.SetText("FlightPlanNewWaypointICAO", kBtg);
  client_.SetNumber("FlightPlanDirectToDestination", 0);
  EXPECT_EQ(PlanIdents(), (Idents{"KSEA", "SEA", "KLAX"}));
}

// The FMC's new route: direct to the arrival, the departure added before it, the present
// position removed.
TEST_F(PlanPropertiesTest, TheNewRouteSequenceLeavesDepartureAndArrival) {
  client_.SetText("FlightPlanNewWaypointICAO", kKlax);
  client_.SetNumber("FlightPlanDirectToDestination", 1);
  Add(kKsea, 1);
  client_.SetNumber("FlightPlanActiveWaypoint", 2);
  client_.SetNumber("FlightPlanDeleteWaypoint", 0);
  EXPECT_EQ(PlanIdents(), (Idents{"KSEA", "KLAX"}));
  EXPECT_EQ(Active(), 1);
}

TEST_F(PlanPropertiesTest, ThePlanIsActiveWhileItHasWaypoints) {
  EXPECT_EQ(client_.Number("FlightPlanIsActiveFlightPlan"), 0);
  EXPECT_EQ(client_.Number("FlightPlanWaypointsNumber"), 0);
  Add(kKsea, 0);
  EXPECT_EQ(client_.Number("FlightPlanIsActiveFlightPlan"), 1);
  EXPECT_EQ(Active(), 0);  // one waypoint: flown to
  client_.SetNumber("FlightPlanDeleteWaypoint", 0);
  EXPECT_EQ(client_.Number("FlightPlanIsActiveFlightPlan"), 0);
  EXPECT_EQ(Active(), 0);
}

TEST_F(PlanPropertiesTest, CruisingAltitudeDescriptionAndLockAreKept) {
  struct Case {
    const char* property;
    double value;
  };
  for (const Case& c :
       {Case{"FlightPlanCruisingAltitude", 10668},  // metres
        Case{"FlightPlanIsActiveWaypointLocked", 1}, Case{"FlightPlanIsActiveWaypointLocked", 0}}) {
    client_.SetNumber(c.property, c.value);
    EXPECT_EQ(client_.Number(c.property), c.value) << c.property;
  }
  client_.SetText("FlightPlanDescription", "TOVAQ - KSEA/16L, KLAX/25R");
  EXPECT_EQ(client_.Text("FlightPlanDescription"), "TOVAQ - KSEA/16L, KLAX/25R");
  gps_.flightPlan().Clear();
  EXPECT_EQ(client_.Number("FlightPlanCruisingAltitude"), 0);
  EXPECT_EQ(client_.Text("FlightPlanDescription"), "");
}

}  // namespace
}  // namespace corvela::sim::testing

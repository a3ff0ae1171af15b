// Flight-plan files read into the stand-in's plan: the FMC's own export, another planner's
// file, the coordinates, and malformed files, which are refused and leave the plan as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontends/script.h"
#include "plan_world.h"
#include "session.h"
#include "world/pln_coordinates.h"

namespace corvela::sim::testing {
namespace {

namespace fs = std::filesystem;

constexpr double kMetresPerFoot = 0.3048;

class PlnReadingTest : public ::testing::Test {
 protected:
  FlightPlan& Plan() { return session_.flightPlan(); }
  std::vector<std::string> Idents() {
    std::vector<std::string> idents;
    for (const PlanWaypoint& waypoint : Plan().waypoints()) idents.push_back(waypoint.ident);
    return idents;
  }

  TemporaryFolder temporary_;
  Session session_{{.navData = PlanWorld(), .documentsFolder = temporary_.path()}};
};

TEST_F(PlnReadingTest, TheExportsOwnFileBecomesTheActivePlan) {
  session_.LoadFlightPlan(GoldenFile("TOVAQ-KSEA to KLAX.pln"));
  ASSERT_EQ(Plan().size(), 3u);
  EXPECT_TRUE(Plan().IsActive());
  EXPECT_EQ(Plan().activeIndex(), 1u);
  EXPECT_EQ(Plan().description(), "TOVAQ - KSEA/16L, KLAX");
  EXPECT_DOUBLE_EQ(Plan().cruisingAltitudeMetres(), 35000 * kMetresPerFoot);
  struct Expected {
    const char* key;
    const char* ident;
    WaypointType type;
    double latitude;
  };
  const Expected expected[] = {{"A      KSEA ", "KSEA", WaypointType::kAirport, 47.449},
                               {"VK1    SEA  ", "SEA", WaypointType::kVor, 47.435373},
                               {"A      KLAX ", "KLAX", WaypointType::kAirport, 33.9425}};
  for (std::size_t i = 0; i < 3; ++i) {
    const PlanWaypoint& waypoint = Plan().waypoints()[i];
    EXPECT_EQ(waypoint.icaoKey, expected[i].key) << i;
    EXPECT_EQ(waypoint.ident, expected[i].ident) << i;
    EXPECT_EQ(waypoint.type, expected[i].type) << i;
    // The database's position, not the file's rounded seconds.
    EXPECT_DOUBLE_EQ(waypoint.position.latitudeDeg, expected[i].latitude) << i;
  }
  EXPECT_DOUBLE_EQ(Plan().waypoints()[0].altitudeMetres, 131.7);
}

TEST_F(PlnReadingTest, APlannersFileTakesKnownFacilitiesFromTheDatabaseAndKeepsTheRest) {
  session_.LoadFlightPlan(GoldenFile("planner-KPDX-KSEA.pln"));
  ASSERT_EQ(Idents(), (std::vector<std::string>{"KPDX", "OS", "BTG", "ELMAA", "MYWPT", "KSEA"}));
  EXPECT_EQ(Plan().description(), "KPDX, KSEA");
  EXPECT_DOUBLE_EQ(Plan().cruisingAltitudeMetres(), 24000 * kMetresPerFoot);
  struct Expected {
    const char* key;
    WaypointType type;
    double latitude;
    double altitudeMetres;
    const char* airway;
  };
  const Expected expected[] = {
      // Not in the database: the file's position, as an intersection.
      {"W      KPDX ", WaypointType::kIntersection, 45 + 35 / 60.0 + 19 / 3600.0,
       30 * kMetresPerFoot, ""},
      {"NK1    OS   ", WaypointType::kNdb, 45.4, 10.0, ""},
      // The file's region differs; the VOR of that ident at that place is meant.
      {"VK1    BTG  ", WaypointType::kVor, 45.7477, 52.0, ""},
      {"WK1    ELMAA", WaypointType::kIntersection, 46.5, 0.0, "V23"},
      {"U      MYWPT", WaypointType::kUser, 47.0, 2500 * kMetresPerFoot, ""},
      {"A      KSEA ", WaypointType::kAirport, 47.449, 131.7, "V23"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const PlanWaypoint& waypoint = Plan().waypoints()[i];
    EXPECT_EQ(waypoint.icaoKey, expected[i].key) << i;
    EXPECT_EQ(waypoint.type, expected[i].type) << i;
    EXPECT_NEAR(waypoint.position.latitudeDeg, expected[i].latitude, 1e-9) << i;
    EXPECT_NEAR(waypoint.altitudeMetres, expected[i].altitudeMetres, 1e-9) << i;
    EXPECT_EQ(waypoint.airway, expected[i].airway) << i;
  }
}

TEST(PlnCoordinates, WorldPositionsReadAsSignedDegreesAndFeet) {
  struct Case {
    const char* text;
    double latitude, longitude, feet;
  };
  for (const Case& c : {
           Case{"N47° 26' 59.99\",W122° 18' 36.00\",+000000.00", 47.449997, -122.31, 0},
           Case{"S33° 56' 33.00\",E151° 10' 00.00\",-000012.50", -33.9425, 151.166667, -12.5},
           Case{"N0° 0' 0\",E0° 0' 0\"", 0, 0, 0},
           Case{"N90° 00' 00.00\",W180° 00' 00.00\",+035000.00", 90, -180, 35000},
           Case{"N47\xB0 30' 00.00\",W122\xB0 00' 00.00\"", 47.5, -122, 0},  // Latin-1 sign
       }) {
    const std::optional<WorldPosition> read = ParseWorldPosition(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_NEAR(read->position.latitudeDeg, c.latitude, 1e-6) << c.text;
    EXPECT_NEAR(read->position.longitudeDeg, c.longitude, 1e-6) << c.text;
    EXPECT_DOUBLE_EQ(read->altitudeFeet, c.feet) << c.text;
  }
  for (const char* bad : {"", "N47° 26' 59.99\"", "W47° 26' 59.99\",N122° 18' 36.00\"",
                          "N91° 00' 00.00\",W122° 00' 00.00\"", "N90° 00' 00.01\",W122° 00' 00\"",
                          "N47° 60' 00.00\",W122° 00' 00.00\"", "N47° 00' 60.00\",W122° 00' 00\"",
                          "N47° 00' 00.00\",W181° 00' 00.00\"", "N47.5° 00' 00\",W122° 00' 00\"",
                          "N47° 00' 00\",W122° 00' 00\",high", "N47° 00' 00\",W122° 00' 00\" x",
                          "N-47° 00' 00\",W122° 00' 00\"", "N47° 00 00\",W122° 00' 00\""}) {
    EXPECT_FALSE(ParseWorldPosition(bad)) << bad;
  }
}

// A plan with one waypoint whose lines are numbered as in the file.
std::string PlanWith(const std::string& waypointBody, const std::string& planExtra = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"          // 1
         "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\n"  // 2
         "<FlightPlan.FlightPlan>\n" +                           // 3
         planExtra +                                             // (no line when empty)
         "<ATCWaypoint id=\"KSEA\">\n" +                         // 4
         waypointBody +                                          // 5...
         "</ATCWaypoint>\n"
         "</FlightPlan.FlightPlan>\n"
         "</SimBase.Document>\n";
}

const std::string kType = "<ATCWaypointType>Airport</ATCWaypointType>\n";
const std::string kPosition = "<WorldPosition>N47° 26' 56.40\",W122° 18' 33.50\"</WorldPosition>\n";

TEST_F(PlnReadingTest, AMalformedFileIsRefusedWithItsLineAndTheProblemAndChangesNothing) {
  struct Case {
    std::string text;
    std::string message;  // after the file name
  };
  const Case cases[] = {
      {"this is not XML", ":1: not XML: "},
      {"<SimBase.Document>\n<FlightPlan.FlightPlan>\n<Title>x</Titl>\n", ":3: not XML: "},
      {"", ":1: not XML: "},
      {"<?xml version=\"1.0\"?>\n<FlightPlan/>\n",
       ":2: not a flight plan: the document is "
       "\"FlightPlan\", not SimBase.Document"},
      {"<SimBase.Document>\n<Descr>x</Descr>\n</SimBase.Document>\n",
       ":1: no FlightPlan.FlightPlan in the SimBase.Document"},
      {"<SimBase.Document>\n<FlightPlan.FlightPlan>\n<Title>x</Title>\n</FlightPlan.FlightPlan>"
       "\n</SimBase.Document>\n",
       ":2: the flight plan has no ATCWaypoint"},
      {PlanWith(kType +
                "<WorldPosition>N47° 26' 56.40\",Q122° 18' 33.50\",+000000.00</WorldPosition>\n"),
       ":6: ATCWaypoint 1 (id \"KSEA\"): bad WorldPosition \"N47° 26' 56.40\",Q122° 18' "
       "33.50\",+000000.00\""},
      {PlanWith(kType + "<WorldPosition>N91° 00' 00.00\",W122° 00' 00.00\"</WorldPosition>\n"),
       ":6: ATCWaypoint 1 (id \"KSEA\"): bad WorldPosition"},
      {PlanWith(kType), ":4: ATCWaypoint 1 (id \"KSEA\") has no WorldPosition"},
      {PlanWith(kPosition), ":4: ATCWaypoint 1 (id \"KSEA\") has no ATCWaypointType"},
      {PlanWith("<ATCWaypointType>Airfield</ATCWaypointType>\n" + kPosition),
       ":5: ATCWaypoint 1 (id \"KSEA\"): unknown ATCWaypointType \"Airfield\""},
      {PlanWith(kType + kPosition, "<CruisingAlt>high</CruisingAlt>\n"),
       ":4: CruisingAlt \"high\" is not a number of feet"},
  };
  session_.LoadFlightPlan(GoldenFile("TOVAQ-KSEA to KLAX.pln"));
  const std::vector<PlanWaypoint> before = Plan().waypoints();
  int number = 0;
  for (const Case& c : cases) {
    const fs::path file = temporary_.path() / ("bad" + std::to_string(++number) + ".pln");
    WriteFile(file, c.text);
    try {
      session_.LoadFlightPlan(file);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PlnError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(file.string() + c.message, 0), 0u)
          << error.what() << "\nexpected: " << c.message;
    }
    EXPECT_EQ(Plan().waypoints(), before) << c.text;
    EXPECT_EQ(Plan().description(), "TOVAQ - KSEA/16L, KLAX");
  }
  EXPECT_THROW(session_.LoadFlightPlan(temporary_.path() / "missing.pln"), PlnError);
  EXPECT_THROW(session_.LoadFlightPlan(temporary_.path()), PlnError);  // a folder
  // Files far past any flight plan, though well-formed: refused before the XML is read.
  const std::string valid = PlanWith(kType + kPosition);
  const struct {
    std::string text;
    const char* problem;
  } oversized[] = {
      {"<!-- " + std::string(100000, 'x') + " -->\n" + valid, "a line longer than 32767"},
      {valid + "<!--\n" + std::string(50 << 20, '\n') + "-->\n", "larger than 4 MB"},
  };
  for (const auto& c : oversized) {
    const fs::path file = temporary_.path() / "oversized.pln";
    WriteFile(file, c.text);
    try {
      session_.LoadFlightPlan(file);
      ADD_FAILURE() << "accepted: " << c.problem;
    } catch (const PlnError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(Plan().waypoints(), before);
}

TEST_F(PlnReadingTest, ScriptsLoadAndClearThePlan) {
  const fs::path bad = temporary_.path() / "bad.pln";
  WriteFile(bad, "<SimBase.Document/>");
  struct Case {
    std::string script;
    int status;
    std::size_t waypoints;
    std::string error;
  };
  const std::string golden = GoldenFile("TOVAQ-KSEA to KLAX.pln").string();
  const Case cases[] = {
      {"plan load \"" + golden + "\"\n", ScriptRunner::kOk, 3, ""},
      {"plan load \"" + golden + "\"\nplan clear\n", ScriptRunner::kOk, 0, ""},
      {"plan load \"" + golden + "\"\nplan load " + bad.string() + "\n", ScriptRunner::kBadLine, 3,
       "test.txt:2: " + bad.string() + ":1: no FlightPlan.FlightPlan"},
      {"plan load\n", ScriptRunner::kBadLine, 0, "test.txt:1: plan load FILE, plan clear or plan active N"},
      {"plan clear now\n", ScriptRunner::kBadLine, 0, "test.txt:1: plan load FILE, plan clear or plan active N"},
      {"plan\n", ScriptRunner::kBadLine, 0, "test.txt:1: wrong number of arguments"},
  };
  for (const Case& c : cases) {
    session_.ClearFlightPlan();
    std::istringstream script(c.script);
    std::ostringstream out, errors;
    ScriptRunner runner(session_, out, errors);
    EXPECT_EQ(runner.Run(script, "test.txt"), c.status) << c.script << errors.str();
    EXPECT_EQ(Plan().size(), c.waypoints) << c.script;
    EXPECT_EQ(errors.str().rfind(c.error, 0), 0u) << errors.str();
  }
}

}  // namespace
}  // namespace corvela::sim::testing

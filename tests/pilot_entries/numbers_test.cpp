// Numbers a pilot reads as true: a place/bearing/distance waypoint on the bearing as magnetic at
// the place; courses and distances rounded, with tenths below 10 NM; PROGRESS's distance to the
// active waypoint the live one.
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "cdu.h"
#include "core/display_numbers.h"
#include "navdata/performance_data.h"
#include "navdb/magnetic_model.h"

namespace corvela::sim::testing {
namespace {

double InitialTrueCourseDeg(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = std::numbers::pi / 180;
  const double y = std::sin((lon2 - lon1) * kRad) * std::cos(lat2 * kRad);
  const double x = std::cos(lat1 * kRad) * std::sin(lat2 * kRad) -
                   std::sin(lat1 * kRad) * std::cos(lat2 * kRad) * std::cos((lon2 - lon1) * kRad);
  return std::fmod(std::atan2(y, x) / kRad + 360, 360);
}

double VariationAt(double latitude, double longitude) {
  return EmbeddedNavData()->MagneticVariationDeg(
      {latitude, longitude}, navdb::DecimalYear(std::chrono::sys_days(kDefaultSimulatorDate)));
}

struct PlaceCase {
  Look look;
  const char* typed;
  bool chooseFirstMatch;  // BIG names three VORs; the nearest, Big Delta, is on top
  const char* name;       // the waypoint made
  double placeLatitude, placeLongitude;
};

TEST(PlaceBearingDistance, TurnsTheBearingWithTheVariationAtThePlace) {
  // From KSEA (about 15 degrees east): Big Delta, Alaska, and Asahikawa, Japan (about 9 west).
  const PlaceCase kCases[] = {
      {Look::kAirbus, "BIG/090/20", true, "BIG1", 64.004461, -145.717247},
      {Look::kAirbus, "AWE/090/20", false, "AWE1", 43.667301, 142.457001},
      {Look::kBoeing, "BIG/090/20", true, "BIG1", 64.004461, -145.717247},
      {Look::kBoeing, "AWE090/20", false, "AWE1", 43.667301, 142.457001},
  };
  for (const PlaceCase& c : kCases) {
    SCOPED_TRACE(std::string(LookName(c.look)) + " " + c.typed);
    Cdu cdu(c.look);
    cdu.FlySeattlePortland();
    cdu.Enter(cdu.RouteRowBeforeSea(), c.typed);
    if (c.chooseFirstMatch) {
      ASSERT_EQ(cdu.Title(), cdu.MatchTitle());
      cdu.Lsk("L1");
    }
    cdu.session().RunSeconds(1);
    const auto& waypoints = cdu.session().flightPlan().waypoints();
    ASSERT_GT(waypoints.size(), 1u);
    ASSERT_EQ(waypoints[1].ident, c.name);
    const navdb::Position at = waypoints[1].position;
    const double trueCourse =
        InitialTrueCourseDeg(c.placeLatitude, c.placeLongitude, at.latitudeDeg, at.longitudeDeg);
    const double expected = 90 + VariationAt(c.placeLatitude, c.placeLongitude);
    EXPECT_NEAR(trueCourse, expected, 0.05);
    const double atTheAircraft = 90 + VariationAt(kKseaLatitude, kKseaLongitude);
    EXPECT_GT(std::fabs(trueCourse - atTheAircraft), 0.5);
  }
}

TEST(DisplayNumbers, RoundToTheNearestWithTenthsBelowTenMiles) {
  struct Case {
    double value;
    const char* distance;
    int degrees;
  };
  const Case kCases[] = {
      {36.86, "37", 37}, {0.88, "0.9", 1}, {121.9, "122", 122},  {9.94, "9.9", 10},
      {9.95, "10", 10},  {0.0, "0.0", 0},  {359.6, "360", 0},    {12345.4, "12345", 105},
      {-0.2, "0.0", 0},  {NAN, "0.0", 0},  {INFINITY, "0.0", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DistanceText(c.value).view(), c.distance);
    if (c.value >= 0 || std::isnan(c.value)) {
      EXPECT_EQ(RoundedDegrees(c.value), c.degrees);
    }
  }
  EXPECT_EQ(RoundedDegrees(-0.2), 0);
  EXPECT_EQ(RoundedDegrees(-10.6), 349);
}

// With the aircraft at KSEA's reference point, SEA is 0.88 NM away and SEA-OLM is 36.86 NM.
// Without a profile: the rows are the route's entries and the totals distances only.
TEST(RoutePages, ShowRoundedLegsAndTotals) {
  {
    Cdu airbus(Look::kAirbus);
    UsePerformanceFolder("/nonexistent/no-profiles");
    airbus.FlySeattlePortland();
    airbus.Click("F-PLN Page");
    const FMC& fmc = airbus.fmc();
    EXPECT_EQ(airbus.Label("R2"), "0.9 NM     ");  // the leg being flown: KSEA-SEA
    EXPECT_EQ(airbus.Label("R3"), "37 NM     ");   // SEA-OLM
    for (int leg = 0; leg < 4; ++leg) {
      SCOPED_TRACE(leg);
      const std::string label = airbus.Label(std::string("L") + char('2' + leg));
      FixedText<8> course;
      course.Format("%03d", RoundedDegrees(fmc.waypoints[leg].legCourse));
      EXPECT_EQ(label.substr(5, 3), course.view());
    }
    EXPECT_EQ(airbus.Data("R6"), std::string(DistanceText(fmc.remainingDistance).view()) + " NM");
  }
  {
    Cdu boeing(Look::kBoeing);
    UsePerformanceFolder("/nonexistent/no-profiles");
    boeing.FlySeattlePortland();
    boeing.Click("LEGS Page");
    EXPECT_EQ(boeing.Label("R1"), "0.9 NM      ");  // to SEA, the active waypoint
    EXPECT_EQ(boeing.Label("R2"), "37 NM      ");   // SEA-OLM
    boeing.Click("PROGRESS Page");
    EXPECT_EQ(boeing.Data("R2"), "0.9");
    EXPECT_EQ(boeing.Data("R4"), DistanceText(boeing.fmc().remainingDistance).view());
  }
}

TEST(ProgressPage, DistanceToTheActiveWaypointIsLive) {
  Cdu boeing(Look::kBoeing);
  boeing.FlySeattlePortland();
  // Halfway from SEA to OLM, flying to OLM.
  boeing.session().flightPlan().SetActiveIndex(2);
  boeing.session().SetAircraftPosition(47.2, -122.6);
  boeing.session().RunSeconds(2);
  boeing.Click("PROGRESS Page");
  const std::string progress = boeing.Data("R2");
  const FMC& fmc = boeing.fmc();
  EXPECT_EQ(progress, DistanceText(fmc.activeWaypointDistance).view());
  EXPECT_NE(progress, DistanceText(fmc.waypoints[1].legDistance).view());
  boeing.Click("LEGS Page");
  EXPECT_EQ(boeing.Label("R1"), progress + " NM      ");
}

}  // namespace
}  // namespace corvela::sim::testing

// The altitude the FMC selects on the autopilot along a route with constraints: the climb's
// ceilings until their waypoints are passed, and from the top of descent the descent's next
// ceiling, held up by the floors still ahead, down to the approach altitude.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightplan/vertical_guidance.h"

namespace corvela {
namespace {

constexpr double kNone = INFINITY;
constexpr std::uint32_t kNotPassing = 0xFFFFFFFFu;

// Ten waypoints 20 NM apart: 0 to 4 belong to the climb, 5 to 9 to the descent. The
// destination lies at 400 ft.
struct Route {
  std::vector<RouteWaypoint> waypoints = std::vector<RouteWaypoint>(10);
  std::vector<AltitudeWindow> windows = std::vector<AltitudeWindow>(10);
  Route() {
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) waypoints[i].legDistance = 20;
    waypoints.back().altitude = 400;
  }
  std::int32_t Guided(std::uint32_t active, bool descending,
                      std::uint32_t passing = kNotPassing) const {
    GuidanceInputs in;
    in.waypoints = waypoints.data();
    in.count = static_cast<std::uint32_t>(waypoints.size());
    in.active = active;
    in.windows = windows.data();
    in.cruiseAltitudeFt = 35000;
    in.descending = descending;
    in.passing = passing;
    return GuidedAltitudeFt(in);
  }
};

// One case of a table: the active waypoint, the phase, the waypoint being passed, and the
// altitude the guidance should select.
struct GuidanceCase {
  std::uint32_t active;
  bool descending;
  std::int32_t selectedFt;
  std::uint32_t passing = kNotPassing;
};

TEST(VerticalGuidance, SelectsTheConstraintsAheadInTheirPhase) {
  Route route;
  route.windows[1] = {-kNone, 5000};   // at or below 5000 in the climb
  route.windows[3] = {12000, 12000};   // at 12000 in the climb
  route.windows[6] = {15000, kNone};   // at or above 15000 in the descent
  route.windows[7] = {-kNone, 11000};  // at or below 11000
  route.windows[8] = {6000, 8000};     // between 6000 and 8000
  const GuidanceCase cases[] = {
      {1, false, 5000},      // held under the first climb ceiling
      {2, false, 12000},     // raised once it is passed
      {4, false, 35000},     // then the cruise level
      {6, false, 35000},     // descent constraints wait for the top of descent
      {6, true, 15000},      // the next ceiling is 11000, but the floor at 6 holds it up
      {7, true, 15000, 6},   // sequenced at the turn's start, 6 still holds it up until passed
      {7, true, 11000},      // lowered fix by fix
      {8, true, 8000, 7},    // a ceiling being passed holds nothing
      {8, true, 8000},       // the upper limit of a between
      {9, true, 1900},       // past the last: the approach altitude, 1,500 ft above the field
      {9, true, 6000, 8},    // the lower limit of a between, through its turn
      {2, false, 12000, 1},  // a climb ceiling being passed holds nothing
  };
  for (const GuidanceCase& c : cases) {
    EXPECT_EQ(route.Guided(c.active, c.descending, c.passing), c.selectedFt)
        << "active " << c.active << (c.descending ? " descending" : "") << " passing " << c.passing;
  }
}

// With predictions the descent follows the predicted path waypoint by waypoint, held up by the
// floors ahead and by the waypoint being passed, never above the active waypoint's ceiling.
TEST(VerticalGuidance, InTheDescentSelectsThePredictedAltitudeAtTheActiveWaypoint) {
  Route route;
  route.windows[7] = {15000, kNone};  // at or above 15000
  route.windows[8] = {-kNone, 8000};  // at or below 8000
  std::vector<double> predicted(10, NAN);
  predicted[5] = 31000;
  predicted[6] = 23000;
  predicted[7] = 15000;
  predicted[8] = 9000;  // a path above the ceiling is taken down to it
  predicted[9] = 400;
  const GuidanceCase cases[] = {
      {5, false, 35000},     // before the top of descent: the cruise level
      {5, true, 31000},      // not yet down to the ceiling further on
      {6, true, 23000},      //
      {6, true, 31000, 5},   // held at the predicted altitude of the waypoint being passed
      {8, true, 8000},       // the active waypoint's ceiling
      {9, true, 1900},       // never below the approach altitude
      {9, true, 8000, 8},    // nor below the waypoint being passed
  };
  for (const GuidanceCase& c : cases) {
    GuidanceInputs in;
    in.waypoints = route.waypoints.data();
    in.count = static_cast<std::uint32_t>(route.waypoints.size());
    in.active = c.active;
    in.windows = route.windows.data();
    in.cruiseAltitudeFt = 35000;
    in.descending = c.descending;
    in.passing = c.passing;
    in.predictedFt = predicted.data();
    EXPECT_EQ(GuidedAltitudeFt(in), c.selectedFt)
        << "active " << c.active << (c.descending ? " descending" : "") << " passing " << c.passing;
  }
}

TEST(VerticalGuidance, WithoutConstraintsTheCruiseLevelThenTheApproachAltitude) {
  Route route;
  EXPECT_EQ(route.Guided(1, false), 35000);
  EXPECT_EQ(route.Guided(5, true), 1900);
}

}  // namespace
}  // namespace corvela

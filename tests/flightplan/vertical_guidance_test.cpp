// The altitude the FMC selects on the autopilot along a route with constraints: the climb's
// ceilings until their waypoints are passed, and from the top of descent the descent's next
// ceiling, held up by the floors still ahead, down to the approach altitude.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightplan/speed_guidance.h"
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

// The speed the FMC selects for the speed constraints: a climb's until its waypoint is passed
// (also in the turn after it is sequenced), a descent's from where the predictions start the
// deceleration (without predictions, on the leg to it) to the destination; none holding, a speed
// above the aircraft's schedules.
TEST(SpeedGuidance, SelectsTheConstraintsWhereTheyHold) {
  Route route;
  std::vector<double> limitsKt(10, kNone);
  limitsKt[2] = 250;  // climb
  limitsKt[7] = 220;  // descent, 40 NM from the destination
  std::vector<double> selectedFromNm(10, NAN);
  selectedFromNm[2] = kNone;
  selectedFromNm[7] = 50;
  struct Case {
    const char* name;
    std::uint32_t active;
    std::uint32_t passing;
    double remainingNm;
    bool predicted;
    std::int32_t selectedKt;
  };
  const auto free = static_cast<std::int32_t>(kUnconstrainedSpeedKt);
  const Case cases[] = {
      {"climb, before the waypoint", 1, kNotPassing, 170, true, 250},
      {"climb, in the turn at the waypoint", 3, 2, 139, true, 250},
      {"climb, past the waypoint", 3, kNotPassing, 135, true, free},
      {"descent, before the deceleration", 7, kNotPassing, 51, true, free},
      {"descent, from the deceleration", 7, kNotPassing, 49, true, 220},
      {"descent, past the waypoint", 8, kNotPassing, 30, true, 220},
      {"descent without predictions, on the leg before", 6, kNotPassing, 70, false, free},
      {"descent without predictions, on the leg to it", 7, kNotPassing, 55, false, 220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpeedGuidanceInputs in;
    in.waypoints = route.waypoints.data();
    in.count = static_cast<std::uint32_t>(route.waypoints.size());
    in.active = c.active;
    in.passing = c.passing;
    in.speedLimitsKt = limitsKt.data();
    in.selectedFromNm = c.predicted ? selectedFromNm.data() : nullptr;
    in.remainingNm = c.remainingNm;
    EXPECT_EQ(GuidedSpeedKt(in), c.selectedKt);
  }
  // A route without speed constraints selects none.
  SpeedGuidanceInputs none;
  none.waypoints = route.waypoints.data();
  none.count = static_cast<std::uint32_t>(route.waypoints.size());
  EXPECT_EQ(GuidedSpeedKt(none), free);
}

}  // namespace
}  // namespace corvela

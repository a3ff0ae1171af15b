// The predictions' computation over straight routes along the equator with the shipped 737-800
// profile: times and fuel against figures worked out by hand, constraints shaping the climb and
// the descent, and where the tops of climb and descent fall.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "flightplan/speed_schedule.h"
#include "flightplan/vertical_profile.h"
#include "navdata/performance_data.h"

namespace corvela {
namespace {

constexpr double kNmPerDegreeOnEquator = 60.0;
constexpr double kNoon = 12 * 3600.0;

const PerformanceProfile& Boeing() {
  UsePerformanceFolder(CORVELA_PERFORMANCE_DIR);
  const PerformanceProfile* profile = Performance(ProfileAircraft::kB738);
  if (profile == nullptr) throw std::runtime_error("no 737-800 profile");
  return *profile;
}

// Waypoints along the equator, `legNm` apart, the first and last at sea level.
class StraightRoute {
 public:
  StraightRoute(int count, double legNm)
      : waypoints_(count),
        windows_(count),
        speedLimitsKt_(count, std::numeric_limits<double>::infinity()) {
    for (int i = 0; i < count; ++i) {
      waypoints_[i].longitude = i * legNm / kNmPerDegreeOnEquator;
      waypoints_[i].legDistance = i + 1 < count ? static_cast<float>(legNm) : 0.0f;
    }
    in.waypoints = waypoints_.data();
    in.count = static_cast<std::uint32_t>(count);
    in.windows = windows_.data();
    in.active = 1;
    in.onGround = true;
    in.grossWeightLb = 140000;
    in.fuelLb = 20000;
    in.utcSeconds = kNoon;
    in.cruiseAltitudeFt = 35000;
  }
  // In cruise at the first waypoint.
  void CruisingAtStart() {
    in.onGround = false;
    in.altitudeFt = in.cruiseAltitudeFt;
    in.activeWaypointDistanceNm = waypoints_[0].legDistance;
  }
  AltitudeWindow& window(int i) { return windows_[i]; }
  // An at or at or below speed constraint at waypoint i.
  void LimitSpeed(int i, double casKt) {
    speedLimitsKt_[i] = casKt;
    in.speedLimitsKt = speedLimitsKt_.data();
  }
  // Off the line, to the north: a fly-by turn there and at its neighbours.
  void Bend(int i, double northNm) { waypoints_[i].latitude = northNm / kNmPerDegreeOnEquator; }
  const RoutePredictions& Compute() {
    ComputePredictions(in, Boeing(), work_, out_);
    return out_;
  }
  double SecondsAt(int i) const { return out_.waypoints[i].utcSeconds - kNoon; }
  // The path the predictions fly, forwards from the aircraft.
  const std::vector<ProfileNode>& path() const { return work_.path; }

  PredictionInputs in;

 private:
  std::vector<RouteWaypoint> waypoints_;
  std::vector<AltitudeWindow> windows_;
  std::vector<double> speedLimitsKt_;
  ProfileWork work_;
  RoutePredictions out_;
};

TEST(SpeedSchedule, StandardAtmosphereAndTheProfileSpeeds) {
  // Mach 1 at sea level is 661.5 kt; at FL350 the air is at 218.8 K.
  EXPECT_NEAR(SpeedOfSoundKt(0), 661.48, 0.01);
  EXPECT_NEAR(SpeedOfSoundKt(35000), 661.4786 * std::sqrt(218.808 / 288.15), 0.05);
  EXPECT_NEAR(MachFromCas(250, 0), 250 / 661.4786, 1e-3);
  EXPECT_NEAR(CasFromMach(MachFromCas(280, 30000), 30000), 280, 1e-6);
  const PerformanceProfile& profile = Boeing();
  struct Case {
    FlightPhase phase;
    double altitudeFt;
    double casKt;  // 0: the Mach governs
    double mach;
  };
  const Case cases[] = {
      {FlightPhase::kClimb, 5000, 250, 0},     {FlightPhase::kClimb, 20000, 280, 0},
      {FlightPhase::kClimb, 35000, 0, 0.78},   {FlightPhase::kCruise, 35000, 0, 0.78},
      {FlightPhase::kDescent, 9000, 250, 0},   {FlightPhase::kDescent, 24000, 280, 0},
      {FlightPhase::kDescent, 37000, 0, 0.78},
  };
  for (const Case& c : cases) {
    const ScheduledSpeed speed = ScheduleSpeed(profile, c.phase, c.altitudeFt);
    SCOPED_TRACE(c.altitudeFt);
    EXPECT_EQ(speed.isMach, c.casKt == 0);
    if (c.casKt != 0) {
      EXPECT_DOUBLE_EQ(speed.casKt, c.casKt);
    } else {
      EXPECT_DOUBLE_EQ(speed.mach, c.mach);
    }
    EXPECT_NEAR(speed.trueAirspeedKt, speed.mach * SpeedOfSoundKt(c.altitudeFt), 1e-9);
  }
}

// In cruise at FL350 (Mach 0.78, 449.6 kt true in the standard atmosphere), 60 NM legs take
// 480.4 s each, and at 140,000 lb the 737-800 burns 5,675 lb/h there (between 5,700 lb/h at
// FL330 and 5,600 at FL410 of the profile's 140,000 lb row): 757 lb a leg, a little less as the
// aircraft gets lighter.
TEST(Predictions, CruiseLegsTakeTheirTimeAndFuelByHand) {
  StraightRoute route(11, 60);
  route.CruisingAtStart();
  const RoutePredictions& p = route.Compute();
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.phase, PredictedPhase::kCruise);
  const double tasKt = 0.78 * 661.4786 * std::sqrt(218.808 / 288.15);
  const double legSeconds = 60 / tasKt * 3600;
  EXPECT_NEAR(legSeconds, 480.4, 0.1);
  struct Case {
    int waypoint;
    double seconds;
    double fuelLb;
  };
  const Case cases[] = {
      {1, legSeconds, 20000 - 757},
      {2, 2 * legSeconds, 20000 - 2 * 757},
      {5, 5 * legSeconds, 20000 - 5 * 757},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waypoint);
    ASSERT_TRUE(p.waypoints[c.waypoint].valid);
    EXPECT_NEAR(route.SecondsAt(c.waypoint), c.seconds, 1.0);
    EXPECT_NEAR(p.waypoints[c.waypoint].fuelLb, c.fuelLb, 0.01 * (20000 - c.fuelLb) + 2);
    EXPECT_DOUBLE_EQ(p.waypoints[c.waypoint].altitudeFt, 35000);
    EXPECT_TRUE(p.waypoints[c.waypoint].speedIsMach);
  }
  // The waypoint behind the aircraft is not predicted; the destination is, at its elevation.
  EXPECT_FALSE(p.waypoints[0].valid);
  EXPECT_TRUE(p.destinationValid);
  EXPECT_DOUBLE_EQ(p.waypoints[10].altitudeFt, 0);
  EXPECT_EQ(p.destinationFuelLb, p.waypoints[10].fuelLb);
  EXPECT_FALSE(p.topOfClimb.valid);
  ASSERT_TRUE(p.topOfDescent.valid);
}

// Time runs on through midnight.
TEST(Predictions, TimesWrapAtMidnight) {
  StraightRoute route(11, 60);
  route.CruisingAtStart();
  route.in.utcSeconds = 86400 - 100;
  const RoutePredictions& p = route.Compute();
  EXPECT_NEAR(p.waypoints[1].utcSeconds, 480.4 - 100, 1.0);
}

TEST(Predictions, TopsOfClimbAndDescentLieWhereTheLevelIsReachedAndLeft) {
  StraightRoute route(11, 60);
  const RoutePredictions& p = route.Compute();
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.phase, PredictedPhase::kPreflight);
  ASSERT_TRUE(p.topOfClimb.valid);
  ASSERT_TRUE(p.topOfDescent.valid);
  EXPECT_DOUBLE_EQ(p.topOfClimb.altitudeFt, 35000);
  EXPECT_DOUBLE_EQ(p.topOfDescent.altitudeFt, 35000);
  const VerticalPoint* points[] = {&p.topOfClimb, &p.topOfDescent};
  for (const VerticalPoint* point : points) {
    // The three distances tell the same place; the leg and the position agree with them.
    EXPECT_NEAR(point->distanceFromOriginNm + point->distanceToDestinationNm, 600, 1e-6);
    EXPECT_NEAR(point->distanceFromAircraftNm, point->distanceFromOriginNm, 1e-6);
    EXPECT_EQ(point->legIndex, static_cast<std::uint32_t>(point->distanceFromOriginNm / 60));
    EXPECT_NEAR(point->position.longitude, point->distanceFromOriginNm / 60, 1e-6);
    EXPECT_NEAR(point->position.latitude, 0, 1e-9);
  }
  EXPECT_LT(p.topOfClimb.distanceFromOriginNm, p.topOfDescent.distanceFromOriginNm);
  EXPECT_LT(p.topOfClimb.utcSeconds, p.topOfDescent.utcSeconds);
  // Below the level before the top of climb and after the top of descent, at it between.
  for (std::uint32_t i = 1; i < 10; ++i) {
    const double along = i * 60.0;
    const double altitude = p.waypoints[i].altitudeFt;
    SCOPED_TRACE(i);
    if (along < p.topOfClimb.distanceFromOriginNm) {
      EXPECT_LT(altitude, 35000);
      EXPECT_EQ(p.waypoints[i].phase, FlightPhase::kClimb);
    } else if (along <= p.topOfDescent.distanceFromOriginNm) {
      EXPECT_DOUBLE_EQ(altitude, 35000);
    } else {
      EXPECT_LT(altitude, 35000);
      EXPECT_EQ(p.waypoints[i].phase, FlightPhase::kDescent);
    }
  }
  // Each top is on the path: a climb of about 18 minutes over about 110 NM, a descent of about
  // 90 NM from FL350 at 2,500 ft/min (slower below 10,000 ft).
  EXPECT_NEAR(p.topOfClimb.distanceFromOriginNm, 110, 15);
  EXPECT_NEAR(p.topOfDescent.distanceToDestinationNm, 90, 15);
}

// A route too short for the level: the climb meets the descent path below it, and both tops are
// that one point.
TEST(Predictions, AShortRouteTurnsDownBeforeTheLevel) {
  StraightRoute route(3, 60);
  const RoutePredictions& p = route.Compute();
  ASSERT_TRUE(p.topOfClimb.valid);
  ASSERT_TRUE(p.topOfDescent.valid);
  EXPECT_LT(p.topOfClimb.altitudeFt, 35000);
  EXPECT_NEAR(p.topOfClimb.distanceFromOriginNm, p.topOfDescent.distanceFromOriginNm, 1e-9);
  EXPECT_DOUBLE_EQ(p.destinationUtcSeconds, p.waypoints[2].utcSeconds);
}

// The altitude the aircraft comes down to from `fromFt` over `nm` at the profile's descent rate
// and speeds, worked out in small steps.
double DescendedFromFt(double fromFt, double nm) {
  const PerformanceProfile& profile = Boeing();
  constexpr double kStepNm = 0.01;
  double altitude = fromFt;
  for (double flown = 0; flown < nm - 1e-9; flown += kStepNm) {
    const double tasKt = ScheduleSpeed(profile, FlightPhase::kDescent, altitude).trueAirspeedKt;
    altitude -= profile.DescentRateFpm(altitude) * kStepNm / tasKt * 60;
  }
  return altitude;
}

// Constraints shape the profile: each case puts one window on one waypoint of a 600 NM route of
// 60 NM legs, or a 300 NM one of 30 NM legs (climb waypoints in the first half, descent ones in
// the second) and checks the altitude predicted there. A descent floor above the path holds the
// aircraft up to it and starts the descent later; a descent ceiling below the path starts it
// earlier; the descent never climbs, and after a floor goes on down at the aircraft's rate.
TEST(Predictions, ConstraintsShapeTheClimbAndTheDescent) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    int waypoint;
    double floorFt;
    double ceilingFt;
    double expectedFt;  // NaN: only the window is checked
    double legNm = 60;
  };
  const Case cases[] = {
      {"climb at or below", 1, -kNone, 5000, 5000},
      {"climb at", 2, 12000, 12000, 12000},
      {"descent at or below", 9, -kNone, 8000, 8000},
      {"descent at or above", 9, 30000, kNone, 30000},
      {"descent between", 8, 24000, 26000, NAN},
      {"descent at", 9, 11000, 11000, 11000},
      {"descent at or above, waypoints after it", 8, 26000, kNone, 26000, 30},
      {"descent at or above before the last leg", 9, 20000, kNone, 20000, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StraightRoute free(11, c.legNm);
    const RoutePredictions& unconstrainedRoute = free.Compute();
    const double unconstrained = unconstrainedRoute.waypoints[c.waypoint].altitudeFt;
    const double freeTopOfDescent = unconstrainedRoute.topOfDescent.distanceToDestinationNm;
    StraightRoute route(11, c.legNm);
    route.window(c.waypoint) = {c.floorFt, c.ceilingFt};
    const RoutePredictions& p = route.Compute();
    const double altitude = p.waypoints[c.waypoint].altitudeFt;
    EXPECT_GE(altitude, c.floorFt - 1);
    EXPECT_LE(altitude, c.ceilingFt + 1);
    if (!std::isnan(c.expectedFt)) {
      EXPECT_NEAR(altitude, c.expectedFt, 1);
    }
    // The constraint bites: without it the aircraft would be elsewhere.
    const bool raised = unconstrained < c.floorFt - 1;
    EXPECT_TRUE(raised || unconstrained > c.ceilingFt + 1);
    // A level-off in the climb costs time to the top of climb; the descent still ends at the
    // destination.
    EXPECT_DOUBLE_EQ(p.waypoints[10].altitudeFt, 0);
    if (c.waypoint < 5) continue;
    ASSERT_TRUE(p.topOfDescent.valid);
    if (raised) {
      EXPECT_LT(p.topOfDescent.distanceToDestinationNm, freeTopOfDescent - 1);
    } else {
      EXPECT_GT(p.topOfDescent.distanceToDestinationNm, freeTopOfDescent + 1);
    }
    for (int i = 6; i < 11; ++i) {
      EXPECT_LE(p.waypoints[i].altitudeFt, p.waypoints[i - 1].altitudeFt + 1) << "waypoint " << i;
    }
    // Nor does the path after the top of descent, nor does it drop on the spot.
    const std::vector<ProfileNode>& path = route.path();
    for (std::size_t k = 1; k < path.size(); ++k) {
      if (path[k - 1].toGoNm > p.topOfDescent.distanceToDestinationNm + 1e-6) continue;
      SCOPED_TRACE(path[k].toGoNm);
      EXPECT_LE(path[k].altitudeFt, path[k - 1].altitudeFt + 1);
      EXPECT_TRUE(path[k].toGoNm < path[k - 1].toGoNm ||
                  std::fabs(path[k].altitudeFt - path[k - 1].altitudeFt) < 1);
    }
    // From a floor the aircraft goes on down at its rate, above the path it would have flown.
    if (raised && c.waypoint < 9) {
      const double next = p.waypoints[c.waypoint + 1].altitudeFt;
      EXPECT_NEAR(next, DescendedFromFt(altitude, c.legNm), 100);
      EXPECT_GT(next, unconstrainedRoute.waypoints[c.waypoint + 1].altitudeFt + 1000);
    }
  }
}

// A speed constraint slows the legs it holds on and nothing before them: a climb's from the
// take-off to its waypoint, a descent's from the deceleration before its waypoint to the
// destination. The waypoint shows the constraint's speed; a constraint the schedule already
// meets changes nothing.
TEST(Predictions, SpeedConstraintsSlowTheLegsTheyHoldOn) {
  struct Case {
    const char* name;
    int waypoint;
    double casKt;  // infinite: no constraint
    int laterFrom;  // waypoints before it keep their times; from it to laterTo they are later
    int laterTo;
    bool laterTopOfDescent = false;  // the path before the approach's last leg is steeper
  };
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"no constraint", 3, kNone, 11, 10},
      {"climb at or below 230 kt", 2, 230, 1, 2},
      {"climb at or below 320 kt: above the schedule", 2, 320, 11, 10},
      {"descent at or below 250 kt", 9, 250, 9, 10},
      {"descent at or below 210 kt, before the top of descent", 8, 210, 8, 10, true},
  };
  StraightRoute free(11, 60);
  const RoutePredictions base = free.Compute();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StraightRoute route(11, 60);
    route.LimitSpeed(c.waypoint, c.casKt);
    const RoutePredictions& p = route.Compute();
    ASSERT_TRUE(p.valid);
    for (int i = 1; i < 11; ++i) {
      SCOPED_TRACE(i);
      const double seconds = p.waypoints[i].utcSeconds - base.waypoints[i].utcSeconds;
      if (i < c.laterFrom) {
        EXPECT_NEAR(seconds, 0, 1e-6);
        // The cruise is cut into other steps when the top of descent moves: ounces differ.
        EXPECT_NEAR(p.waypoints[i].fuelLb, base.waypoints[i].fuelLb, 0.5);
      } else if (i <= c.laterTo) {
        EXPECT_GT(seconds, 1);
      }
    }
    if (c.laterFrom > c.laterTo) {
      EXPECT_NEAR(p.destinationFuelLb, base.destinationFuelLb, 1e-6);
      EXPECT_DOUBLE_EQ(p.topOfDescent.distanceToDestinationNm,
                       base.topOfDescent.distanceToDestinationNm);
      continue;
    }
    // Slower, the aircraft comes down steeper: a descent's constraint moves the top of descent
    // later (the approach's last leg keeps its fixed path).
    if (c.laterTopOfDescent) {
      EXPECT_LT(p.topOfDescent.distanceToDestinationNm,
                base.topOfDescent.distanceToDestinationNm - 1);
    }
    EXPECT_NEAR(p.waypoints[c.waypoint].casKt, c.casKt, 1e-9);
    EXPECT_FALSE(p.waypoints[c.waypoint].speedIsMach);
    // The guidance selects a descent's speed before its waypoint, a climb's from the start.
    const double from = p.speedSelectedFromNm[c.waypoint];
    if (c.waypoint < 5) {
      EXPECT_TRUE(std::isinf(from));
    } else {
      EXPECT_GT(from, p.waypoints[c.waypoint].distanceToDestinationNm);
      EXPECT_LT(from, p.waypoints[c.waypoint].distanceToDestinationNm + 15);
    }
  }
}

// The climb's turns are flown as the descent's: each cuts its corner, so the waypoints after
// them are reached with less climb flown than the legs' lengths say.
TEST(Predictions, TheClimbsTurnsBringTheWaypointsAfterThemLower) {
  StraightRoute straight(11, 20);
  const RoutePredictions& line = straight.Compute();
  const double straightFt = line.waypoints[3].altitudeFt;
  ASSERT_LT(straightFt, 30000);  // still climbing there
  StraightRoute bent(11, 20);
  bent.Bend(2, 5);
  const RoutePredictions& p = bent.Compute();
  ASSERT_TRUE(p.valid);
  EXPECT_LT(p.waypoints[3].altitudeFt, straightFt - 10);
}

// In the descent the aircraft cuts its turns short and comes down by time, so it reaches a
// waypoint after the turns with less descent flown than the legs' lengths say: a ceiling there
// still holds, at the same figures, the destination too.
TEST(Predictions, DescentCeilingsHoldAfterTheTurnsCutTheRoute) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    int waypoint;
    AltitudeWindow window;
  };
  const Case cases[] = {
      {"at or below", 8, {-kNone, 9000}},
      {"between", 8, {7000, 9000}},
      {"at", 7, {20000, 20000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StraightRoute route(11, 60);
    route.Bend(5, 40);
    route.Bend(7, 40);
    route.window(c.waypoint) = c.window;
    const RoutePredictions& p = route.Compute();
    ASSERT_TRUE(p.valid && p.topOfDescent.valid);
    const double altitude = p.waypoints[c.waypoint].altitudeFt;
    EXPECT_GE(altitude, c.window.floorFt - 1);
    EXPECT_LE(altitude, c.window.ceilingFt + 1);
    EXPECT_DOUBLE_EQ(p.waypoints[10].altitudeFt, 0);
  }
}

// The climb levels off under an at-or-below constraint and climbs on once past it.
TEST(Predictions, ClimbLevelsOffUnderAConstraintUntilItsWaypoint) {
  StraightRoute free(11, 60);
  const double freeTopOfClimb = free.Compute().topOfClimb.distanceFromOriginNm;
  StraightRoute route(11, 60);
  route.window(1) = {-std::numeric_limits<double>::infinity(), 5000};
  const RoutePredictions& p = route.Compute();
  EXPECT_NEAR(p.waypoints[1].altitudeFt, 5000, 1);
  EXPECT_GT(p.waypoints[2].altitudeFt, 5000);
  EXPECT_GT(p.topOfClimb.distanceFromOriginNm, freeTopOfClimb + 20);
}

// Without the runway's waypoint the aircraft lands at the end of a final of its own, here 6 NM
// longer than the last leg: the destination comes that much later, those miles flown where the
// final begins 60 NM out, at the descent's speed (250 to 420 kt); the waypoints before it as
// they were.
TEST(Predictions, AnOwnFinalLongerThanTheLastLegLandsLater) {
  StraightRoute route(11, 60);
  const RoutePredictions& lastLeg = route.Compute();
  ASSERT_TRUE(lastLeg.destinationValid);
  const double lastLegSeconds = route.SecondsAt(10);
  const double beforeSeconds = route.SecondsAt(9);
  route.in.ownFinalNm = 60 + 6;
  const RoutePredictions& ownFinal = route.Compute();
  ASSERT_TRUE(ownFinal.destinationValid);
  EXPECT_DOUBLE_EQ(route.SecondsAt(9), beforeSeconds);
  const double laterSeconds = route.SecondsAt(10) - lastLegSeconds;
  EXPECT_GT(laterSeconds, 6 / 420.0 * 3600);
  EXPECT_LT(laterSeconds, 6 / 250.0 * 3600);
}

// On the last leg, 200 NM out at the level: the top of descent lies ahead on that leg, between
// the aircraft and the destination.
TEST(Predictions, OnTheLastLegTheTopOfDescentLiesOnIt) {
  StraightRoute route(3, 300);
  route.CruisingAtStart();
  route.in.active = 2;
  route.in.activeWaypointDistanceNm = 200;
  route.in.aircraft = {0, 400.0 / 60};
  const RoutePredictions& p = route.Compute();
  ASSERT_TRUE(p.topOfDescent.valid);
  EXPECT_EQ(p.topOfDescent.legIndex, 1u);
  EXPECT_NEAR(p.topOfDescent.distanceFromAircraftNm + p.topOfDescent.distanceToDestinationNm, 200,
              1e-6);
  EXPECT_GT(p.topOfDescent.position.longitude, 400.0 / 60);
  EXPECT_LT(p.topOfDescent.position.longitude, 600.0 / 60);
  EXPECT_FALSE(p.waypoints[1].valid);
  EXPECT_TRUE(p.destinationValid);
}

// Nothing to predict: the pages show dashes.
TEST(Predictions, InvalidWithoutARouteOrAfterLanding) {
  struct Case {
    const char* name;
    void (*change)(PredictionInputs&);
  };
  const Case cases[] = {
      {"one waypoint", [](PredictionInputs& in) { in.count = 1; }},
      {"landed", [](PredictionInputs& in) { in.active = 10; }},
      {"no clock", [](PredictionInputs& in) { in.utcSeconds = NAN; }},
      {"no weight", [](PredictionInputs& in) { in.grossWeightLb = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StraightRoute route(11, 60);
    c.change(route.in);
    const RoutePredictions& p = route.Compute();
    EXPECT_FALSE(p.valid);
    EXPECT_FALSE(p.destinationValid);
    EXPECT_FALSE(p.topOfDescent.valid);
  }
}

// The low fuel flag compares the destination's fuel with the reserve.
TEST(Predictions, FuelBelowTheReserveIsFlagged) {
  struct Case {
    double fuelLb;
    bool below;
  };
  const Case cases[] = {{20000, false}, {8000, true}, {3000, true}};
  for (const Case& c : cases) {
    StraightRoute route(11, 60);
    route.in.fuelLb = c.fuelLb;
    const RoutePredictions& p = route.Compute();
    SCOPED_TRACE(c.fuelLb);
    EXPECT_EQ(p.fuelBelowReserve, c.below);
    EXPECT_EQ(p.fuelBelowReserve, p.destinationFuelLb < kReserveFuelLb);
  }
}

}  // namespace
}  // namespace corvela

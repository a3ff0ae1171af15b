// The stand-in's aircraft flies from the performance profile of the look's aircraft, the file
// the FMC predicts from; without it, from the built-in figures.
#include "world/aircraft_performance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "session.h"
#include "world/flight_profile.h"
#include "world/standard_atmosphere.h"

namespace corvela::sim {
namespace {

// Folder of the performance profiles, fixed at build time by the CORVELA_PERFORMANCE_DIR macro;
// the schedule test loads the B738 profile from it.
const std::filesystem::path kProfiles = CORVELA_PERFORMANCE_DIR;

// Each case converts either a calibrated airspeed or a Mach number at an altitude to true
// airspeed, allowing 1.5 kt either way for the tables' rounding to a knot.
TEST(AircraftPerformance, StandardAtmosphereSpeeds) {
  struct Case {
    double cas;
    double mach;
    double altitudeFt;
    double tasKt;
  };
  // True airspeeds of the standard atmosphere's tables, to a knot.
  const Case cases[] = {
      {250, 0, 0, 250},      {250, 0, 10000, 288},  {280, 0, 24000, 398},
      {0, 0.78, 35000, 450}, {0, 0.78, 39000, 447}, {0, 0.5, 0, 331},
  };
  for (const Case& c : cases) {
    // A nonzero cas picks the CAS conversion, and the Mach cases set cas to 0, so {0, 0.78, 35000}
    // goes through TrueAirspeedFromMachKt.
    const double tas = c.cas > 0 ? TrueAirspeedFromCasKt(c.cas, c.altitudeFt)
                                 : TrueAirspeedFromMachKt(c.mach, c.altitudeFt);
    EXPECT_NEAR(tas, c.tasKt, 1.5) << c.cas << " " << c.mach << " " << c.altitudeFt;
  }
}

// Opening a window with a look makes the autopilot fly that look's profile, checked by its type
// and sea-level climb rate, with no aircraft problem reported.
TEST(AircraftPerformance, TheLookChoosesTheProfile) {
  struct Case {
    Look look;
    const char* type;
    double climbRateAtSeaLevel;
  };
  for (const Case& c : {Case{Look::kAirbus, "A320", 2800}, Case{Look::kBoeing, "B738", 3000}}) {
    // A fresh session for each case, so the Boeing case does not start from the Airbus window's
    // profile.
    Session session;
    session.OpenWindow(c.look);
    const AircraftPerformance& performance = session.host().autopilot().performance();
    EXPECT_EQ(performance.type(), c.type);
    EXPECT_EQ(performance.ClimbRateFpm(0), c.climbRateAtSeaLevel);
    EXPECT_TRUE(session.aircraftProblem().empty()) << session.aircraftProblem();
  }
  // Before any window: the default look's.
  Session session;
  EXPECT_EQ(session.host().autopilot().performance().type(), "A320");
}

TEST(AircraftPerformance, SpeedsFollowTheSchedule) {
  std::string problem;
  const AircraftPerformance b738 =
      AircraftPerformance::Load(kProfiles / "Corvela_B738.perf", problem);
  // Stops the test if the file did not load, printing the problem Load gave, since every figure
  // below comes from the file.
  ASSERT_TRUE(b738.fromProfile()) << problem;
  // 250 kt below 10,000 ft, 280 kt above, Mach 0.78 above the crossover, slower near the runway.
  EXPECT_NEAR(b738.TargetSpeedKt(FlightPhase::kClimb, 5000, 300),
              TrueAirspeedFromCasKt(250, 5000), 1e-9);
  EXPECT_NEAR(b738.TargetSpeedKt(FlightPhase::kClimb, 20000, 300),
              TrueAirspeedFromCasKt(280, 20000), 1e-9);
  EXPECT_NEAR(b738.TargetSpeedKt(FlightPhase::kCruise, 37000, 300),
              TrueAirspeedFromMachKt(0.78, 37000), 1e-9);
  // With 3 rather than 300 as the last argument, the approach target is kApproachSpeedKt converted
  // to true airspeed at 1,000 ft.
  EXPECT_NEAR(b738.TargetSpeedKt(FlightPhase::kApproach, 1000, 3),
              TrueAirspeedFromCasKt(kApproachSpeedKt, 1000), 1e-9);
  // Fuel by phase, weight and altitude: the cruise anchor of the file.
  EXPECT_EQ(b738.FuelBurnLbPerHour(FlightPhase::kCruise, 140000, 33000), 5700);
  // At the same weight the climb burns more fuel at 5,000 ft than at 30,000 ft.
  EXPECT_GT(b738.FuelBurnLbPerHour(FlightPhase::kClimb, 150000, 5000),
            b738.FuelBurnLbPerHour(FlightPhase::kClimb, 150000, 30000));
  EXPECT_EQ(b738.DescentRateFpm(20000), 2500);
}

TEST(AircraftPerformance, AMissingOrDamagedProfileFliesTheBuiltInFigures) {
  // The process id in the name keeps test runs that overlap from sharing files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("corvela_aircraft_performance_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    // The inner scope closes the stream, so the file is written before Load reads it.
    std::ofstream damaged(folder / "damaged.perf");
    // A profile whose climb_mach is nan counts as damaged.
    damaged << "type B738\nclimb_mach nan\nend\n";
  }
  // missing.perf is never written, so this case covers a file that does not exist.
  for (const char* name : {"missing.perf", "damaged.perf"}) {
    std::string problem;
    const AircraftPerformance performance = AircraftPerformance::Load(folder / name, problem);
    EXPECT_FALSE(performance.fromProfile()) << name;
    EXPECT_FALSE(problem.empty()) << name;
    // The fallback matches the free built-in functions; the built-in cruise burn takes only the
    // phase, so the weight and altitude given here do not change it.
    EXPECT_EQ(performance.ClimbRateFpm(0), ClimbRateFpm(0));
    EXPECT_EQ(performance.FuelBurnLbPerHour(FlightPhase::kCruise, 150000, 30000),
              FuelBurnLbPerHour(FlightPhase::kCruise));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvela::sim

// The performance profile reader: the shipped profiles read whole and give their tables; a
// damaged profile is refused with its line and reason, never half read; the gauge's pages see no
// profile when the file is missing or damaged.
#include "navdata/performance_profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "navdata/performance_data.h"

namespace corvela {
namespace {

const std::filesystem::path kShippedFolder = CORVELA_PERFORMANCE_DIR;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), {});
}

// The smallest whole profile: every key once, each table with what it needs.
const std::string kSmallProfile =
    "type T1\n"
    "ceiling_ft 41000\n"
    "climb_cas_kt 250 280\n"
    "climb_mach 0.78\n"
    "cruise_mach 0.79   # a comment\n"
    "descent_mach 0.78\n"
    "descent_cas_kt 250 280\n"
    "climb_rate_fpm 0 3000\n"
    "climb_rate_fpm 40000 1000\n"
    "descent_rate_fpm 0 2000\n"
    "fuel_flow climb 100000 0 12000\n"
    "fuel_flow cruise 100000 30000 5000\n"
    "fuel_flow cruise 100000 40000 4000\n"
    "fuel_flow cruise 150000 30000 6000\n"
    "fuel_flow cruise 150000 40000 5500\n"
    "fuel_flow descent 100000 0 1500\n"
    "takeoff 5 100000 120 122 128\n"
    "takeoff 5 150000 146 148 154\n"
    "vref 30 100000 125\n"
    "vref 30 140000 148\n"
    "end\n";

std::optional<PerformanceProfile> Parse(const std::string& text, std::string& problem) {
  return PerformanceProfile::Parse(text, problem);
}

TEST(PerformanceProfileReader, ReadsASmallProfileAndInterpolatesItsTables) {
  std::string problem;
  std::optional<PerformanceProfile> profile = Parse(kSmallProfile, problem);
  ASSERT_TRUE(profile) << problem;
  EXPECT_EQ(profile->type(), "T1");
  EXPECT_EQ(profile->cruiseMach(), 0.79);
  EXPECT_EQ(profile->climbCasHighKt(), 280);
  EXPECT_EQ(profile->ClimbRateFpm(20000), 2000);
  EXPECT_EQ(profile->ClimbRateFpm(60000), 1000);  // held at the table's ends
  EXPECT_EQ(profile->FuelFlowLbPerHour(FlightPhase::kCruise, 125000, 35000), 5125);
  EXPECT_EQ(profile->FuelFlowLbPerHour(FlightPhase::kCruise, 200000, 10000), 6000);
  EXPECT_EQ(profile->FuelFlowLbPerHour(FlightPhase::kClimb, 200000, 10000), 12000);

  std::optional<TakeoffSpeeds> speeds = profile->TakeoffSpeedsFor(5, 125000);
  ASSERT_TRUE(speeds);
  EXPECT_EQ(speeds->v1Kt, 133);
  EXPECT_EQ(speeds->vrKt, 135);
  EXPECT_EQ(speeds->v2Kt, 141);
  EXPECT_EQ(profile->TakeoffSpeedsFor(5, 150000)->v2Kt, 154);
  EXPECT_FALSE(profile->TakeoffSpeedsFor(5, 99999));    // below the table
  EXPECT_FALSE(profile->TakeoffSpeedsFor(5, 150001));   // above it
  EXPECT_FALSE(profile->TakeoffSpeedsFor(15, 120000));  // flaps it lacks
  EXPECT_EQ(profile->VrefFor(30, 120000), 137);
  EXPECT_FALSE(profile->VrefFor(40, 120000));
  EXPECT_TRUE(profile->HasTakeoffFlaps(5));
  EXPECT_FALSE(profile->HasLandingFlaps(40));
}

TEST(PerformanceProfileReader, RefusesADamagedProfileWithTheLineAndTheReason) {
  struct Case {
    const char* replaced;  // a line of the small profile
    const char* with;      // what it becomes
    const char* problem;
  };
  const Case cases[] = {
      {"cruise_mach 0.79", "cruise_mach nan", "line 5: \"nan\" is not a plain number"},
      {"cruise_mach 0.79", "cruise_mach inf", "line 5: \"inf\" is not a plain number"},
      {"cruise_mach 0.79", "cruise_mach 1e0", "line 5: \"1e0\" is not a plain number"},
      {"cruise_mach 0.79", "cruise_mach -0.79", "line 5: \"-0.79\" is not a plain number"},
      {"cruise_mach 0.79", "cruise_mach 0.79x", "line 5: \"0.79x\" is not a plain number"},
      {"cruise_mach 0.79", "cruise_mach 7.9", "line 5: 7.9 is out of range"},
      {"cruise_mach 0.79", "cruise_mach 0.79 0.8", "line 5: expected 1 values"},
      {"cruise_mach 0.79", "cruising_mach 0.79", "line 5: unknown key \"cruising_mach\""},
      {"cruise_mach 0.79", "climb_mach 0.79", "line 5: climb_mach given twice"},
      {"cruise_mach 0.79", "", "no cruise_mach"},
      {"climb_rate_fpm 40000 1000", "climb_rate_fpm 0 1000", "line 9: altitudes must rise"},
      {"fuel_flow cruise 150000 40000 5500", "", "fuel_flow cruise leaves cells empty"},
      {"fuel_flow cruise 150000 40000 5500", "fuel_flow cruise 150000 30000 5500",
       "fuel_flow cruise gives a cell twice"},
      {"fuel_flow climb 100000 0 12000", "fuel_flow taxi 100000 0 12000", "line 11: unknown phase"},
      {"fuel_flow descent 100000 0 1500", "", "no fuel_flow rows for descent"},
      {"takeoff 5 150000 146 148 154", "takeoff 5 150000 150 148 154",
       "line 18: V1, VR, V2 must not fall"},
      {"takeoff 5 150000 146 148 154", "takeoff 5 90000 146 148 154", "line 18: weights must rise"},
      {"takeoff 5 150000 146 148 154", "takeoff 5.5 150000 146 148 154",
       "line 18: flaps are whole degrees"},
      {"vref 30 140000 148", "vref 30 140000 148 150 151 152 153 154 155",
       "line 20: too many values"},
      {"type T1", "type", "line 1: expected 1 values"},
      {"type T1", "", "no type"},
      {"end", "", "no end line: the file is cut short"},
      {"end", "end\nvref 30 150000 150", "line 22: text after end"},
  };
  for (const Case& c : cases) {
    std::string text = kSmallProfile;
    text.replace(text.find(c.replaced), std::string(c.replaced).size(), c.with);
    std::string problem;
    EXPECT_FALSE(Parse(text, problem)) << c.with;
    EXPECT_EQ(problem, c.problem) << c.with;
  }
  std::string problem;
  EXPECT_FALSE(Parse(std::string("type T1\0\n", 9), problem));
  EXPECT_EQ(problem, "not a text file");
  EXPECT_FALSE(Parse(std::string(70000, '#'), problem));
  EXPECT_EQ(problem, "larger than a profile can be");
}

TEST(PerformanceProfileReader, TheShippedProfilesReadWholeWithinTheirTypesLimits) {
  struct Case {
    ProfileAircraft aircraft;
    const char* type;
    double ceilingFt;
    std::int32_t takeoffFlaps;
    double maxTakeoffWeightLb;
    std::int32_t landingFlaps[2];
  };
  const Case cases[] = {
      {ProfileAircraft::kA320, "A320", 39800, 15, 171950, {20, 35}},
      {ProfileAircraft::kB738, "B738", 41000, 5, 174200, {30, 40}},
  };
  UsePerformanceFolder(kShippedFolder);
  for (const Case& c : cases) {
    const PerformanceProfile* profile = Performance(c.aircraft);
    ASSERT_NE(profile, nullptr) << PerformanceProblem(c.aircraft);
    EXPECT_EQ(PerformanceProblem(c.aircraft), "");
    EXPECT_EQ(profile->type(), c.type);
    EXPECT_EQ(profile->ceilingFt(), c.ceilingFt);
    EXPECT_TRUE(profile->TakeoffSpeedsFor(c.takeoffFlaps, c.maxTakeoffWeightLb));
    EXPECT_FALSE(profile->TakeoffSpeedsFor(c.takeoffFlaps, c.maxTakeoffWeightLb + 1));
    for (std::int32_t flaps : c.landingFlaps) EXPECT_TRUE(profile->HasLandingFlaps(flaps));
    // More flaps, slower approach; heavier, faster.
    EXPECT_LT(*profile->VrefFor(c.landingFlaps[1], 120000),
              *profile->VrefFor(c.landingFlaps[0], 120000));
    EXPECT_LT(*profile->VrefFor(c.landingFlaps[0], 110000),
              *profile->VrefFor(c.landingFlaps[0], 130000));
  }
}

TEST(PerformanceProfileData, AMissingOrDamagedFileIsRefusedWithAMessage) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("corvela_performance_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  UsePerformanceFolder(folder);
  EXPECT_EQ(Performance(ProfileAircraft::kB738), nullptr);
  EXPECT_EQ(PerformanceProblem(ProfileAircraft::kB738),
            "missing: " + (folder / "Corvela_B738.perf").string());

  std::string damaged = ReadText(kShippedFolder / "Corvela_B738.perf");
  // Cut short at a line's end: every line left reads, the table is smaller, the end is gone.
  damaged.resize(damaged.rfind("vref 40"));
  std::ofstream(folder / "Corvela_B738.perf", std::ios::binary) << damaged;
  std::ofstream(folder / "Corvela_A320.perf", std::ios::binary)
      << ReadText(kShippedFolder / "Corvela_A320.perf");
  UsePerformanceFolder(folder);
  EXPECT_EQ(Performance(ProfileAircraft::kB738), nullptr);
  EXPECT_EQ(PerformanceProblem(ProfileAircraft::kB738).substr(0, 9), "damaged: ");
  EXPECT_NE(Performance(ProfileAircraft::kA320), nullptr);

  UsePerformanceFolder(kShippedFolder);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvela

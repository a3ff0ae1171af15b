// TAKEOFF REF and APPROACH REF: the speeds of the B737 profile for the simulator's gross weight
// or an entered one, flaps and weights outside the profile's tables refused, and dashes when the
// profile is missing or damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boeing/boeing_world.h"
#include "navdata/performance_data.h"

namespace corvela::sim::testing {
namespace {

const std::filesystem::path kShippedFolder = CORVELA_PERFORMANCE_DIR;

struct EntryCase {
  const char* row;
  const char* entry;
  const char* message;           // empty when taken
  const char* afterwards[3][2];  // rows and what they show afterwards
};

void RunEntries(BoeingCdu& cdu, const EntryCase* cases, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const EntryCase& c = cases[i];
    cdu.Type(c.entry);
    cdu.Lsk(c.row);
    const std::string label = std::string(c.row) + " " + c.entry;
    EXPECT_EQ(cdu.Bottom(), *c.message != '\0' ? c.message : "") << label;
    for (const auto& shown : c.afterwards) {
      if (shown[0] != nullptr) {
        EXPECT_EQ(cdu.Data(shown[0]), shown[1]) << label;
      }
    }
    if (*c.message != '\0') {
      cdu.Key("CLR");
      EXPECT_EQ(cdu.Bottom(), c.entry) << label;  // the text stays for correction
      if (*c.entry != '\0') cdu.Key("DEL");
    }
  }
}

TEST(BoeingTakeoffRef, ShowsTheSpeedsOfTheFlapsAtTheGrossWeight) {
  BoeingCdu cdu;
  cdu.Click("MENU Page");
  cdu.Lsk("L4");
  EXPECT_EQ(cdu.Title(), "TAKEOFF REF");
  EXPECT_EQ(cdu.Label("L1"), "FLAPS");
  EXPECT_EQ(cdu.Data("L1"), "5\xB0");
  EXPECT_EQ(cdu.Data("L2"), "150.0");  // the simulator's gross weight
  EXPECT_EQ(cdu.Label("R1"), "V1");
  EXPECT_EQ(cdu.Data("R1"), "146KT");
  EXPECT_EQ(cdu.Data("R2"), "148KT");
  EXPECT_EQ(cdu.Data("R3"), "154KT");
  // The gross weight follows the simulator until a weight is entered.
  cdu.session().host().aircraft().zeroFuelWeightLb = 110000;
  cdu.Frames(1);
  EXPECT_EQ(cdu.Data("L2"), "140.0");
  EXPECT_EQ(cdu.Data("R3"), "149KT");

  const EntryCase cases[] = {
      {"L1", "15", "", {{"L1", "15\xB0"}, {"R1", "135KT"}, {"R3", "143KT"}}},
      {"L1", "10", "INVALID ENTRY", {{"L1", "15\xB0"}}},  // no flaps 10 row in the profile
      {"L1", "5X", "INVALID ENTRY", {{"L1", "15\xB0"}}},
      {"L1", "1", "", {{"L1", "1\xB0"}, {"R3", "155KT"}}},
      {"L2", "120", "", {{"L2", "120.0"}, {"R1", "136KT"}, {"R3", "144KT"}}},
      {"L2", "174200", "", {{"L2", "174.2"}, {"R3", "172KT"}}},
      {"L2", "174.3", "INVALID ENTRY", {{"L2", "174.2"}}},  // above the heaviest row
      {"L2", "99.9", "INVALID ENTRY", {{"L2", "174.2"}}},   // below the lightest
      {"L2", "NAN", "INVALID ENTRY", {{"L2", "174.2"}}},
      {"L2", "1E5", "INVALID ENTRY", {{"L2", "174.2"}}},
  };
  RunEntries(cdu, cases, std::size(cases));
  cdu.session().host().aircraft().zeroFuelWeightLb = 50000;  // the entry holds
  cdu.Frames(1);
  EXPECT_EQ(cdu.Data("L2"), "174.2");
  cdu.Lsk("L6");
  EXPECT_EQ(cdu.Title(), "INIT/REF INDEX");
}

TEST(BoeingApproachRef, ShowsVrefForFlaps30And40AtTheLandingWeight) {
  BoeingCdu cdu;
  cdu.Click("MENU Page");
  cdu.Lsk("L5");
  EXPECT_EQ(cdu.Title(), "APPROACH REF");
  EXPECT_EQ(cdu.Label("L1"), "GROSS WT");
  EXPECT_EQ(cdu.Data("L1"), "150.0");
  EXPECT_EQ(cdu.Label("R1"), "FLAPS    VREF");
  EXPECT_EQ(cdu.Data("R1"), "30\xB0    153KT");
  EXPECT_EQ(cdu.Data("R2"), "40\xB0    148KT");
  EXPECT_EQ(cdu.Label("R4"), "FLAP/SPD");
  EXPECT_EQ(cdu.Data("R4"), "30/153");

  const EntryCase cases[] = {
      {"L1", "144", "", {{"L1", "144.0"}, {"R1", "30\xB0    150KT"}, {"R2", "40\xB0    145KT"}}},
      {"L1", "89.9", "INVALID ENTRY", {{"L1", "144.0"}}},
      {"L1", "174201", "INVALID ENTRY", {{"L1", "144.0"}}},
      {"L1", "-120", "INVALID ENTRY", {{"L1", "144.0"}}},
      {"R4", "40", "", {{"R4", "40/145"}}},
      {"R4", "35", "INVALID ENTRY", {{"R4", "40/145"}}},
      {"R4", "", "INVALID ENTRY", {{"R4", "40/145"}}},
      {"R4", "30", "", {{"R4", "30/150"}}},
  };
  RunEntries(cdu, cases, std::size(cases));
  cdu.Lsk("L6");
  EXPECT_EQ(cdu.Title(), "INIT/REF INDEX");
}

TEST(BoeingTakeoffApproachRef, AMissingOrDamagedProfileShowsDashesAndRefusesEntries) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("corvela_boeing_ref_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (bool damaged : {false, true}) {
    if (damaged) std::ofstream(folder / "Corvela_B738.perf") << "type B738\nceiling_ft 41000\n";
    BoeingCdu cdu;  // a session points the module at the shipped profiles: point it away
    UsePerformanceFolder(folder);
    cdu.Click("MENU Page");
    cdu.Lsk("L4");
    EXPECT_EQ(cdu.Data("L1"), "5\xB0");
    EXPECT_EQ(cdu.Data("L2"), "150.0");
    EXPECT_EQ(cdu.Data("R1"), "---");
    EXPECT_EQ(cdu.Data("R3"), "---");
    cdu.Type("15");
    cdu.Lsk("L1");
    EXPECT_EQ(cdu.Bottom(), "INVALID ENTRY");
    cdu.Key("CLR");
    cdu.Key("DEL");
    cdu.Lsk("L6");
    cdu.Lsk("L5");
    EXPECT_EQ(cdu.Data("R1"), "30\xB0    ---");
    EXPECT_EQ(cdu.Data("R2"), "40\xB0    ---");
    EXPECT_EQ(cdu.Data("R4"), "30/---");
    cdu.Type("140");
    cdu.Lsk("L1");
    EXPECT_EQ(cdu.Bottom(), "INVALID ENTRY");
  }
  UsePerformanceFolder(kShippedFolder);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvela::sim::testing

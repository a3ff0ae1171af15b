// Reading a database folder: records as written, and every kind of broken file stopping the
// load with the file and line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture_database.h"
#include "navdb/geodesy.h"
#include "navdb/navdb.h"

namespace corvela::navdb {
namespace {

using testing::FixtureDatabase;

TEST(NavDatabaseLoading, ReadsAirportsWithRunwaysFrequenciesAndLocalizer) {
  FixtureDatabase fixture;
  const NavDatabase db = NavDatabase::Load(fixture.write());
  ASSERT_EQ(db.airports().size(), 2u);
  const Airport* alpha = db.AirportByKey("A      KAAA");
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->name, "Alpha Field");
  EXPECT_DOUBLE_EQ(alpha->elevationMetres, 100.0);
  ASSERT_EQ(alpha->runways.size(), 2u);
  const Runway& main = alpha->runways[0];
  EXPECT_EQ(main.designation, "16-34");
  EXPECT_DOUBLE_EQ(main.lengthMetres, 2200.0);
  EXPECT_DOUBLE_EQ(main.widthMetres, 45.0);
  EXPECT_NEAR(main.centre.latitudeDeg, 47.0, 1e-9);
  ASSERT_EQ(main.ends.size(), 2u);
  EXPECT_EQ(main.ends[0].designation, "16");
  EXPECT_TRUE(main.ends[0].thresholdKnown);
  ASSERT_NE(main.ends[0].localizer, nullptr);
  EXPECT_EQ(main.ends[0].localizer->ident, "IAAA");
  EXPECT_EQ(main.ends[0].localizer->label, "ILS");
  EXPECT_EQ(main.ends[0].localizer->frequencyHz, 110'300'000u);
  // The antenna stands at the far end.
  EXPECT_DOUBLE_EQ(main.ends[0].localizer->antennaPosition.latitudeDeg, 46.99);
  EXPECT_EQ(main.ends[1].localizer, nullptr);
  ASSERT_EQ(alpha->frequencies.size(), 2u);
  EXPECT_EQ(alpha->frequencies[0].name, "Alpha Tower");
  EXPECT_EQ(alpha->frequencies[0].frequencyHz, 119'900'000u);
}

TEST(NavDatabaseLoading, FillsWhatTheRunwayTableLeavesOpen) {
  FixtureDatabase fixture;
  const NavDatabase db = NavDatabase::Load(fixture.write());
  const Airport& alpha = *db.AirportByKey("A      KAAA");
  const Runway& single = alpha.runways[1];
  EXPECT_EQ(single.designation, "09");
  ASSERT_EQ(single.ends.size(), 1u);
  EXPECT_FALSE(single.ends[0].thresholdKnown);
  // Without a threshold the end lies half the runway before the centre, the airport here.
  EXPECT_DOUBLE_EQ(single.centre.latitudeDeg, alpha.position.latitudeDeg);
  EXPECT_NEAR(DistanceNm(single.ends[0].threshold, alpha.position) * 1852.0, 450.0, 1.0);
  EXPECT_NEAR(InitialBearingDeg(single.ends[0].threshold, alpha.position),
              single.ends[0].trueHeadingDeg, 0.1);
  EXPECT_DOUBLE_EQ(single.ends[0].elevationMetres, alpha.elevationMetres);
  EXPECT_DOUBLE_EQ(single.widthMetres, 0.0);
  // 090 magnetic with the variation near Seattle (about 15 degrees east) is about 105 true.
  const double variation =
      db.magneticModel().DeclinationDeg(alpha.position, 0.0, db.magneticModel().EpochYear());
  EXPECT_NEAR(single.ends[0].trueHeadingDeg, 90.0 + variation, 1e-9);
  EXPECT_GT(variation, 10.0);

  const Airport& bravoField = *db.AirportByKey("A      KBBB");
  const Runway& bravo = bravoField.runways[0];
  EXPECT_NEAR(bravo.ends[1].trueHeadingDeg, std::fmod(bravo.ends[0].trueHeadingDeg + 180.0, 360.0),
              1e-9);
  // Neither end given: both lie half the length either side of the airport, on their headings.
  EXPECT_NEAR(DistanceNm(bravo.ends[0].threshold, bravo.ends[1].threshold) * 1852.0, 1500.0, 1.0);
  EXPECT_NEAR(InitialBearingDeg(bravo.ends[0].threshold, bravo.ends[1].threshold),
              bravo.ends[0].trueHeadingDeg, 0.1);
  EXPECT_LT(DistanceNm(bravo.centre, bravoField.position) * 1852.0, 1.0);
  EXPECT_FALSE(bravo.ends[0].thresholdKnown);
}

TEST(NavDatabaseLoading, ReadsNavaidsAndFixes) {
  FixtureDatabase fixture;
  const NavDatabase db = NavDatabase::Load(fixture.write());
  EXPECT_EQ(db.vors().size(), 4u);
  EXPECT_EQ(db.ndbs().size(), 1u);
  EXPECT_EQ(db.fixes().size(), 3u);
  const Navaid* sea = db.VorByKey("VK1    SEA  ");
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->type, "VORTAC");
  EXPECT_EQ(sea->frequencyHz, 116'800'000u);
  EXPECT_DOUBLE_EQ(sea->elevationMetres, 106.2);
  const Navaid* beacon = db.NdbByKey("NK1    ABC  ");
  ASSERT_NE(beacon, nullptr);
  EXPECT_DOUBLE_EQ(beacon->elevationMetres, 0.0);  // none given
  EXPECT_EQ(beacon->frequencyHz, 350'000u);
  EXPECT_NE(db.FixByKey("WK1    ABCDE"), nullptr);
}

TEST(NavDatabaseLoading, ReadsTablesWrittenOutOfOrder) {
  FixtureDatabase fixture;
  fixture.set("airports.csv",
              "ident,name,latitude,longitude,elevation_m,country,source\n"
              "KBBB,Bravo Field,47.500000,-122.500000,50.0,US,faa\n"
              "KAAA,Alpha Field,47.000000,-122.000000,100.0,US,faa\n");
  fixture.set("fixes.csv",
              "ident,region,latitude,longitude\n"
              "SEAAA,K1,47.500000,-122.200000\n"
              "ABC,K1,47.300000,-122.300000\n"
              "ABCDE,K1,47.400000,-122.400000\n");
  const NavDatabase db = NavDatabase::Load(fixture.write());
  ASSERT_EQ(db.airports().size(), 2u);
  EXPECT_EQ(db.airports()[0].ident, "KAAA");
  const Airport* alpha = db.AirportByKey("A      KAAA");
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->name, "Alpha Field");
  EXPECT_EQ(alpha->runways.size(), 2u);
  EXPECT_EQ(alpha->frequencies.size(), 2u);
  const Airport* bravo = db.AirportByKey("A      KBBB");
  ASSERT_NE(bravo, nullptr);
  EXPECT_EQ(bravo->runways.size(), 1u);
  EXPECT_NE(db.FixByKey("WK1    SEAAA"), nullptr);
  // Every kind together, in key order whatever order the files gave.
  std::vector<std::string> keys;
  for (const auto& found : db.IcaoSearch("ABC", KindSet::all())) {
    keys.emplace_back(found.icaoKey());
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"NK1    ABC  ", "VK1    ABC  ", "VK2    ABC  ",
                                            "WK1    ABC  "}));
  EXPECT_EQ(db.IcaoSearch("ABCD", KindSet::all()).front().icaoKey(), "WK1    ABCDE");
}

struct BrokenFile {
  const char* file;
  const char* content;   // nullptr: the file is missing
  const char* expected;  // what the error message must hold
};

class NavDatabaseBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(NavDatabaseBrokenFile, StopsWithFileAndLine) {
  const BrokenFile& broken = GetParam();
  FixtureDatabase fixture;
  if (broken.content) {
    fixture.set(broken.file, broken.content);
  } else {
    fixture.remove(broken.file);
  }
  const auto folder = fixture.write();
  try {
    NavDatabase::Load(folder);
    FAIL() << "loaded a database with a broken " << broken.file;
  } catch (const NavDataError& error) {
    EXPECT_NE(std::string(error.what()).find(broken.expected), std::string::npos) << error.what();
    EXPECT_EQ(error.file().filename(), broken.file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTable, NavDatabaseBrokenFile,
    ::testing::Values(
        BrokenFile{"fixes.csv", nullptr, "fixes.csv: cannot open"},
        BrokenFile{"WMM.COF", nullptr, "WMM.COF: cannot open"},
        BrokenFile{"airports.csv", "ident,name\nKAAA,x\n", "airports.csv:1: expected the header"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,Alpha,47.0,-122.0,100,US,faa\n"
                   "KBBB,Bravo,4x.5,-122.5,50,US,faa\n",
                   "airports.csv:3: malformed number in latitude"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,Alpha,95.0,-122.0,100,US,faa\n",
                   "airports.csv:2: position out of range"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,Alpha,47.0,-122.0,100,US\n",
                   "airports.csv:2: expected 7 fields, found 6"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,\"Alpha,47.0,-122.0,100,US,faa\n",
                   "airports.csv:2: a quoted field is not closed"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,Alpha,47.0,-122.0,100,US,faa\n"
                   "KAAA,Again,47.0,-122.0,100,US,faa\n",
                   "airports.csv:3: airport KAAA is listed twice"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KBBB,Bravo,47.0,-122.0,100,US,faa\n"
                   "KAAA,Alpha,47.0,-122.0,100,US,faa\n"
                   "KBBB,Again,47.0,-122.0,100,US,faa\n",
                   "airports.csv:4: airport KBBB is listed twice"},
        BrokenFile{"airports.csv",
                   "ident,name,latitude,longitude,elevation_m,country,source\n"
                   "KAAA,Alpha,nan,-122.0,100,US,faa\n",
                   "airports.csv:2: malformed number in latitude"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KAAA,18-36,18,,,,inf,1500,,,,,\n",
                   "runways.csv:2: malformed number in true_heading_deg"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KZZZ,18-36,18,,,,,1500,,,,,\n",
                   "runways.csv:2: airport KZZZ is not in airports.csv"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KAAA,18-36,18,,,,,1500,,,,,\n"
                   "KAAA,18-36,35,,,,,1500,,,,,\n",
                   "runways.csv:3: end 35 is not the next end of runway 18-36"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KAAA,18-36,18,47.0,,,,1500,,,,,\n",
                   "runways.csv:2: half a threshold position"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KAAA,18-36,18,,,,,,,,,,\n",
                   "runways.csv:2: missing length_m"},
        BrokenFile{"runways.csv",
                   "airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,"
                   "width_m,ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg\n"
                   "KAAA,18-36,18,,,,,1500,,IAAA,ILS,110.3,\n",
                   "runways.csv:2: malformed whole number in ils_frequency_hz"},
        BrokenFile{"frequencies.csv", "airport,type,name,frequency_hz\nKAAA,TWR,Tower,-5\n",
                   "frequencies.csv:2: malformed whole number in frequency_hz"},
        BrokenFile{"navaids.csv",
                   "kind,ident,region,type,name,latitude,longitude,elevation_m,frequency_hz\n"
                   "X,ABC,K1,VOR,ABC,47.0,-122.0,,113000000\n",
                   "navaids.csv:2: kind must be V or N"},
        BrokenFile{"navaids.csv",
                   "kind,ident,region,type,name,latitude,longitude,elevation_m,frequency_hz\n"
                   "V,ABC,K1X,VOR,ABC,47.0,-122.0,,113000000\n",
                   "navaids.csv:2: region \"K1X\" is longer than two characters"},
        BrokenFile{"fixes.csv", "ident,region,latitude,longitude\nABCDEFG,K1,47.0,-122.0\n",
                   "fixes.csv:2: ident \"ABCDEFG\" is not 1-5 characters"},
        BrokenFile{"WMM.COF", "2025.0 WMM-2025 11/13/2024\n  1  0  -29351.8  0.0  12.0\n",
                   "WMM.COF:2: expected n m g h gdot hdot"},
        BrokenFile{"WMM.COF", "2025.0 WMM-2025 11/13/2024\n  1  0  -29351.8  0.0  12.0  0.0\n",
                   "expected 90 coefficient rows"}));

}  // namespace
}  // namespace corvela::navdb

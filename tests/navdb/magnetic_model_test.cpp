// The World Magnetic Model against the test values NOAA publishes for WMM2025.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "navdb/navdb.h"

namespace corvela::navdb {
namespace {

struct TestValue {
  double decimalYear, heightKm, latitudeDeg, longitudeDeg;
  double declinationDeg, inclinationDeg, horizontalNt, northNt, eastNt, downNt, totalNt;
};

// Rows of NOAA NCEI's WMM2025 test value table, file WMM2025_FINAL_TEST_VALUES.txt as
// distributed with the WMM2025 release (also in github.com/CIRES-Geomagnetism/wmm, folder
// wmm/): angles rounded to 0.01 degree, intensities to 1 nT.
constexpr TestValue kNoaaTable[] = {
    {2025.0, 28, 89, -121, -99.77, 88.47, 1504, -255, -1482, 56194, 56214},
    {2025.0, 48, 80, -96, -29.91, 87.77, 2164, 1876, -1079, 55623, 55665},
    {2025.0, 65, 43, 93, 0.50, 64.10, 24301, 24300, 211, 50038, 55627},
    {2025.0, 51, -33, 109, -5.49, -67.50, 21838, 21738, -2090, -52710, 57055},
    {2025.5, 50, -70, -133, 57.21, -71.94, 16657, 9022, 14002, -51085, 53732},
    {2026.0, 82, -64, 87, -81.74, -75.40, 13974, 2007, -13829, -53664, 55453},
    {2026.5, 12, -79, 115, -137.58, -77.37, 13023, -9614, -8786, -58104, 59546},
    {2027.0, 54, 54, 178, 0.63, 65.46, 20617, 20616, 225, 45150, 49634},
    {2027.5, 0, -13, -59, -17.49, -15.26, 22401, 21366, -6733, -6112, 23220},
    {2028.0, 75, 79, 125, -18.59, 87.42, 2582, 2448, -823, 57309, 57367},
    {2029.0, 50, 87, -154, -73.48, 89.07, 907, 258, -869, 55992, 56000},
    {2029.0, 49, -50, -179, 32.11, -71.33, 18081, 15315, 9610, -53523, 56494},
};

constexpr double kAngleToleranceDeg = 0.01;
constexpr double kIntensityToleranceNt = 1.0;

class MagneticModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    model_ = new MagneticModel(MagneticModel::Load(NavDatabase::DefaultFolder() / "WMM.COF"));
  }
  static void TearDownTestSuite() { delete model_; }
  static const MagneticModel* model_;
};

const MagneticModel* MagneticModelTest::model_ = nullptr;

TEST_F(MagneticModelTest, ReadsTheHeader) {
  EXPECT_DOUBLE_EQ(model_->EpochYear(), 2025.0);
  EXPECT_EQ(model_->name(), "WMM-2025");
}

TEST_F(MagneticModelTest, MatchesNoaaTestValues) {
  for (const TestValue& v : kNoaaTable) {
    SCOPED_TRACE(::testing::Message() << v.decimalYear << " " << v.heightKm << " km "
                                      << v.latitudeDeg << " " << v.longitudeDeg);
    const MagneticField f =
        model_->FieldAt({v.latitudeDeg, v.longitudeDeg}, v.heightKm, v.decimalYear);
    EXPECT_NEAR(f.declinationDeg, v.declinationDeg, kAngleToleranceDeg);
    EXPECT_NEAR(f.inclinationDeg, v.inclinationDeg, kAngleToleranceDeg);
    EXPECT_NEAR(f.horizontalNt, v.horizontalNt, kIntensityToleranceNt);
    EXPECT_NEAR(f.northNt, v.northNt, kIntensityToleranceNt);
    EXPECT_NEAR(f.eastNt, v.eastNt, kIntensityToleranceNt);
    EXPECT_NEAR(f.downNt, v.downNt, kIntensityToleranceNt);
    EXPECT_NEAR(f.totalNt, v.totalNt, kIntensityToleranceNt);
  }
}

// The two values quoted in PROVENANCE-WMM.md from the same NOAA release, to 0.1 nT.
TEST_F(MagneticModelTest, MatchesTheProvenanceCheck) {
  const MagneticField f = model_->FieldAt({80.0, 0.0}, 0.0, 2025.0);
  EXPECT_NEAR(f.northNt, 6521.6, 0.1);
  EXPECT_NEAR(f.eastNt, 145.9, 0.1);
  EXPECT_NEAR(f.downNt, 54791.5, 0.1);
  EXPECT_NEAR(f.totalNt, 55178.5, 0.1);
  EXPECT_NEAR(f.inclinationDeg, 83.21, kAngleToleranceDeg);
  EXPECT_NEAR(f.declinationDeg, 1.28, kAngleToleranceDeg);
  EXPECT_NEAR(model_->DeclinationDeg({80.0, 0.0}, 100.0, 2027.5), 2.16, kAngleToleranceDeg);
}

// The gauge module's built-in model carries the file's coefficients: the same field everywhere.
TEST_F(MagneticModelTest, TheBuiltInModelIsTheFilesModel) {
  const geomag::MagneticModel& builtin = geomag::MagneticModel::Builtin();
  EXPECT_EQ(builtin.EpochYear(), model_->EpochYear());
  EXPECT_EQ(std::string(builtin.Name()), model_->name());
  for (double latitude : {-89.9, -33.9, 0.0, 47.45, 89.9}) {
    for (double longitude : {-179.9, -122.31, 0.0, 151.2, 180.0}) {
      EXPECT_EQ(builtin.DeclinationDeg(latitude, longitude, 0.0, 2026.4),
                model_->DeclinationDeg({latitude, longitude}, 0.0, 2026.4))
          << latitude << " " << longitude;
    }
  }
}

// Declinations are remembered by their exact arguments: asked again, after more places than
// the memo has room for and in another order, each is still the field's own declination, and
// a date or height a hair apart is a place of its own.
TEST_F(MagneticModelTest, ARememberedDeclinationIsTheFieldsOwn) {
  struct Asked {
    double latitude, longitude, heightKm, year;
  };
  std::vector<Asked> asked;
  for (double latitude = -80; latitude <= 80; latitude += 16) {
    for (double longitude = -170; longitude <= 170; longitude += 34) {
      asked.push_back({latitude, longitude, 0.0, 2026.4});
      asked.push_back({latitude, longitude, 0.0, std::nextafter(2026.4, 2030.0)});
      asked.push_back({latitude, longitude, 10.0, 2026.4});
    }
  }
  for (int round = 0; round < 2; ++round) {
    for (const Asked& a : asked) {
      const Position position{a.latitude, a.longitude};
      EXPECT_EQ(model_->DeclinationDeg(position, a.heightKm, a.year),
                model_->FieldAt(position, a.heightKm, a.year).declinationDeg)
          << a.latitude << " " << a.longitude << " " << a.heightKm << " km " << a.year;
    }
    std::reverse(asked.begin(), asked.end());
  }
}

TEST(DecimalYear, CountsTheDaysOfTheYear) {
  using namespace std::chrono;
  EXPECT_DOUBLE_EQ(DecimalYear(sys_days{2025y / January / 1}), 2025.0);
  EXPECT_DOUBLE_EQ(DecimalYear(sys_days{2024y / July / 2}), 2024.0 + 183.0 / 366.0);
  EXPECT_DOUBLE_EQ(DecimalYear(sys_days{2027y / July / 2} + 12h), 2027.0 + 182.5 / 365.0);
}

}  // namespace
}  // namespace corvela::navdb

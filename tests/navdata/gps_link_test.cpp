// The link's reading of airports and navaids from the GPS module.
#include <gtest/gtest.h>

#include "core/fmc.h"
#include "fake_gps.h"
#include "navdata/gps_module_link.h"
#include "navdata/magnetic_variation.h"

namespace corvela {
namespace {

using testing::FakeGps;

class GpsLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { FMC::SetLogEnabled(false); }
  void TearDown() override { FMC::SetLogEnabled(true); }

  void ScriptAirport(std::vector<std::string> designations, std::vector<double> directions) {
    gps_.Set("WaypointAirportIdent", std::string("KAAA"));
    gps_.Set("WaypointAirportLatitude", 47.0);
    gps_.Set("WaypointAirportRunwaysNumber", static_cast<double>(designations.size()));
    gps_.SetIndexed("WaypointAirportRunwayDesignation", "WaypointAirportCurrentRunway",
                    std::move(designations));
    gps_.SetIndexed("WaypointAirportRunwayDirection", "WaypointAirportCurrentRunway",
                    std::move(directions));
    gps_.SetIndexed("WaypointAirportRunwayLength", "WaypointAirportCurrentRunway",
                    std::vector<double>{3000, 2000, 1000});
  }

  const AirportRecord& PollAirport(GpsModuleLink& link) {
    link.RequestAirport("KAAA");
    link.Poll();
    EXPECT_NE(link.GetResult(), nullptr);
    return link.airport();
  }

  FakeGps gps_;
};

// Magnetic headings use the variation at the airport (never the aircraft's) and lie in [0, 360).
TEST_F(GpsLinkTest, SplitsDesignationsIntoEndsWithTheAirportsMagneticHeadings) {
  gps_.magneticVariation = 40;  // where the aircraft is: not used
  const double latitude = 47.45, longitude = -122.31;
  const double variation = MagneticVariationAt(latitude, longitude);
  ASSERT_NEAR(variation, 15.0, 1.0);
  ScriptAirport({"18-36", "36", "09L-27R"}, {180 + variation, variation - 5, 100 + variation});
  gps_.Set("WaypointAirportLongitude", longitude);
  gps_.Set("WaypointAirportLatitude", latitude);
  GpsModuleLink link;
  const AirportRecord& airport = PollAirport(link);
  ASSERT_EQ(airport.runwayEndCount, 5u);
  const char* designations[] = {"18", "36", "36", "09L", "27R"};
  const double headings[] = {180, 0, 355, 100, 280};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(airport.runwayEnds[i].designation.view(), designations[i]) << i;
    EXPECT_NEAR(airport.runwayEnds[i].heading, headings[i], 1e-9) << i;
    EXPECT_GE(airport.runwayEnds[i].heading, 0.0) << i;
    EXPECT_LT(airport.runwayEnds[i].heading, 360.0) << i;
  }
  EXPECT_EQ(airport.runwayEnds[4].lengthMetres, 1000.0);
  EXPECT_EQ(airport.loaded, 1);
}

TEST_F(GpsLinkTest, LandingAidsMatchTheEndFromTheirFifthCharacter) {
  ScriptAirport({"09L-27R"}, {90});
  gps_.Set("WaypointAirportFrequenciesNumber", 4.0);
  gps_.SetIndexed("WaypointAirportFrequencyType", "WaypointAirportCurrentFrequency",
                  std::vector<double>{2, 2, 1, 3});
  gps_.SetIndexed("WaypointAirportFrequencyName", "WaypointAirportCurrentFrequency",
                  std::vector<std::string>{"ILS 09L", "ILS 9L", "Alpha Tower", "X"});
  gps_.SetIndexed("WaypointAirportFrequencyValue", "WaypointAirportCurrentFrequency",
                  std::vector<double>{110300000, 111000000, 119900000, 1});
  GpsModuleLink link;
  const AirportRecord& airport = PollAirport(link);
  EXPECT_EQ(airport.runwayEnds[0].approachLabel.view(), "ILS");
  EXPECT_DOUBLE_EQ(airport.runwayEnds[0].approachFrequency, 110.3);
  EXPECT_EQ(airport.runwayEnds[1].approachLabel.view(), "");
  EXPECT_EQ(airport.runwayEnds[1].approachFrequency, 0.0);
  ASSERT_EQ(airport.frequencyCount, 1u);
  EXPECT_EQ(airport.frequencies[0].name.view(), "ALPHA TOWER");
  EXPECT_DOUBLE_EQ(airport.frequencies[0].frequency, 119.9);
}

TEST_F(GpsLinkTest, AnAirportWithoutRunwaysStillGetsItsFrequencies) {
  ScriptAirport({}, {});
  gps_.Set("WaypointAirportFrequenciesNumber", 1.0);
  gps_.SetIndexed("WaypointAirportFrequencyType", "WaypointAirportCurrentFrequency",
                  std::vector<double>{1});
  gps_.SetIndexed("WaypointAirportFrequencyName", "WaypointAirportCurrentFrequency",
                  std::vector<std::string>{"unicom"});
  gps_.SetIndexed("WaypointAirportFrequencyValue", "WaypointAirportCurrentFrequency",
                  std::vector<double>{122800000});
  GpsModuleLink link;
  const AirportRecord& airport = PollAirport(link);
  EXPECT_EQ(airport.runwayEndCount, 0u);
  EXPECT_EQ(airport.frequencyCount, 1u);
  EXPECT_EQ(airport.frequencies[0].name.view(), "UNICOM");
}

TEST_F(GpsLinkTest, MoreRunwayEndsThanTheRecordHoldsAreLeftOut) {
  std::vector<std::string> designations(30, "01-19");
  ScriptAirport(designations, std::vector<double>(30, 10));
  GpsModuleLink link;
  EXPECT_EQ(PollAirport(link).runwayEndCount, 50u);
}

TEST_F(GpsLinkTest, WaitsWhileTheIdentIsEmptyAndANewRequestReplacesTheOld) {
  gps_.Set("WaypointAirportIdent", std::string(""));
  GpsModuleLink link;
  link.RequestAirport("KAAA");
  link.Poll();
  EXPECT_EQ(link.GetResult(), nullptr);
  EXPECT_EQ(link.pending(), GpsModuleLink::kAirport);

  gps_.Set("WaypointVorIdent", std::string("SEA"));
  gps_.Set("WaypointVorFrequency", 116800000.0);
  link.RequestVor("VK1    SEA");
  link.Poll();
  ASSERT_EQ(link.GetResult(), &link.navaid());
  EXPECT_DOUBLE_EQ(link.navaid().frequency, 116.8);
  EXPECT_EQ(link.airport().loaded, 0);  // the abandoned airport keeps what it had

  link.RequestNdb("NK1    ABC");  // nothing answers yet
  EXPECT_EQ(link.GetResult(), nullptr);
}

TEST_F(GpsLinkTest, OtherFacilitiesHaveNoElevationOrFrequencyAndKeepTheLoadedFlag) {
  gps_.Set("WaypointVorIdent", std::string("SEA"));
  gps_.Set("WaypointVorElevation", 100.0);
  gps_.Set("WaypointVorFrequency", 116800000.0);
  gps_.Set("FacilityIdent", std::string("ABCDE"));
  gps_.Set("FacilityLatitude", 47.4);
  GpsModuleLink link;
  link.RequestVor("VK1    SEA");
  link.Poll();
  link.RequestFacility("WK1    ABCDE");
  link.Poll();
  EXPECT_EQ(link.navaid().elevation, 0.0);
  EXPECT_EQ(link.navaid().frequency, 0.0);
  EXPECT_EQ(link.navaid().latitude, 47.4);
  EXPECT_EQ(link.navaid().loaded, 1);
}

TEST_F(GpsLinkTest, EveryPollUnlocksTheActiveWaypoint) {
  GpsModuleLink link;
  link.Poll();
  link.Poll();
  EXPECT_EQ(
      std::count(gps_.writes().begin(), gps_.writes().end(), "FlightPlanIsActiveWaypointLocked=0"),
      2);
}

}  // namespace
}  // namespace corvela

// Facility data become readable a set number of frames after the key is written; before that
// the ident is empty and numbers are 0; an unknown key never answers.
#include <gtest/gtest.h>

#include <string>

#include "gps/gps_fixture.h"
#include "session.h"

namespace corvela::sim::testing {
namespace {

struct Family {
  std::string prefix;  // "WaypointVor"
  std::string key;
  std::string ident;
  double latitudeDeg;
};

const Family kFamilies[] = {
    {"WaypointAirport", "A      KAAA", "KAAA", 47.0},
    {"WaypointVor", "VK1    ABC", "ABC", 47.2},
    {"WaypointNdb", "NK1    ABC  ", "ABC", 47.1},
    {"Facility", "WK1    ABCDE", "ABCDE", 47.4},
};

class FacilityLatency : public ::testing::TestWithParam<int> {};

TEST_P(FacilityLatency, EachFamilyAnswersAfterTheLatency) {
  const int latencyFrames = GetParam();
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.prefix);
    GpsModuleEmulation gps(GpsWorld(), latencyFrames);
    GpsClient client(gps);
    client.SetText(family.prefix + "ICAO", family.key);
    for (int frame = 0; frame < latencyFrames; ++frame) {
      EXPECT_EQ(client.Text(family.prefix + "Ident"), "") << "frame " << frame;
      EXPECT_EQ(client.Number(family.prefix + "Latitude"), 0) << "frame " << frame;
      gps.AdvanceFrame();
    }
    EXPECT_EQ(client.Text(family.prefix + "Ident"), family.ident);
    EXPECT_DOUBLE_EQ(client.Number(family.prefix + "Latitude"), family.latitudeDeg);
    gps.AdvanceFrame();
    EXPECT_EQ(client.Text(family.prefix + "Ident"), family.ident) << "stays answered";
  }
}

INSTANTIATE_TEST_SUITE_P(GpsFacility, FacilityLatency, ::testing::Values(0, 1, 2));

TEST(GpsFacility, AKeyWrittenAgainWaitsAgain) {
  GpsModuleEmulation gps(GpsWorld(), 2);
  GpsClient client(gps);
  client.SetText("WaypointVorICAO", "VK1    SEA");
  gps.AdvanceFrame();
  gps.AdvanceFrame();
  ASSERT_EQ(client.Text("WaypointVorIdent"), "SEA");
  client.SetText("WaypointVorICAO", "VK2    ABC");
  EXPECT_EQ(client.Text("WaypointVorIdent"), "");
  gps.AdvanceFrame();
  gps.AdvanceFrame();
  EXPECT_EQ(client.Text("WaypointVorIdent"), "ABC");
}

TEST(GpsFacility, UnknownKeysNeverAnswer) {
  const char* const kUnknown[][2] = {
      {"WaypointAirportICAO", "A      KZZZ"},
      {"WaypointAirportICAO", "KAAA"},    // no key: an ident alone
      {"WaypointVorICAO", "VK9    ABC"},  // no such region
      {"WaypointVorICAO", "NK1    ABC"},  // an NDB's key given to the VOR family
      {"WaypointNdbICAO", "VK1    ABC"},  // and the other way round
      {"FacilityICAO", "WK1    NOPE"},
  };
  for (const auto& [property, key] : kUnknown) {
    GpsModuleEmulation gps(GpsWorld(), 0);
    GpsClient client(gps);
    client.SetText(property, key);
    const std::string family = std::string(property).substr(0, std::string(property).size() - 4);
    for (int frame = 0; frame < 50; ++frame) gps.AdvanceFrame();
    EXPECT_EQ(client.Text(family + "Ident"), "") << property << " " << key;
    EXPECT_EQ(client.Number(family + "Latitude"), 0) << property << " " << key;
  }
}

TEST(GpsFacility, TheFacilityFamilyTakesAnyKindOfKey) {
  GpsModuleEmulation gps(GpsWorld(), 0);
  GpsClient client(gps);
  client.SetText("FacilityICAO", "VK1    SEA");
  EXPECT_EQ(client.Text("FacilityIdent"), "SEA");
  EXPECT_NEAR(client.Number("FacilityLongitude"), -122.309616, 1e-9);
}

TEST(GpsFacility, VorAndNdbGiveElevationInMetresAndFrequencyInHertz) {
  GpsModuleEmulation gps(GpsWorld(), 0);
  GpsClient client(gps);
  client.SetText("WaypointVorICAO", "VK1    SEA");
  client.SetText("WaypointNdbICAO", "NK1    ABC");
  EXPECT_DOUBLE_EQ(client.Number("WaypointVorFrequency"), 116'800'000);
  EXPECT_DOUBLE_EQ(client.Number("WaypointVorElevation"), 106.2);
  EXPECT_DOUBLE_EQ(client.Number("WaypointVorLatitude"), 47.435373);
  EXPECT_DOUBLE_EQ(client.Number("WaypointNdbFrequency"), 350'500);
  EXPECT_DOUBLE_EQ(client.Number("WaypointNdbElevation"), 5.0);
  EXPECT_DOUBLE_EQ(client.Number("WaypointNdbLongitude"), -122.1);
}

// The session counts the frames: a key written before RunFrames(n) answers after n frames.
TEST(GpsFacility, SessionFramesAdvanceTheModule) {
  Session session({.navData = GpsWorld(), .gpsLatencyFrames = 3});
  GpsClient client(session.host().gps());
  client.SetText("WaypointAirportICAO", "A      KAAA");
  session.RunFrames(2);
  EXPECT_EQ(client.Text("WaypointAirportIdent"), "");
  session.RunFrames(1);
  EXPECT_EQ(client.Text("WaypointAirportIdent"), "KAAA");
}

}  // namespace
}  // namespace corvela::sim::testing

// An airport read the way the gauge's poll reads it: position and elevation, each GPS runway
// by index (a designation naming one or two ends, with one position, the first end's true
// direction, length and width in metres), then each frequency by index (type 1 communication,
// type 2 landing aid named after the runway end), all frequencies in hertz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gps/gps_fixture.h"

namespace corvela::sim::testing {
namespace {

struct RunwayRead {
  std::string designation;
  double latitudeDeg, longitudeDeg, elevationMetres, directionDeg, lengthMetres, widthMetres;
};

struct FrequencyRead {
  double type;
  std::string name;
  double valueHz;
  bool operator==(const FrequencyRead&) const = default;
};

void PrintTo(const FrequencyRead& f, std::ostream* out) {
  *out << f.type << " \"" << f.name << "\" " << f.valueHz;
}

std::vector<RunwayRead> ReadRunways(GpsClient& client) {
  std::vector<RunwayRead> runways;
  const int count = static_cast<int>(client.Number("WaypointAirportRunwaysNumber"));
  for (int k = 0; k < count; ++k) {
    client.SetNumber("WaypointAirportCurrentRunway", k);
    runways.push_back({client.Text("WaypointAirportRunwayDesignation").value_or("<null>"),
                       client.Number("WaypointAirportRunwayLatitude"),
                       client.Number("WaypointAirportRunwayLongitude"),
                       client.Number("WaypointAirportRunwayElevation"),
                       client.Number("WaypointAirportRunwayDirection"),
                       client.Number("WaypointAirportRunwayLength"),
                       client.Number("WaypointAirportRunwayWidth")});
  }
  return runways;
}

std::vector<FrequencyRead> ReadFrequencies(GpsClient& client) {
  std::vector<FrequencyRead> frequencies;
  const int count = static_cast<int>(client.Number("WaypointAirportFrequenciesNumber"));
  for (int j = 0; j < count; ++j) {
    client.SetNumber("WaypointAirportCurrentFrequency", j);
    frequencies.push_back({client.Number("WaypointAirportFrequencyType"),
                           client.Text("WaypointAirportFrequencyName").value_or("<null>"),
                           client.Number("WaypointAirportFrequencyValue")});
  }
  return frequencies;
}

class GpsAirport : public ::testing::Test {
 protected:
  GpsModuleEmulation gps_{GpsWorld(), 1};
  GpsClient client_{gps_};

  void Request(std::string_view key) {
    client_.SetText("WaypointAirportICAO", key);
    gps_.AdvanceFrame();
  }
};

TEST_F(GpsAirport, PositionAndElevationInDegreesAndMetres) {
  Request("A      KAAA");
  EXPECT_EQ(client_.Text("WaypointAirportIdent"), "KAAA");
  EXPECT_DOUBLE_EQ(client_.Number("WaypointAirportLatitude"), 47.0);
  EXPECT_DOUBLE_EQ(client_.Number("WaypointAirportLongitude"), -122.0);
  EXPECT_DOUBLE_EQ(client_.Number("WaypointAirportElevation"), 120.5);
}

TEST_F(GpsAirport, EachRunwayOnceWithOnePositionAndItsFirstEndsDirection) {
  Request("A      KAAA");
  const std::vector<RunwayRead> runways = ReadRunways(client_);
  ASSERT_EQ(runways.size(), 3u);
  const RunwayRead expected[] = {
      {"16L-34R", 47.0, -122.0, 121.0, 180.0, 2200.0, 45.0},
      {"16R-34L", 47.0, -121.99, 122.0, 180.0, 1800.0, 30.0},
      {"09", 47.0, -122.01, 120.0, 90.0, 900.0, 20.0},
  };
  for (std::size_t k = 0; k < runways.size(); ++k) {
    SCOPED_TRACE(expected[k].designation);
    EXPECT_EQ(runways[k].designation, expected[k].designation);
    EXPECT_NEAR(runways[k].latitudeDeg, expected[k].latitudeDeg, 1e-6);
    EXPECT_NEAR(runways[k].longitudeDeg, expected[k].longitudeDeg, 1e-6);
    EXPECT_DOUBLE_EQ(runways[k].elevationMetres, expected[k].elevationMetres);
    EXPECT_NEAR(runways[k].directionDeg, expected[k].directionDeg, 1e-6);
    EXPECT_DOUBLE_EQ(runways[k].lengthMetres, expected[k].lengthMetres);
    EXPECT_DOUBLE_EQ(runways[k].widthMetres, expected[k].widthMetres);
  }
}

TEST_F(GpsAirport, CommunicationFrequenciesThenLandingAidsNamedAfterTheirEnd) {
  Request("A      KAAA");
  EXPECT_EQ(ReadFrequencies(client_), (std::vector<FrequencyRead>{
                                          {1, "Alpha Tower", 119'900'000},
                                          {1, "Alpha ATIS", 118'025'000},
                                          {2, "ILS 16L", 110'300'000},
                                      }));
}

TEST_F(GpsAirport, AnAirportWithoutRunwaysOrFrequencies) {
  Request("A      ABC");
  EXPECT_EQ(client_.Text("WaypointAirportIdent"), "ABC");
  EXPECT_EQ(client_.Number("WaypointAirportRunwaysNumber"), 0);
  EXPECT_EQ(client_.Number("WaypointAirportFrequenciesNumber"), 0);
  client_.SetNumber("WaypointAirportCurrentRunway", 0);
  EXPECT_EQ(client_.Text("WaypointAirportRunwayDesignation"), "");
}

TEST_F(GpsAirport, NothingIsListedBeforeTheAirportAnswers) {
  client_.SetText("WaypointAirportICAO", "A      KAAA");
  EXPECT_EQ(client_.Number("WaypointAirportRunwaysNumber"), 0);
  EXPECT_EQ(client_.Number("WaypointAirportFrequenciesNumber"), 0);
  client_.SetNumber("WaypointAirportCurrentRunway", 0);
  EXPECT_EQ(client_.Text("WaypointAirportRunwayDesignation"), "");
  EXPECT_EQ(client_.Number("WaypointAirportRunwayLength"), 0);
}

TEST_F(GpsAirport, IndexesOutsideTheListsReadEmpty) {
  Request("A      KAAA");
  for (double index : {3.0, -1.0}) {
    client_.SetNumber("WaypointAirportCurrentRunway", index);
    EXPECT_EQ(client_.Text("WaypointAirportRunwayDesignation"), "") << index;
    EXPECT_EQ(client_.Number("WaypointAirportRunwayLength"), 0) << index;
    client_.SetNumber("WaypointAirportCurrentFrequency", index);
    EXPECT_EQ(client_.Number("WaypointAirportFrequencyType"), 0) << index;
    EXPECT_EQ(client_.Text("WaypointAirportFrequencyName"), "") << index;
  }
}

TEST_F(GpsAirport, ANewAirportStartsAtItsFirstRunway) {
  Request("A      KAAA");
  client_.SetNumber("WaypointAirportCurrentRunway", 2);
  Request("A      KAAA");
  EXPECT_EQ(client_.Text("WaypointAirportRunwayDesignation"), "16L-34R");
}

}  // namespace
}  // namespace corvela::sim::testing

// Property ids by name: fixed, 0 for an unknown name; what an unknown id reads and ignores; the
// flight plan properties kept as written.
#include "gps/properties.h"

#include <gtest/gtest.h>

#include "gps/gps_fixture.h"

namespace corvela::sim::testing {
namespace {

TEST(GpsProperties, NamesMapToTheirFixedIdsAndBack) {
  for (std::int32_t id = 1; id < static_cast<std::int32_t>(Property::kCount); ++id) {
    const auto property = static_cast<Property>(id);
    EXPECT_EQ(PropertyByName(PropertyName(property)), property) << PropertyName(property);
  }
  EXPECT_EQ(PropertyByName("WaypointAirportICAO"), static_cast<Property>(1));
  EXPECT_EQ(PropertyByName("FlightPlanNewWaypointICAO"),
            static_cast<Property>(static_cast<int>(Property::kCount) - 1));
}

TEST(GpsProperties, UnknownNamesHaveIdZeroThatReadsNothingAndTakesNoWrite) {
  GpsModuleEmulation gps(GpsWorld(), 0);
  GpsClient client(gps);
  for (const char* name : {"", "NoSuchProperty", "waypointairporticao", "WaypointAirportICA",
                           "WaypointAirportICAOX"}) {
    EXPECT_EQ(client.Id(name), 0) << name;
  }
  client.SetText("NoSuchProperty", "A      KAAA");
  client.SetNumber("NoSuchProperty", 5);
  EXPECT_EQ(client.Number("NoSuchProperty"), 0);
  EXPECT_EQ(client.Text("NoSuchProperty"), std::nullopt);
  for (std::int32_t id : {0, -3, static_cast<std::int32_t>(Property::kCount), 100000}) {
    const char* text = "x";
    double number = 1;
    EXPECT_EQ(gps.values()->GetText(id, &text), 0) << id;
    EXPECT_EQ(text, nullptr) << id;
    gps.values()->GetNumber(id, &number);
    EXPECT_EQ(number, 0) << id;
    EXPECT_EQ(gps.values()->SetNumber(id, 1), 0) << id;
  }
}

TEST(GpsProperties, FlightPlanPropertiesReadWhatWasWritten) {
  GpsModuleEmulation gps(GpsWorld(), 2);
  GpsClient client(gps);
  EXPECT_EQ(client.Number("FlightPlanCruisingAltitude"), 0);
  EXPECT_EQ(client.Text("FlightPlanDescription"), "");
  client.SetNumber("FlightPlanCruisingAltitude", 10668);
  client.SetText("FlightPlanDescription", "KAAA, KBBB");
  EXPECT_EQ(client.Number("FlightPlanCruisingAltitude"), 10668);
  EXPECT_EQ(client.Text("FlightPlanDescription"), "KAAA, KBBB");
}

TEST(GpsProperties, ATextStaysPutWhileAnotherPropertyIsRead) {
  GpsModuleEmulation gps(GpsWorld(), 0);
  GpsClient client(gps);
  client.SetText("WaypointAirportICAO", "A      KAAA");
  client.SetText("WaypointVorICAO", "VK1    SEA");
  const char* airport = nullptr;
  const char* vor = nullptr;
  gps.values()->GetText(client.Id("WaypointAirportIdent"), &airport);
  gps.values()->GetText(client.Id("WaypointVorIdent"), &vor);
  EXPECT_STREQ(airport, "KAAA");
  EXPECT_STREQ(vor, "SEA");
}

}  // namespace
}  // namespace corvela::sim::testing

// The gauge's own GPS module link, polled by the FMC every frame, reading facilities from the
// emulation: what the link's consumers will see.
#include <gtest/gtest.h>

#include <string>

#include "core/fmc.h"
#include "gps/gps_fixture.h"
#include "navdata/gps_module_link.h"
#include "session.h"

namespace corvela::sim::testing {
namespace {

class LinkOverEmulation : public ::testing::Test {
 protected:
  LinkOverEmulation() {
    session_.OpenWindow(Look::kAirbus);
    session_.SetAircraftPosition(47.0, -122.0);
  }

  corvela::GpsModuleLink& Link() { return *session_.fmc()->gpsLink; }

  Session session_{{.navData = GpsWorld(), .gpsLatencyFrames = 2}};
};

TEST_F(LinkOverEmulation, AnAirportArrivesAfterTheLatencyWithItsRunwayEndsAndLandingAid) {
  Link().RequestAirport("KAAA");
  session_.RunFrames(1);
  EXPECT_EQ(Link().GetResult(), nullptr);
  session_.RunFrames(1);
  ASSERT_EQ(Link().GetResult(), &Link().airport());

  const corvela::AirportRecord& airport = Link().airport();
  EXPECT_STREQ(airport.ident.c_str(), "KAAA");
  EXPECT_DOUBLE_EQ(airport.elevation, 120.5);
  ASSERT_EQ(airport.runwayEndCount, 5u);
  const char* const kEnds[] = {"16L", "34R", "16R", "34L", "09"};
  for (std::uint32_t i = 0; i < airport.runwayEndCount; ++i) {
    EXPECT_STREQ(airport.runwayEnds[i].designation.c_str(), kEnds[i]);
  }
  const double variationDeg = session_.host().MagneticVariationDeg();
  EXPECT_NEAR(airport.runwayEnds[0].heading, 180.0 - variationDeg, 1e-6);
  EXPECT_NEAR(airport.runwayEnds[1].heading, 360.0 - variationDeg, 1e-6);
  EXPECT_DOUBLE_EQ(airport.runwayEnds[0].lengthMetres, 2200.0);
  EXPECT_STREQ(airport.runwayEnds[0].approachLabel.c_str(), "ILS");
  EXPECT_DOUBLE_EQ(airport.runwayEnds[0].approachFrequency, 110.3);
  for (std::uint32_t i = 1; i < airport.runwayEndCount; ++i) {
    EXPECT_EQ(airport.runwayEnds[i].approachFrequency, 0) << kEnds[i];
  }
  ASSERT_EQ(airport.frequencyCount, 2u);
  EXPECT_STREQ(airport.frequencies[0].name.c_str(), "ALPHA TOWER");
  EXPECT_DOUBLE_EQ(airport.frequencies[0].frequency, 119.9);
}

TEST_F(LinkOverEmulation, AnUnknownAirportStaysPending) {
  Link().RequestAirport("KZZZ");
  session_.RunFrames(20);
  EXPECT_EQ(Link().GetResult(), nullptr);
  EXPECT_EQ(Link().pending(), corvela::GpsModuleLink::kAirport);
}

TEST_F(LinkOverEmulation, NavaidsArriveInMegahertzAndKilohertz) {
  Link().RequestVor("VK1    SEA  ");
  session_.RunFrames(2);
  ASSERT_EQ(Link().GetResult(), &Link().navaid());
  EXPECT_DOUBLE_EQ(Link().navaid().frequency, 116.8);
  Link().RequestNdb("NK1    ABC  ");
  session_.RunFrames(2);
  ASSERT_EQ(Link().GetResult(), &Link().navaid());
  EXPECT_DOUBLE_EQ(Link().navaid().frequency, 350.5);
}

}  // namespace
}  // namespace corvela::sim::testing

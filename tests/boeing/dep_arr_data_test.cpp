// DEP/ARR INDEX, DEPARTURES and ARRIVALS with the choice of the route's runways, and the B737
// DATA page's arrival ILS. The small world's airports borrow the idents of real US airports
// whose procedures do not fit its runways: these pages run without the module's route file, as
// they must when it is missing (the procedures are tested over the world database, in routes/).
#include <gtest/gtest.h>

#include <cmath>

#include "boeing/boeing_world.h"
#include "core/fmc.h"
#include "navdata/route_data.h"
#include "navdb/navdb.h"

namespace corvela::sim::testing {
namespace {

class BoeingDepArr : public ::testing::Test {
 protected:
  void SetUp() override {
    corvela::ReloadRouteFile("/nonexistent/Corvela_Routes.dat");
    cdu_.LoadSevenEntryPlan();
    cdu_.Click("DEP/ARR Page");
  }
  void TearDown() override {
    corvela::ReloadRouteFile(navdb::NavDatabase::DefaultFolder() / routes::kRouteFileName);
  }
  FMC& fmc() { return *cdu_.session().fmc(); }
  BoeingCdu cdu_;
};

TEST_F(BoeingDepArr, TheIndexNamesTheRoutesAirports) {
  EXPECT_EQ(cdu_.Title(), "DEP/ARR INDEX");
  Screen screen = cdu_.screen();
  EXPECT_EQ(screen.centre[0].text, "KAAA");
  EXPECT_EQ(screen.centre[1].text, "KBBB");
  EXPECT_EQ(screen.centre[4].text, "OTHER");
  EXPECT_EQ(cdu_.Data("L6"), "<----");
  EXPECT_EQ(cdu_.Data("R6"), "---->");
  cdu_.session().ClearFlightPlan();
  cdu_.session().RunSeconds(1);
  screen = cdu_.screen();
  EXPECT_EQ(screen.centre[0].text, "----");
  EXPECT_EQ(screen.centre[1].text, "----");
  cdu_.Lsk("L1");  // <DEP without a route
  EXPECT_EQ(cdu_.Title(), "DEP/ARR INDEX");
}

TEST_F(BoeingDepArr, FiveRunwayEndsMakeTwoPagesTheSecondEmpty) {
  cdu_.Lsk("L1");
  EXPECT_EQ(cdu_.Title(), "KAAA DEPARTURES");
  EXPECT_EQ(cdu_.PageNumber(), "1/2");
  // The SIDs' column without the route file: a procedure asked for is not in the data base.
  EXPECT_EQ(cdu_.Label("L1"), "SIDS");
  EXPECT_EQ(cdu_.Label("R1"), "RUNWAYS");
  EXPECT_EQ(cdu_.Data("L1"), "");
  cdu_.Lsk("L1");
  EXPECT_EQ(cdu_.Bottom(), "NOT IN DATA BASE");
  cdu_.Key("CLR");
  EXPECT_EQ(cdu_.Data("R1"), " 16L");
  EXPECT_EQ(cdu_.Data("L2"), "");
  EXPECT_EQ(cdu_.Data("R5"), " 09");
  cdu_.Click("NEXT Page");
  EXPECT_EQ(cdu_.PageNumber(), "2/2");
  EXPECT_EQ(cdu_.Data("R1"), "");
}

TEST_F(BoeingDepArr, SixRunwayEndsPutTheSixthOnPage2) {
  cdu_.Lsk("R2");
  EXPECT_EQ(cdu_.Title(), "KBBB ARRIVALS");
  cdu_.Click("NEXT Page");
  EXPECT_EQ(cdu_.PageNumber(), "2/2");
  EXPECT_EQ(cdu_.Data("R1"), " 21");
}

TEST_F(BoeingDepArr, ChoosingADepartureRunwayMarksAndPublishesIt) {
  cdu_.Lsk("L1");
  cdu_.Lsk("R3");
  EXPECT_EQ(cdu_.Data("R3"), "<ACT> 16R");
  EXPECT_EQ(fmc().departureRunway.view(), "16R");
  EXPECT_NE(cdu_.session().NamedVariable("TOVAQ_DEP_RWY_DESIGNATION"), 0.0);
  cdu_.Lsk("L3");  // beside no procedure
  EXPECT_EQ(fmc().departureRunway.view(), "16R");
  cdu_.Lsk("R6");
  EXPECT_EQ(cdu_.Title(), "RTE");
  EXPECT_EQ(cdu_.Data("L3"), "16R");
}

TEST_F(BoeingDepArr, AnArrivalRunwayWithAnIlsFillsTheDataPage) {
  cdu_.Lsk("R2");
  cdu_.Lsk("R2");  // 19, ILS 109.50
  EXPECT_EQ(cdu_.Data("R2"), "<ACT> 19");
  EXPECT_EQ(fmc().arrivalRunway.view(), "19");
  const RunwayEnd& nineteen = fmc().arrivalAirport.runwayEnds[1];
  cdu_.Click("MENU Page");
  cdu_.Lsk("R1");
  EXPECT_EQ(cdu_.Label("R1"), "ARRIVAL ILS");
  EXPECT_EQ(cdu_.Data("R1"), "109.500");
  EXPECT_EQ(cdu_.Data("R2"), std::to_string(static_cast<int>(std::trunc(nineteen.heading))));
  EXPECT_EQ(cdu_.Label("L6"), "EXPORT");
  EXPECT_EQ(cdu_.Data("L6"), "<FPLN");
  EXPECT_EQ(cdu_.Data("R6"), "OFF");
}

TEST_F(BoeingDepArr, RunwaysOfAnAirportOtherThanTheOneTheKeyWouldChangeAreNotChosen) {
  cdu_.Lsk("R1");  // the ARRIVALS of the origin
  EXPECT_EQ(cdu_.Title(), "KAAA ARRIVALS");
  cdu_.Lsk("R1");
  EXPECT_EQ(cdu_.Data("R1"), " 16L");
  EXPECT_EQ(fmc().arrivalRunway.view(), "");
  cdu_.Lsk("L6");
  cdu_.Click("DEP/ARR Page");
  cdu_.Type("KBBB");
  cdu_.Lsk("L6");  // the DEPARTURES of another airport
  cdu_.Frames(6);
  EXPECT_EQ(cdu_.Title(), "KBBB DEPARTURES");
  EXPECT_EQ(cdu_.Bottom(), "");
  cdu_.Lsk("R1");
  EXPECT_EQ(fmc().departureRunway.view(), "");
  EXPECT_EQ(cdu_.Data("R1"), " 01");
}

TEST_F(BoeingDepArr, AnotherAirportNeedsAnIcaoTheModuleKnows) {
  cdu_.Lsk("R6");
  EXPECT_EQ(cdu_.Bottom(), "ENTER ICAO");
  cdu_.Key("CLR");
  cdu_.Type("KZZZ");
  cdu_.Lsk("L6");
  EXPECT_EQ(cdu_.Bottom(), "NOT FOUND");
  cdu_.Key("CLR");
  EXPECT_EQ(cdu_.Bottom(), "KZZZ");
  cdu_.Key("DEL");
  cdu_.Type("KBBB");
  cdu_.Lsk("R6");
  cdu_.Frames(6);
  EXPECT_EQ(cdu_.Title(), "KBBB ARRIVALS");
  cdu_.Lsk("R2");  // KBBB is the route's arrival: the choice counts
  EXPECT_EQ(fmc().arrivalRunway.view(), "19");
}

TEST(BoeingDataPage, IlsFrequencyAndCourseEntries) {
  BoeingCdu cdu;
  cdu.Click("MENU Page");
  cdu.Lsk("R1");
  EXPECT_EQ(cdu.Data("R1"), "---.---");
  EXPECT_EQ(cdu.Data("R2"), "---");
  struct Case {
    const char* row;
    const char* entry;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {"R1", "118", "---.---", "ENTRY OUT OF RANGE"},
      {"R1", "107.95", "---.---", "ENTRY OUT OF RANGE"},
      {"R1", "ILS", "---.---", "ENTRY OUT OF RANGE"},
      {"R1", "108", "108.000", ""},
      {"R1", "117.95", "117.950", ""},
      {"R1", "112.34", "117.950", "ENTRY OUT OF RANGE"},
      {"R1", "113.4ABC", "117.950", "ENTRY OUT OF RANGE"},
      {"R2", "-5", "---", "ENTRY OUT OF RANGE"},
      {"R2", "CRS", "---", "ENTRY OUT OF RANGE"},
      {"R2", "360", "0", ""},
      {"R2", "164", "164", ""},
      {"R2", "400", "164", "ENTRY OUT OF RANGE"},
  };
  for (const Case& c : cases) {
    cdu.Type(c.entry);
    cdu.Lsk(c.row);
    EXPECT_EQ(cdu.Data(c.row), c.shown) << c.entry;
    EXPECT_EQ(cdu.Bottom(), *c.message != '\0' ? c.message : "") << c.entry;
    if (*c.message != '\0') {
      cdu.Key("CLR");
      cdu.Key("DEL");
    }
  }
}

}  // namespace
}  // namespace corvela::sim::testing

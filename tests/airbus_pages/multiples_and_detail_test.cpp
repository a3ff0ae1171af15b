// MULTIPLES, where an ident that names several facilities is chosen, and the detail page of a
// route entry: the runways of the departure and arrival, the position of a waypoint. The detail
// pages run without the module's route file, so that the procedures do not come into the runway
// lists (they are tested over the route file in routes/).
#include <string>

#include "airbus_session.h"
#include "core/display_numbers.h"
#include "gps/gps_fixture.h"
#include "navdata/performance_data.h"
#include "navdata/route_data.h"
#include "navdb/navdb.h"

namespace corvela::testing {
namespace {

// The GPS tests' world, where ABC is an airport, two VORs, an NDB and a fix.
class MultiplesTest : public ::testing::Test {
 protected:
  MultiplesTest() : session_({.navData = sim::testing::GpsWorld()}) {
    // No predictions: F-PLN's rows are the route's entries, without tops of climb or descent.
    UsePerformanceFolder("/nonexistent/no-profiles");
    session_.SetAircraftPosition(47.449, -122.309);
    session_.OpenWindow(sim::Look::kAirbus);
    session_.RunFrames(1);
  }
  AirbusFMC& fmc() { return static_cast<AirbusFMC&>(*session_.fmc()); }
  void Click(std::string_view tooltip) {
    session_.Click(1, tooltip);
    session_.RunFrames(1);
  }
  void Enter(std::string_view text, std::string_view lsk) {
    fmc().scratchpad.Clear();
    session_.Type(1, text);
    Click(lsk);
    session_.RunSeconds(1);  // one match resolved a frame
  }
  sim::Screen Screen() { return session_.ReadScreen(1); }

  sim::Session session_;
};

TEST_F(MultiplesTest, WaypointMatchesShowTheirKindAndFrequency) {
  sim::PlanContents plan;
  const navdb::NavDatabase* world = sim::testing::GpsWorld().get();
  plan.waypoints.push_back(*sim::WaypointOfKey(world, Key("A", "KAAA")));
  plan.waypoints.push_back(*sim::WaypointOfKey(world, Key("VK1", "SEA")));
  session_.flightPlan().Load(plan);
  session_.RunSeconds(1);
  Click("F-PLN Page");
  Enter("ABC", "LSK 2L");
  sim::Screen screen = Screen();
  EXPECT_EQ(screen.title.text, "MULTIPLES");
  // Nearest the aircraft first: the fix 9 NM away, ABC NORTH, the NDB, the airport, ABC SOUTH.
  const char* const left[] = {"ABC", "ABC 113.100", "ABC 350.5", "ABC", "ABC 113.000"};
  const char* const right[] = {"INT", "VOR", "NDB", "APT", "VOR"};
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(screen.data[row].text, left[row]);
    EXPECT_EQ(screen.data[row + 6].text, right[row]);
  }
  EXPECT_EQ(screen.data[0].color, kCyan);
  EXPECT_EQ(screen.labels[1].text,
            "  " + std::string(DistanceText(fmc().identMatches[0].distance).view()) + " NM   ");
  EXPECT_EQ(screen.labels[1].color, kCyan);
  EXPECT_EQ(screen.data[5].text, "<RETURN");
  EXPECT_EQ(screen.data[5].color, kWhite);

  Click("LSK 1L");  // the fix goes into the route before SEA
  EXPECT_EQ(Screen().title.text, "F-PLN");
  EXPECT_EQ(fmc().scratchpad.view(), "");
  session_.RunSeconds(1);
  EXPECT_EQ(Screen().data[1].text, "ABC");
  EXPECT_EQ(session_.flightPlan().waypoints()[1].icaoKey, Key("WK1", "ABC"));
}

TEST_F(MultiplesTest, TuningMatchesShowFrequenciesAndReturnToRadioNav) {
  Click("RAD NAV Page");
  Enter("ABC", "LSK 1L");
  sim::Screen screen = Screen();
  EXPECT_EQ(screen.title.text, "MULTIPLES");
  EXPECT_EQ(screen.data[0].text, "ABC");
  EXPECT_EQ(screen.data[6].text, "113.100");
  EXPECT_EQ(screen.data[7].text, "113.000");
  EXPECT_FALSE(screen.scrollForward);
  Click("LSK 6L");
  EXPECT_EQ(Screen().title.text, "RADIO NAV");
}

TEST_F(MultiplesTest, RightTextAndReturnByPurpose) {
  struct Case {
    std::int32_t purpose;
    const char* key;
    const char* left;
    const char* right;
    const char* returnTitle;
  };
  const Case cases[] = {
      {1, "NK1    ABC  ", "ABC 350.5", "NDB", "F-PLN"},
      {2, "VK1    ABC  ", "ABC 113.100", "VOR", "F-PLN"},
      {3, "WK1    ABC  ", "ABC", "INT", "DIR"},
      {3, "XK1    ABC  ", "ABC", "X", "DIR"},
      {4, "VK1    ABC  ", "ABC", "113.100", "RADIO NAV"},
      {5, "VK1    ABC  ", "ABC", "113.100", "RADIO NAV"},
      {6, "NK1    ABC  ", "ABC", "350.5", "RADIO NAV"},
      {7, "NK1    ABC  ", "ABC", "350.5", "RADIO NAV"},
      {9, "VK1    ABC  ", "ABC 113.100", "VOR", "DATA"},
      {10, "NK1    ABC  ", "ABC 350.5", "NDB", "DATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    fmc().matchCount = 1;
    fmc().identMatches[0].key.Set(c.key);
    fmc().identMatches[0].frequency = c.key[0] == 'N' ? 350.5 : 113.1;
    fmc().identMatches[0].distance = 12.7f;
    fmc().searchPurpose = static_cast<SearchPurpose>(c.purpose);
    fmc().multiplesFirst = 0;
    fmc().currentPage = 12;
    session_.RunFrames(1);
    sim::Screen screen = Screen();
    EXPECT_EQ(screen.data[0].text, c.left);
    EXPECT_EQ(screen.data[6].text, c.right);
    EXPECT_EQ(screen.labels[1].text, "  13 NM   ");  // 12.7 NM, rounded
    Click("LSK 6L");
    EXPECT_EQ(Screen().title.text, c.returnTitle);
  }
}

TEST_F(MultiplesTest, AnEmptyListAndScrolling) {
  fmc().matchCount = 0;
  fmc().currentPage = 12;
  session_.RunFrames(1);
  EXPECT_EQ(Screen().data[0].text, "NO NAVAID");
  Click("LSK 1L");  // no match: nothing
  EXPECT_EQ(Screen().title.text, "MULTIPLES");

  fmc().matchCount = 7;
  fmc().searchPurpose = SearchPurpose::kInsertWaypoint;
  for (int i = 0; i < 7; ++i) fmc().identMatches[i].key.Format("WK1    F%d", i + 1);
  session_.RunFrames(1);
  EXPECT_TRUE(Screen().scrollForward);
  EXPECT_FALSE(Screen().scrollBack);
  Click("Scroll Up");
  Click("Scroll Up");
  Click("Scroll Up");
  EXPECT_EQ(Screen().data[0].text, "F3");
  EXPECT_EQ(Screen().data[4].text, "F7");
  EXPECT_FALSE(Screen().scrollForward);
  EXPECT_TRUE(Screen().scrollBack);
}

AirportRecord AirportOfEnds(const char* ident, int ends) {
  AirportRecord airport;
  airport.ident.Set(ident);
  airport.runwayEndCount = static_cast<std::uint32_t>(ends);
  for (int i = 0; i < ends; ++i) {
    RunwayEnd& end = airport.runwayEnds[i];
    end.designation.Format("%02d", i + 1);
    end.heading = 10.0 * (i + 1);
    end.lengthMetres = 3000;
  }
  airport.runwayEnds[1].approachLabel.Set("ILS");
  airport.runwayEnds[1].approachFrequency = 110.3;
  airport.runwayEnds[1].heading = -4.6;  // a true heading below the variation
  airport.loaded = 1;
  return airport;
}

class DetailPageTest : public AirbusSession {
 protected:
  // No predictions: F-PLN's rows are the route's entries, without tops of climb or descent.
  DetailPageTest() { UsePerformanceFolder("/nonexistent/no-profiles"); }
  void SetUp() override { ReloadRouteFile("/nonexistent/Corvela_Routes.dat"); }
  void TearDown() override {
    ReloadRouteFile(navdb::NavDatabase::DefaultFolder() / routes::kRouteFileName);
  }
  void OpenEntry(const char* lsk) {
    Click("F-PLN Page");
    ClearScratchpad();
    Click(lsk);
  }
};

TEST_F(DetailPageTest, SevenDepartureRunwayEndsScrolled) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  fmc().departureAirport = AirportOfEnds("KSEA", 7);
  OpenEntry("LSK 1L");
  EXPECT_EQ(Title(), "KSEA DEPARTURE");
  EXPECT_EQ(Data("L1"), "<RW01");
  EXPECT_EQ(Label("L2"), "  3000m (9842ft)");
  // The procedures' column, with nothing to list without the route file.
  EXPECT_EQ(Label("R1"), "SIDS");
  EXPECT_EQ(Data("R1"), "");
  EXPECT_EQ(Data("R2"), "");
  EXPECT_EQ(DataColor("L1"), kCyan);
  EXPECT_EQ(LabelColor("L2"), kCyan);
  EXPECT_EQ(Data("L5"), "<RW05");
  EXPECT_EQ(Data("L6"), "<RETURN");
  EXPECT_EQ(DataColor("L6"), kWhite);
  const char* const firstRows[] = {"<RW02", "<RW03", "<RW03"};
  for (const char* first : firstRows) {
    Click("Scroll Up");
    EXPECT_EQ(Data("L1"), first);
  }
  EXPECT_EQ(Data("L5"), "<RW07");
  EXPECT_FALSE(Screen().scrollForward);
  EXPECT_TRUE(Screen().scrollBack);

  Click("LSK 2R");  // a row without a procedure: nothing
  EXPECT_EQ(fmc().departureRunway.view(), "");
  EXPECT_EQ(Bottom(), "");
  Click("Scroll Down");
  Click("Scroll Down");
  Click("LSK 1R");  // a SID asked for without the route file
  EXPECT_EQ(Bottom(), "NOT IN DATA BASE");
  EXPECT_EQ(Title(), "KSEA DEPARTURE");
  ClearScratchpad();
  Click("Scroll Up");
  Click("Scroll Up");
  Click("LSK 2L");
  EXPECT_EQ(fmc().departureRunway.view(), "04");
  EXPECT_EQ(Title(), "F-PLN");
  EXPECT_EQ(Data("L1"), "KSEA04");
  EXPECT_EQ(session_.NamedVariable("TOVAQ_DEP_RWY_ORIENTATION"), 40.0);
}

TEST_F(DetailPageTest, AnArrivalRunwayWithAnIlsFillsIlsAndCourse) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  OpenEntry("LSK 5L");
  EXPECT_EQ(Title(), "KPDX ARRIVAL");
  EXPECT_EQ(Data("L5"), "<RW10R");
  Click("LSK 5L");
  EXPECT_EQ(Title(), "F-PLN");
  EXPECT_EQ(fmc().arrivalRunway.view(), "10R");
  Click("RAD NAV Page");
  EXPECT_EQ(Data("L3"), "110.500");
  EXPECT_EQ(Data("L4"), "105");  // the heading rounded
  EXPECT_EQ(session_.NamedVariable("TOVAQ_ARR_RWY_ORIENTATION"),
            fmc().arrivalAirport.runwayEnds[4].heading);
}

TEST_F(DetailPageTest, ARunwayCourseBelowNorthIsWrapped) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  fmc().arrivalAirport = AirportOfEnds("KPDX", 3);
  OpenEntry("LSK 5L");
  Click("LSK 2L");
  EXPECT_EQ(fmc().ilsCourse, 355);  // -4.6 rounded to -5, round the compass
  EXPECT_FLOAT_EQ(fmc().ilsFrequency, 110.3f);
}

TEST_F(DetailPageTest, AnIntermediateEntryShowsItsPosition) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  fmc().searchPurpose = SearchPurpose::kVorInformation;
  fmc().OpenRouteEntryDetail(2);
  fmc().activity = Activity::kNone;  // the VOR's data never come: the detail page stays
  fmc().lookedUpNavaid.loaded = 0;
  session_.RunFrames(1);
  EXPECT_EQ(Title(), "VOR OLM");
  EXPECT_EQ(Data("L1"), "");  // no navaid data yet
  EXPECT_EQ(Label("L4"), "LAT");
  EXPECT_EQ(Data("L4"), FMC::LatitudeText(fmc().waypoints[2].latitude));
  EXPECT_EQ(Data("R4"), FMC::LongitudeText(fmc().waypoints[2].longitude));
  EXPECT_EQ(DataColor("R4"), kCyan);
  fmc().lookedUpNavaid.loaded = 1;
  fmc().lookedUpNavaid.frequency = 113.4;
  session_.RunFrames(1);
  EXPECT_EQ(Label("L1"), "FREQ");
  EXPECT_EQ(Data("L1"), "113.400");
  Click("LSK 1L");  // no runways here
  EXPECT_EQ(Title(), "VOR OLM");
  Click("LSK 6L");
  EXPECT_EQ(Title(), "DATA");  // the last search was a DATA page lookup
}

TEST_F(DetailPageTest, OpeningAVorEntryShowsItsNavaidPage) {
  Fly({kKsea, kSea, kOlm, kBtg, kKpdx});
  OpenEntry("LSK 3L");
  session_.RunSeconds(1);
  EXPECT_EQ(Title(), "OLM VOR");
  EXPECT_EQ(Data("L1"), "113.400");
}

}  // namespace
}  // namespace corvela::testing

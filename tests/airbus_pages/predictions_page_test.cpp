// The predictions on the Airbus F-PLN page over the world database: the time and SPD/ALT
// column, the (T/C) and (T/D) rows in their place, the DEST line with its time and fuel, the
// constraints, "DEST EFOB BELOW MIN", and how often the predictions are computed.
#include <functional>
#include <regex>
#include <string>

#include "airbus_session.h"
#include "core/display_numbers.h"
#include "flightplan/prediction_texts.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "navdata/performance_data.h"

namespace corvela::testing {
namespace {

class AirbusPredictions : public AirbusSession {
 protected:
  const RoutePredictions& predictions() { return PredictionsOf(fmc()); }
  void FlyToPortland() { Fly({kKsea, kSea, kOlm, kHqm, kUbg, kCouga, kBtg, kKpdx}); }
  // The row showing a text on the left, or -1.
  int RowOf(const std::string& left) {
    const sim::Screen screen = Screen();
    for (int row = 0; row < 5; ++row) {
      if (screen.data[row].text == left) return row;
    }
    return -1;
  }
};

TEST_F(AirbusPredictions, EachRowShowsItsTimeSpeedAndAltitude) {
  FlyToPortland();
  Click("F-PLN Page");
  const RoutePredictions& p = predictions();
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.phase, PredictedPhase::kPreflight);
  // KSEA: now, at the climb's speed, at the airport's elevation (430 ft).
  const std::string first = std::string(UtcText(p.waypoints[0].utcSeconds).view()) + " 250/  430";
  EXPECT_EQ(Data("R1"), first);
  const std::regex column(R"(\d{4} (\d{3}|\.\d\d)/( *\d{1,5}|FL\d{3}))");
  for (const char* row : {"R1", "R2", "R3", "R4"}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(std::regex_match(Data(row), column)) << Data(row);
  }
}

TEST_F(AirbusPredictions, TopOfClimbAndDescentTakeRowsOfTheirOwnInTheirPlace) {
  FlyToPortland();
  Click("F-PLN Page");
  const RoutePredictions& p = predictions();
  ASSERT_TRUE(p.topOfClimb.valid);
  ASSERT_TRUE(p.topOfDescent.valid);
  // The top of climb follows the waypoint whose leg it lies on.
  const int row = RowOf("(T/C)");
  ASSERT_GT(row, 0);
  EXPECT_EQ(Screen().data[row - 1].text, fmc().waypoints[p.topOfClimb.legIndex].ident.c_str());
  const std::string right = Screen().data[row + 6].text;
  EXPECT_EQ(right.substr(0, 4), UtcText(p.topOfClimb.utcSeconds).view());
  EXPECT_EQ(right.substr(right.size() - 5),
            AltitudeText(p.topOfClimb.altitudeFt, fmc().transitionAltitude).view());
  // Further down the list (Scroll Up brings the later entries), the top of descent.
  for (int n = 0; n < 8 && RowOf("(T/D)") <= 0; ++n) Click("Scroll Up");
  const int descent = RowOf("(T/D)");
  ASSERT_GT(descent, 0);
  // Its leg's waypoint comes before it, with the top of climb between when both lie on it.
  const int before = Screen().data[descent - 1].text == "(T/C)" ? descent - 2 : descent - 1;
  ASSERT_GE(before, 0);
  EXPECT_EQ(Screen().data[before].text, fmc().waypoints[p.topOfDescent.legIndex].ident.c_str());
  EXPECT_EQ(p.topOfClimb.legIndex <= p.topOfDescent.legIndex, true);
}

TEST_F(AirbusPredictions, APseudoWaypointRowKeyDoesNothing) {
  FlyToPortland();
  Click("F-PLN Page");
  const int row = RowOf("(T/C)");
  ASSERT_GE(row, 0);
  const std::uint32_t count = fmc().waypointCount;
  Type("SEA");
  Lsk(std::string("L") + char('1' + row));
  session_.RunSeconds(2);
  EXPECT_EQ(fmc().waypointCount, count);
  EXPECT_EQ(fmc().scratchpad.view(), "SEA");
}

TEST_F(AirbusPredictions, DestLineShowsTimeDistanceAndFuel) {
  FlyToPortland();
  Click("F-PLN Page");
  const RoutePredictions& p = predictions();
  ASSERT_TRUE(p.destinationValid);
  EXPECT_EQ(Label("R6"), "UTC   DIST  EFOB");
  FixedText<32> expected;
  expected.Format("%s %5s %5s", UtcText(p.destinationUtcSeconds).c_str(),
                  DistanceText(fmc().remainingDistance).c_str(),
                  FuelText(p.destinationFuelLb).c_str());
  EXPECT_EQ(Data("R6"), expected.c_str());
  EXPECT_LT(p.destinationFuelLb, session_.aircraft().fuelWeightLb);
  EXPECT_GT(p.destinationUtcSeconds, p.waypoints[1].utcSeconds);
}

// The constraint's altitude marked "*": magenta when the prediction meets it, amber when not.
TEST_F(AirbusPredictions, ConstrainedWaypointsAreMarked) {
  FlyToPortland();
  struct Case {
    routes::Constraint kind;
    std::int32_t altitudeFt;
    Color color;
  };
  const Case cases[] = {
      {routes::Constraint::kAtOrBelow, 9000, kMagenta},
      {routes::Constraint::kAtOrAbove, 30000, kAmber},  // too high for the climb to OLM
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.altitudeFt);
    RouteAnnotation note;
    note.ident.Set("OLM");
    note.position = {fmc().waypoints[2].latitude, fmc().waypoints[2].longitude};
    note.altitudeKind = c.kind;
    note.altitude1Ft = c.altitudeFt;
    AnnotationsOf(fmc()).Add(note);
    session_.RunSeconds(1);
    Click("F-PLN Page");
    const int row = RowOf("OLM");
    ASSERT_GE(row, 0);
    const sim::Screen screen = Screen();
    EXPECT_NE(screen.data[row + 6].text.find("/*"), std::string::npos) << screen.data[row + 6].text;
    EXPECT_EQ(screen.data[row + 6].color, c.color);
  }
}

TEST_F(AirbusPredictions, WithoutAProfileTheColumnsShowDashes) {
  UsePerformanceFolder("/nonexistent/no-profiles");
  FlyToPortland();
  Click("F-PLN Page");
  EXPECT_FALSE(predictions().valid);
  EXPECT_EQ(Data("R1"), "---/---");
  EXPECT_EQ(Label("R6"), "TOTAL DIST");
  EXPECT_EQ(RowOf("(T/C)"), -1);
}

TEST_F(AirbusPredictions, DestinationFuelBelowTheReserveIsAnnounced) {
  FlyToPortland();
  Click("F-PLN Page");
  EXPECT_EQ(Bottom(), "");
  session_.host().aircraft().fuelWeightLb = 6000;
  session_.RunSeconds(1);
  EXPECT_TRUE(predictions().fuelBelowReserve);
  EXPECT_EQ(Bottom(), "DEST EFOB BELOW MIN");
  // Announced once: cleared, it does not come back while the fuel stays low.
  session_.PressKeyCap(1, "CLR");
  session_.RunFrames(1);
  session_.RunSeconds(12);
  EXPECT_EQ(Bottom(), "");
}

// Recomputed when something it depends on changes, else every 5 s of simulator time: never in
// every frame.
TEST_F(AirbusPredictions, RecomputedOnChangesAndEveryFewSecondsOnly) {
  FlyToPortland();
  const std::uint32_t start = predictions().computationCount;
  session_.RunSeconds(60);
  const std::uint32_t perMinute = predictions().computationCount - start;
  EXPECT_GE(perMinute, 11u);
  EXPECT_LE(perMinute, 13u);

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"cruise level",
       [this] {
         fmc().cruiseAltitude = 25000;
         fmc().cruiseAltitudeEntered = true;
       }},
      {"weights", [this] { session_.host().aircraft().fuelWeightLb += 2000; }},
      {"route",
       [this] {
         Fly({kKsea, kOlm, kKpdx});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.RunSeconds(5.5);  // just computed on the cadence
    const std::uint32_t before = predictions().computationCount;
    c.change();
    session_.RunSeconds(0.6);  // one refresh of the route cache
    EXPECT_GT(predictions().computationCount, before);
  }
  EXPECT_DOUBLE_EQ(predictions().cruiseAltitudeFt, 25000);
}

}  // namespace
}  // namespace corvela::testing

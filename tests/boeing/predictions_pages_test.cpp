// The predictions on the B737 pages: the LEGS speed/altitude column with constraints in the
// 737's notation and predictions elsewhere, PROGRESS with times and fuel and the top of descent,
// and "INSUFFICIENT FUEL".
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "boeing/boeing_world.h"
#include "core/fmc.h"
#include "flightplan/prediction_texts.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "pages/boeing/boeing_fmc.h"

namespace corvela::sim::testing {
namespace {

class BoeingPredictions : public ::testing::Test {
 protected:
  void SetUp() override { cdu_.LoadSevenEntryPlan(); }  // on the ground, WPA active
  FMC& fmc() { return *cdu_.session().fmc(); }
  const RoutePredictions& predictions() { return PredictionsOf(fmc()); }

  // Puts a constraint on route entry i and lets the predictions take it in.
  void Constrain(std::uint32_t i, routes::Constraint kind, std::int32_t first,
                 std::int32_t second = 0, std::int32_t speedKt = 0) {
    RouteAnnotation note;
    note.ident.Set(fmc().waypoints[i].ident.view());
    note.position = {fmc().waypoints[i].latitude, fmc().waypoints[i].longitude};
    note.altitudeKind = kind;
    note.altitude1Ft = first;
    note.altitude2Ft = second;
    if (speedKt != 0) {
      note.speedKind = routes::Constraint::kAtOrBelow;
      note.speedKt = speedKt;
    }
    AnnotationsOf(fmc()).Add(note);
    cdu_.session().RunSeconds(1);
  }

  BoeingCdu cdu_;
};

TEST_F(BoeingPredictions, LegsShowsPredictedSpeedAndAltitudeWhereNoConstraintApplies) {
  cdu_.Click("LEGS Page");
  ASSERT_TRUE(predictions().valid);
  const char* rows[] = {"R1", "R2", "R3", "R4", "R5"};
  for (int row = 0; row < 5; ++row) {
    const WaypointPrediction& p = predictions().waypoints[1 + row];
    ASSERT_TRUE(p.valid);
    const std::string expected = std::string(SpeedText(p, 3).view()) + "/" +
                                 std::string(AltitudeText(p.altitudeFt, 18000).view());
    SCOPED_TRACE(rows[row]);
    EXPECT_EQ(cdu_.Data(rows[row]), expected);
    // A CAS of three digits or a Mach ".780"; feet or a flight level.
    EXPECT_TRUE(
        std::regex_match(cdu_.Data(rows[row]), std::regex(R"((\d{3}|\.\d{3})/(\d{1,5}|FL\d{3}))")));
  }
}

// The 737's notation: A at or above, B at or below, a window with both, flight levels above the
// transition altitude (18,000 ft), a speed constraint before the slash.
TEST_F(BoeingPredictions, LegsShowsConstraintsInThe737Notation) {
  struct Case {
    routes::Constraint kind;
    std::int32_t first, second, speedKt;
    const char* altitude;  // after the slash
    const char* speed;     // before it; null: the prediction's
  };
  const Case cases[] = {
      {routes::Constraint::kAt, 5000, 0, 0, "5000", nullptr},
      {routes::Constraint::kAtOrAbove, 5000, 0, 0, "5000A", nullptr},
      {routes::Constraint::kAtOrBelow, 5000, 0, 0, "5000B", nullptr},
      {routes::Constraint::kBetween, 12000, 13000, 0, "12000A13000B", nullptr},
      {routes::Constraint::kAtOrBelow, 24000, 0, 0, "FL240B", nullptr},
      {routes::Constraint::kAt, 7000, 0, 210, "7000", "210"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.altitude);
    Constrain(2, c.kind, c.first, c.second, c.speedKt);  // WPB, on L2
    cdu_.Click("LEGS Page");
    const std::string text = cdu_.Data("R2");
    const std::size_t slash = text.find('/');
    ASSERT_NE(slash, std::string::npos);
    EXPECT_EQ(text.substr(slash + 1), c.altitude);
    const std::string speed =
        c.speed != nullptr ? c.speed : std::string(SpeedText(predictions().waypoints[2], 3).view());
    EXPECT_EQ(text.substr(0, slash), speed);
  }
}

TEST_F(BoeingPredictions, ProgressShowsTimesFuelAndTheTopOfDescent) {
  // Airborne on the way to WPB.
  Aircraft& aircraft = cdu_.session().host().aircraft();
  aircraft.onGround = false;
  aircraft.altitudeFeet = 12000;
  cdu_.session().flightPlan().SetActiveIndex(2);
  cdu_.session().RunSeconds(1);
  cdu_.Click("PROGRESS Page");
  const RoutePredictions& p = predictions();
  ASSERT_TRUE(p.valid);
  const std::regex columns(R"( *[0-9.]+ \d{4}Z +\d+\.\d)");
  const char* rows[] = {"R2", "R3", "R4"};
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cdu_.Label(row), " DTG   ETA  FUEL");
    EXPECT_TRUE(std::regex_match(cdu_.Data(row), columns)) << cdu_.Data(row);
  }
  EXPECT_EQ(cdu_.Data("L3"), "WPC");  // NEXT
  const std::string dest = cdu_.Data("R4");
  EXPECT_NE(dest.find(std::string(UtcText(p.destinationUtcSeconds).view()) + "Z"),
            std::string::npos);
  EXPECT_NE(dest.find(FuelText(p.destinationFuelLb).view()), std::string::npos);
  ASSERT_TRUE(p.topOfDescent.valid);
  EXPECT_EQ(cdu_.Label("L5"), "T/D");
  EXPECT_EQ(cdu_.Data("L5"), std::string(UtcText(p.topOfDescent.utcSeconds).view()) + "Z");
  EXPECT_EQ(cdu_.Label("R5"), "DTG");
}

TEST_F(BoeingPredictions, FuelBelowTheReserveAtTheDestinationSaysInsufficientFuel) {
  Aircraft& aircraft = cdu_.session().host().aircraft();
  aircraft.fuelWeightLb = 5200;
  cdu_.session().RunSeconds(1);
  EXPECT_TRUE(predictions().fuelBelowReserve);
  EXPECT_EQ(cdu_.Bottom(), "INSUFFICIENT FUEL");
}

}  // namespace
}  // namespace corvela::sim::testing

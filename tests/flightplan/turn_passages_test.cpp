// Turns sharper than the most anticipated, flown as the lateral guidance flies them: where the
// aircraft starts turning, where it passes the waypoints and how much further than the legs it
// flies, on routes near the equator.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "flightplan/turn_passages.h"

namespace corvela {
namespace {

constexpr double kNmPerDegree = 60.0;
constexpr double kSpeedKt = 250;

class SteadySpeed final : public TurnSpeed {
 public:
  double TargetKt(double, double) const override { return kSpeedKt; }
};

// Waypoints given in NM east and north of the origin, with their legs' lengths and the
// distances to go along them.
class PlottedRoute {
 public:
  explicit PlottedRoute(std::vector<std::pair<double, double>> pointsNm) {
    for (const auto& [east, north] : pointsNm) {
      RouteWaypoint waypoint;
      waypoint.longitude = east / kNmPerDegree;
      waypoint.latitude = north / kNmPerDegree;
      waypoints_.push_back(waypoint);
    }
    for (std::size_t i = 0; i + 1 < waypoints_.size(); ++i) {
      const double east = (pointsNm[i + 1].first - pointsNm[i].first);
      const double north = (pointsNm[i + 1].second - pointsNm[i].second);
      waypoints_[i].legDistance = static_cast<float>(std::hypot(east, north));
    }
    toGoNm_.assign(waypoints_.size(), 0);
    for (std::size_t i = waypoints_.size() - 1; i-- > 0;) {
      toGoNm_[i] = toGoNm_[i + 1] + waypoints_[i].legDistance;
    }
  }
  std::vector<FlyByTurn> Fly(std::uint32_t at) const {
    std::vector<FlyByTurn> turns;
    FlySharpTurn(waypoints_.data(), toGoNm_.data(), static_cast<std::uint32_t>(waypoints_.size()),
                 at, kSpeedKt, SteadySpeed(), false, turns);
    return turns;
  }

 private:
  std::vector<RouteWaypoint> waypoints_;
  std::vector<double> toGoNm_;
};

double MostLeadNm() {
  return TurnRadiusNm(kSpeedKt) * std::tan(kMostAnticipatedTurnDeg / 2 * std::numbers::pi / 180);
}

// A departure's intercept point with a short leg back behind it (the next fix lies between the
// aircraft and the point when it starts turning): the next fix is sequenced at once, so the
// point is passed where the turn starts and the next fix in the same turn.
TEST(SharpTurns, AShortLegBackIsOverBeforeTheTurn) {
  const PlottedRoute route({{0, 0}, {10, 0}, {8.8, 0.1}, {-10, 5}, {-40, 5}});
  const std::vector<FlyByTurn> turns = route.Fly(1);
  ASSERT_GE(turns.size(), 2u);
  EXPECT_NEAR(turns[0].leadNm, MostLeadNm(), 0.01);
  EXPECT_NEAR(turns[0].passNm, turns[0].leadNm, 0.05);
  EXPECT_DOUBLE_EQ(turns[1].cutNm, 0);
}

// A reversal onto a long leg back: the aircraft turns round at its bank limit, overshoots the
// leg's line and intercepts it again, flying further than the legs say; it passes the waypoint
// nearest in the turn, after the turn's start.
TEST(SharpTurns, AReversalFliesFurtherThanTheLegs) {
  const PlottedRoute route({{0, 0}, {40, 0}, {10, 0.5}, {-20, 1}});
  const std::vector<FlyByTurn> turns = route.Fly(1);
  ASSERT_FALSE(turns.empty());
  EXPECT_NEAR(turns[0].leadNm, MostLeadNm(), 0.01);
  EXPECT_LT(turns[0].cutNm, 0);
  EXPECT_GT(turns[0].passNm, 0);
  EXPECT_LT(turns[0].passNm, turns[0].leadNm);
  EXPECT_GT(turns[0].arcNm, 0);
}

// A turn on a leg shorter than twice its anticipation starts halfway along the leg in.
TEST(SharpTurns, StartNoEarlierThanHalfwayAlongTheLegIn) {
  const PlottedRoute route({{0, 0}, {4, 0}, {-30, 3}, {-60, 3}});
  const std::vector<FlyByTurn> turns = route.Fly(1);
  ASSERT_FALSE(turns.empty());
  EXPECT_NEAR(turns[0].leadNm, 2.0, 0.01);
}

}  // namespace
}  // namespace corvela

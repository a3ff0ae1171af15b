// The update cycle's clock rule for the route refresh, and the waiting activities.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/activities.h"
#include "core/fmc.h"
#include "fake_gps.h"
#include "navdata/gps_module_link.h"
#include "pages/boeing/boeing_fmc.h"
#include "session.h"

namespace corvela {
namespace {

using testing::FakeGps;

// Two frames a second: every frame is exactly half a second of simulator time.
sim::SessionOptions HalfSecondFrames() {
  sim::SessionOptions options;
  options.framesPerSecond = 2;
  return options;
}

TEST(UpdateCycle, RefreshesTheRouteOnlyWhenMoreThanHalfASecondHasPassed) {
  sim::Session session(HalfSecondFrames());
  FakeGps gps;
  session.OpenWindow(sim::Look::kAirbus);
  FMC& fmc = *session.fmc();
  gps.Set("FlightPlanWaypointsNumber", 4.0);

  session.RunFrames(1);  // 0.5 s: not past 0.5
  EXPECT_EQ(fmc.waypointCount, 0u);
  session.RunFrames(1);  // 1.0 s
  EXPECT_EQ(fmc.waypointCount, 4u);
  EXPECT_EQ(fmc.lastRefreshTime, 1.0);

  gps.Set("FlightPlanWaypointsNumber", 7.0);
  session.RunFrames(1);  // exactly 0.5 s later: no refresh
  EXPECT_EQ(fmc.waypointCount, 4u);
  session.RunFrames(1);
  EXPECT_EQ(fmc.waypointCount, 7u);
}

TEST(UpdateCycle, AStoppedClockStopsTheRefreshButNotTheDrawing) {
  sim::Session session(HalfSecondFrames());
  FakeGps gps;
  session.OpenWindow(sim::Look::kBoeing);
  session.RunFrames(3);
  FMC& fmc = *session.fmc();
  double refreshed = fmc.lastRefreshTime;
  gps.Set("FlightPlanWaypointsNumber", 2.0);
  session.host().clock().SetPaused(true);
  session.RunFrames(3);
  EXPECT_EQ(fmc.lastRefreshTime, refreshed);
  EXPECT_EQ(fmc.waypointCount, 0u);
  session.host().clock().SetPaused(false);
  session.RunFrames(1);
  EXPECT_EQ(fmc.waypointCount, 2u);
}

TEST(UpdateCycle, NavaidAnswersAreLoggedAndHandedOnAirportAnswersSilently) {
  sim::Session session;
  FakeGps gps;
  session.OpenWindow(sim::Look::kAirbus);
  FMC& fmc = *session.fmc();
  FMC::SetLogEnabled(true);
  gps.Set("WaypointVorIdent", std::string("SEA"));
  gps.Set("WaypointVorFrequency", 116800000.0);

  fmc.gpsLink->RequestVor("VK1    SEA ");
  fmc.activity = activities::kNavaidInformation;
  fmc.completionHandler = &FMC::CompleteNavaidInfo;
  session.RunFrames(1);
  EXPECT_EQ(fmc.activity, activities::kNone);
  EXPECT_EQ(fmc.currentPage, 3);
  EXPECT_EQ(fmc.title.view(), "SEA VOR");
  EXPECT_EQ(fmc.lookedUpNavaid.icao.view(), "VK1    SEA");
  const auto& log = session.LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("NavInfo received for VK1    SEA ", 0) == 0;
  }));

  std::size_t linesBefore = session.LogLines().size();
  gps.Set("WaypointAirportIdent", std::string("KAAA"));
  fmc.gpsLink->RequestAirport("KAAA");
  fmc.activity = activities::kAirportInformation;
  fmc.completionHandler = &FMC::CompleteAirportInfo;
  session.RunFrames(1);
  EXPECT_EQ(fmc.currentPage, 4);
  EXPECT_EQ(fmc.lookedUpAirport.ident.view(), "KAAA");
  const auto& after = session.LogLines();
  EXPECT_TRUE(std::none_of(after.begin() + linesBefore, after.end(),
                           [](const std::string& line) { return line.rfind("NavInfo", 0) == 0; }));
  FMC::SetLogEnabled(false);
}

TEST(UpdateCycle, BoeingForgetsItsAirportsOnceWhenTheRouteGoesAway) {
  sim::Session session(HalfSecondFrames());
  FakeGps gps;
  session.OpenWindow(sim::Look::kBoeing);
  FMC& fmc = *session.fmc();
  gps.Set("FlightPlanIsActiveFlightPlan", 1.0);
  gps.Set("FlightPlanWaypointsNumber", 2.0);
  session.RunFrames(2);
  ASSERT_TRUE(fmc.planActive);
  fmc.activity = activities::kNone;
  fmc.departureAirport.loaded = 1;
  fmc.arrivalAirport.loaded = 1;

  gps.Set("FlightPlanIsActiveFlightPlan", 0.0);
  session.RunFrames(2);
  EXPECT_FALSE(fmc.planActive);
  session.RunFrames(1);  // the refresh of this frame comes after the Boeing check
  EXPECT_EQ(fmc.departureAirport.loaded, 0);
  EXPECT_EQ(fmc.arrivalAirport.loaded, 0);
  fmc.departureAirport.loaded = 1;
  session.RunFrames(4);
  EXPECT_EQ(fmc.departureAirport.loaded, 1);
}

}  // namespace
}  // namespace corvela

namespace corvela {
namespace {

// Two windows of the panel both update the FMC every frame; the route refresh still keeps to
// its half second.
TEST(UpdateCycle, TwoInstancesUpdateTwiceAFrameAndRefreshAtMostTwiceASecond) {
  sim::Session session;
  FakeGps gps;
  session.OpenWindow(sim::Look::kAirbus);
  session.OpenWindow(sim::Look::kAirbus);
  testing::FakeGps& fake = gps;
  fake.Set("FlightPlanIsActiveFlightPlan", 1.0);
  fake.Set("FlightPlanWaypointsNumber", 1.0);
  session.RunFrames(36);  // two seconds
  auto count = [&](const std::string& write) {
    return std::count(fake.writes().begin(), fake.writes().end(), write);
  };
  EXPECT_EQ(count("FlightPlanIsActiveWaypointLocked=0"), 72);  // one poll per update
  EXPECT_LE(count("FlightPlanWaypointIndex=0"), 4);
  EXPECT_GE(count("FlightPlanWaypointIndex=0"), 3);
}

}  // namespace
}  // namespace corvela

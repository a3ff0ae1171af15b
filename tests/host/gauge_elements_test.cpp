// What the gauges' elements show: colours of their own that follow the brightness, the Boeing
// page number, the highlighted first line on its band.
#include <gtest/gtest.h>

#include "core/fmc.h"
#include "host/gauge_roles.h"
#include "host/surface.h"
#include "pages/boeing/boeing_fmc.h"
#include "session.h"

namespace corvela {
namespace {

using sim::Look;
using sim::Session;

TEST(GaugeElements, AirbusTitleShowsTheFmcTitleColourNotItsBlackStart) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  sim::GaugeRoles roles = sim::RolesOf(*session.Window(window).gauge);
  EXPECT_EQ(roles.title->foreground, 0x000000u);
  session.RunFrames(1);
  sim::Screen screen = session.ReadScreen(window);
  EXPECT_EQ(screen.title.text, "MENU");
  EXPECT_EQ(screen.title.displayColor, 0x00FFFFFFu);
}

TEST(GaugeElements, AirbusArrowsAreSpacesWhenNothingScrollsAndFollowTheBrightness) {
  Session session;
  int window = session.OpenWindow(Look::kAirbus);
  session.Click(window, "Brightness -");
  session.RunFrames(1);
  sim::GaugeRoles roles = sim::RolesOf(*session.Window(window).gauge);
  EXPECT_STREQ(roles.forwardArrow->text, " ");
  EXPECT_STREQ(roles.backArrow->text, " ");
  EXPECT_EQ(roles.forwardArrow->foreground, session.fmc()->ScaleColor(0xFFFFFF));
  EXPECT_NE(roles.forwardArrow->foreground, 0xFFFFFFu);
}

TEST(GaugeElements, BoeingPageNumberCountsFromOne) {
  Session session;
  int window = session.OpenWindow(Look::kBoeing);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  boeing.pageIndex = 0;
  boeing.pageCount = 3;
  EXPECT_EQ(session.ReadScreen(window).pageNumber, "1/3");
}

// The LEGS page shows its first line dark on a band of that line's colour.
void ShowActiveLeg(BoeingFMC& boeing) {
  boeing.planActive = true;
  boeing.waypointCount = 8;  // two LEGS pages
  boeing.waypoints = std::make_unique<RouteWaypoint[]>(8);
  boeing.currentPage = 17;
  boeing.pageIndex = 0;
}

TEST(GaugeElements, BoeingActiveLegIsDrawnOnceOnItsBand) {
  Session session;
  int window = session.OpenWindow(Look::kBoeing);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  ShowActiveLeg(boeing);
  session.RunFrames(2);  // the first frame's element pass makes the highlighted line known
  // As the LEGS page would draw it; the frames' page drawing has cleared the line.
  boeing.DataLine(0).text.Set("KSEA");

  sim::GaugeRoles roles = sim::RolesOf(*session.Window(window).gauge);
  EXPECT_NE(roles.data[0]->element.imageFlags & kElementHidden, 0u);
  EXPECT_EQ(roles.highlightedLine->element.imageFlags & kElementHidden, 0u);
  EXPECT_EQ(roles.highlightedLine->foreground, 0x0A0A0Au);
  sim::Screen screen = session.ReadScreen(window);
  EXPECT_TRUE(screen.highlight);
  EXPECT_EQ(screen.data[0].text, "KSEA");

  // The band of a 79 x 24 line: left 0, top 2, right 79, bottom 21.
  auto* band = static_cast<sim::Surface*>(roles.band->surface);
  ASSERT_NE(band, nullptr);
  Color lineColor = boeing.GetDataLineDisplayColor(0);
  EXPECT_EQ(band->At(0, 1), 0u);
  EXPECT_EQ(band->At(0, 2), lineColor);
  EXPECT_EQ(band->At(78, 20), lineColor);
  EXPECT_EQ(band->At(79, 20), 0u);
  EXPECT_EQ(band->At(0, 21), 0u);

  boeing.currentPage = 1;
  sim::Screen after = session.ReadScreen(window);
  EXPECT_FALSE(after.highlight);
  EXPECT_EQ(roles.data[0]->element.imageFlags & kElementHidden, 0u);
}

// Text drawn on line 0 once the highlight has ended must not sit invisible on a stale band.
TEST(GaugeElements, BoeingBandShowsOnlyWhileTheActiveLegIsHighlighted) {
  Session session;
  int window = session.OpenWindow(Look::kBoeing);
  auto& boeing = static_cast<BoeingFMC&>(*session.fmc());
  sim::GaugeRoles roles = sim::RolesOf(*session.Window(window).gauge);
  auto bandHidden = [&] { return (roles.band->element.imageFlags & kElementHidden) != 0; };

  session.RunFrames(2);
  EXPECT_TRUE(bandHidden()) << "INIT/REF INDEX";
  ShowActiveLeg(boeing);
  session.RunFrames(2);
  EXPECT_FALSE(bandHidden()) << "LEGS with the active leg";
  boeing.pageIndex = 1;
  session.RunFrames(1);
  EXPECT_TRUE(bandHidden()) << "LEGS, second page";
  EXPECT_FALSE(session.ReadScreen(window).highlight);
}

}  // namespace
}  // namespace corvela

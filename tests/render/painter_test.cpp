// The painter draws a gauge as the host holds it: the background bitmap, string elements in
// their colour, box and alignment unless hidden, and what the module painted on the band.
#include <gtest/gtest.h>

#include <cstring>

#include "core/fmc.h"
#include "host/gauge_roles.h"
#include "host/surface.h"
#include "render/gauge_painter.h"
#include "render_fixture.h"
#include "session.h"

namespace corvela::sim {
namespace {

using testing::CountPixels;
using testing::LeftmostColumn;
using testing::PixelAt;

constexpr corvela::Color kPureGreen = 0x0000FF00;

Box BoxOf(const corvela::StringElement& element) {
  const corvela::Element& e = element.element;
  // Glyphs may reach a little past the box's height.
  return {e.x, e.y - 4, e.width, e.height + 8};
}

void SetText(corvela::StringElement& element, const char* text, corvela::Color color) {
  std::memset(element.text, 0, sizeof element.text);
  std::strncpy(element.text, text, sizeof element.text - 1);
  element.foreground = color;
}

class PainterTest : public ::testing::Test {
 protected:
  GaugeRoles Open(Look look) {
    window_ = session_.OpenWindow(look);
    session_.RunFrames(1);
    return RolesOf(*session_.Window(window_).gauge);
  }
  SurfaceHandle Paint() { return painter_.Paint(*session_.Window(window_).gauge); }

  Session session_;
  GaugePainter painter_;
  int window_ = 0;
};

TEST_F(PainterTest, TextShowsInItsColourOnTheDarkScreen) {
  GaugeRoles roles = Open(Look::kAirbus);
  SetText(*roles.bottom, "HHHHHH", kPureGreen);
  SurfaceHandle picture = Paint();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 361);
  EXPECT_EQ(picture->h, 567);
  EXPECT_GT(CountPixels(picture.get(), BoxOf(*roles.bottom), kPureGreen), 30);
  // The background around the text is the screen, not the bezel.
  corvela::Color screen =
      PixelAt(picture.get(), roles.bottom->element.x + 200, roles.bottom->element.y + 2);
  EXPECT_LT(RedOf(screen) + GreenOf(screen) + BlueOf(screen), 3 * 40);
}

TEST_F(PainterTest, HiddenElementIsNotDrawn) {
  GaugeRoles roles = Open(Look::kAirbus);
  SetText(*roles.data[0], "HHHH", kPureGreen);
  roles.data[0]->element.imageFlags |= corvela::kElementHidden;
  EXPECT_EQ(CountPixels(Paint().get(), BoxOf(*roles.data[0]), kPureGreen), 0);
  roles.data[0]->element.imageFlags &= ~corvela::kElementHidden;
  EXPECT_GT(CountPixels(Paint().get(), BoxOf(*roles.data[0]), kPureGreen), 10);
}

TEST(TextPlacement, AlignmentIsTheLowTwoBitsOfTheStoredValue) {
  struct Case {
    std::int32_t stored;
    int horizontal;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{8, 0}, Case{10, 2}}) {
    corvela::StringElement element{};
    element.alignment = c.stored;
    element.element.height = 19;
    EXPECT_EQ(PlacementOf(element).horizontalAlignment, c.horizontal) << c.stored;
  }
}

TEST_F(PainterTest, AlignmentPlacesTextLeftCentreOrRightInTheBox) {
  GaugeRoles roles = Open(Look::kAirbus);
  corvela::StringElement& title = *roles.title;
  int leftmost[3] = {};
  for (int alignment = 0; alignment < 3; ++alignment) {
    SetText(title, "HH", kPureGreen);
    title.alignment = alignment;
    leftmost[alignment] = LeftmostColumn(Paint().get(), BoxOf(title), kPureGreen);
  }
  const corvela::Element& box = title.element;
  EXPECT_GE(leftmost[0], box.x);
  EXPECT_LT(leftmost[0], box.x + 6);
  EXPECT_NEAR(leftmost[1], box.x + box.width / 2 - 10, 8);
  EXPECT_GT(leftmost[2], box.x + box.width - 30);
}

TEST_F(PainterTest, BandShowsWhatTheModulePaintedOnItsSurface) {
  GaugeRoles roles = Open(Look::kBoeing);
  // A page that draws nothing (2), so that no text lies over the band.
  session_.fmc()->currentPage = 2;
  session_.RunFrames(1);
  // The module shows the band only while it highlights a line; here the test shows it.
  roles.band->element.imageFlags &= ~corvela::kElementHidden;
  const corvela::Element& band = roles.band->element;
  auto* surface = static_cast<Surface*>(roles.band->surface);
  ASSERT_NE(surface, nullptr);
  constexpr corvela::Color kBlue = 0x00FF0000;
  corvela::Color before = PixelAt(Paint().get(), band.x + 10, band.y + 10);
  surface->Fill(0, 2, 79, 21, kBlue);
  SurfaceHandle picture = Paint();
  EXPECT_EQ(PixelAt(picture.get(), band.x + 10, band.y + 10), kBlue);
  EXPECT_EQ(PixelAt(picture.get(), band.x + 10, band.y + 1), before) << "above the rectangle";
  EXPECT_EQ(PixelAt(picture.get(), band.x + 100, band.y + 10), before) << "right of it";
}

TEST_F(PainterTest, BackgroundIsTheBitmapTheModuleHandedOver) {
  Open(Look::kBoeing);
  SurfaceHandle picture = Paint();
  // The bezel's corner and a key differ: the bitmap is drawn, not a flat fill.
  EXPECT_NE(PixelAt(picture.get(), 262, 795), PixelAt(picture.get(), 238, 503));
}

}  // namespace
}  // namespace corvela::sim

#include <gtest/gtest.h>

#include "base/colors.h"
#include "pages/airbus/airbus_fmc.h"
#include "session.h"

namespace corvela {
namespace {

struct ScaleCase {
  Color color;
  float brightness;
  Color shown;
};

TEST(Brightness, ScalesEachComponentWithinTenTo255) {
  const ScaleCase cases[] = {
      {0x00000000, 1.0f, 0x000A0A0A},  // black stays faintly visible
      {0x00123456, 1.0f, 0x00123456},  // unchanged at 1.0
      {0x000A0B09, 1.0f, 0x000A0B0A},  // 10 or less shows as 10, 11 stays
      {0x0000C8C8, 1.8f, 0x000AFFFF},  // 200 at 1.8 clips to 255
      {0x00FFFFFF, 0.0f, 0x000A0A0A},  // everything dark at 0
      {0x00000065, 0.5f, 0x000A0A32},  // 101 x 0.5 = 50.5 truncates to 50
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ScaleColorByBrightness(c.color, c.brightness), c.shown)
        << std::hex << "colour 0x" << c.color << " at " << c.brightness;
  }
}

TEST(Brightness, AdjustsInSinglePrecisionStepsAndClamps) {
  sim::Session session;
  session.OpenWindow(sim::Look::kAirbus);
  FMC& fmc = *session.fmc();

  fmc.brightness = 1.75f;
  fmc.AdjustBrightness(0.04f);
  EXPECT_FLOAT_EQ(fmc.brightness, 1.79f);
  fmc.AdjustBrightness(0.04f);
  EXPECT_EQ(fmc.brightness, 1.8f);

  fmc.brightness = 0.03f;
  fmc.AdjustBrightness(-0.04f);
  EXPECT_EQ(fmc.brightness, 0.0f);

  fmc.brightness = 1.0f;
  for (int step = 0; step < 5; ++step) fmc.AdjustBrightness(0.04f);
  EXPECT_EQ(fmc.brightness, 1.1999998f);
  EXPECT_EQ(RedOf(fmc.ScaleColor(MakeColor(100, 0, 0))), 119);
}

TEST(Brightness, AdjustingRecomputesEveryDisplayColour) {
  sim::Session session;
  session.OpenWindow(sim::Look::kAirbus);
  FMC& fmc = *session.fmc();
  fmc.DataLine(3).color = MakeColor(200, 100, 0);
  fmc.titleColor = MakeColor(0, 0, 200);

  fmc.AdjustBrightness(-0.5f);

  EXPECT_EQ(fmc.GetDataLineDisplayColor(3), MakeColor(100, 50, 10));
  EXPECT_EQ(fmc.GetLabelLineDisplayColor(0), MakeColor(127, 127, 127));
  EXPECT_EQ(fmc.GetTitleDisplayColor(), MakeColor(10, 10, 100));
  EXPECT_EQ(fmc.GetScratchpadDisplayColor(), MakeColor(127, 127, 127));
}

}  // namespace
}  // namespace corvela

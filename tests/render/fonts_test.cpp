// The gauge's font faces mapped to installed fonts, and their special characters.
#include <gtest/gtest.h>

#include <string>

#include "base/colors.h"
#include "render/font_faces.h"

namespace corvela::sim {
namespace {

struct FaceCase {
  const char* gaugeFace;
  const char* family;
  const char* fileContains;  // what fontconfig must find on a machine set up by scripts/setup
};

const FaceCase kFaces[] = {
    {"Airbus FMGS MCDU", "B612 Mono", "B612Mono"},
    {"Orator10 BT", "DejaVu Sans Mono", "DejaVuSansMono"},
    {"Wingdings", "DejaVu Sans", "DejaVuSans"},
    {"Some Unknown Face", "DejaVu Sans Mono", "DejaVuSansMono"},
};

TEST(FontFaces, EachGaugeFaceHasAnInstalledFont) {
  for (const FaceCase& c : kFaces) {
    SCOPED_TRACE(c.gaugeFace);
    const FontFace& face = FontFaceFor(c.gaugeFace);
    EXPECT_EQ(face.family, c.family);
    EXPECT_NE(FindFontFile(face.family, false).find(c.fileContains), std::string::npos);
    EXPECT_NE(FindFontFile(face.family, true).find(c.fileContains), std::string::npos);
  }
}

TEST(FontFaces, WeightsFrom600AreBold) {
  EXPECT_FALSE(IsBold(100));
  EXPECT_FALSE(IsBold(400));
  EXPECT_TRUE(IsBold(700));
}

struct GlyphCase {
  const char* name;
  const char* gaugeFace;
  std::string text;
  corvela::Color color;
  std::vector<GlyphRun> runs;
};

const corvela::Color kDimAmber = corvela::ScaleColorByBrightness(corvela::kAmber, 0.5f);

const GlyphCase kGlyphs[] = {
    {"wingdings forward arrow", "Wingdings", "\xE1", corvela::kWhite, {{false, "\u2191", 0}}},
    {"wingdings back arrow", "Wingdings", "\xE2", corvela::kWhite, {{false, "\u2193", 0}}},
    {"wingdings space", "Wingdings", " ", corvela::kWhite, {{false, " ", 0}}},
    {"degree sign", "Airbus FMGS MCDU", "090\xB0", corvela::kGreen, {{false, "090\u00B0", 0}}},
    {"boeing degree sign",
     "Orator10 BT",
     "270\xB0",
     corvela::kBoeingGreen,
     {{false, "270\u00B0", 0}}},
    {"airbus amber entry boxes",
     "Airbus FMGS MCDU",
     "OOOO/OOOO",
     corvela::kAmber,
     {{true, "", 4}, {false, "/", 0}, {true, "", 4}}},
    {"airbus boxes at half brightness", "Airbus FMGS MCDU", "OOO", kDimAmber, {{true, "", 3}}},
    {"airbus amber words keep their O",
     "Airbus FMGS MCDU",
     "NO ROUTE",
     corvela::kAmber,
     {{false, "NO ROUTE", 0}}},
    {"airbus green O is a letter",
     "Airbus FMGS MCDU",
     "OOOO",
     corvela::kGreen,
     {{false, "OOOO", 0}}},
    {"boeing box glyph",
     "Orator10 BT",
     "\x7F\x7F\x7F.\x7F",
     corvela::kBoeingGreen,
     {{true, "", 3}, {false, ".", 0}, {true, "", 1}}},
};

TEST(FontFaces, SpecialCharactersShowAsWhatTheyStandFor) {
  for (const GlyphCase& c : kGlyphs) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FontFaceFor(c.gaugeFace).glyphs(c.text, c.color), c.runs);
  }
}

}  // namespace
}  // namespace corvela::sim

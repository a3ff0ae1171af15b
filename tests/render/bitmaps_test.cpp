// The gauge bitmaps: committed sources that match the layout tables, BMP files of the sizes and
// depths a simulator expects, keys drawn where their mouse areas are, and the same bytes handed
// to the host by the Linux module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bitmap_sources.h"
#include "face_layout.h"
#include "host/module_bitmaps.h"
#include "render/sdl_handles.h"
#include "render_fixture.h"
#include "session.h"

namespace corvela::tools {
namespace {

using sim::testing::PixelAt;

const std::filesystem::path kResources =
    std::filesystem::path(CORVELA_SOURCE_DIR) / "gauge" / "resources";

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path FileOf(const BitmapSource& source, const char* extension) {
  return kResources / (std::string(source.stem) + extension);
}

struct ExpectedBitmap {
  std::int32_t id;
  int width;
  int height;
  int bitsPerPixel;
};

constexpr ExpectedBitmap kExpected[] = {
    {4096, 361, 567, 24},
    {4352, 524, 800, 24},
    {4368, 150, 30, 8},
};

const BitmapSource& SourceById(std::int32_t id) {
  for (const BitmapSource& source : kBitmapSources) {
    if (source.id == id) return source;
  }
  throw std::out_of_range("no bitmap source");
}

TEST(GaugeBitmaps, CommittedSourcesAreWhatTheLayoutTablesDrawToday) {
  for (const BitmapSource& source : kBitmapSources) {
    SCOPED_TRACE(source.stem);
    EXPECT_EQ(ReadFile(FileOf(source, ".svg")), SourceSvg(source))
        << "run tools/bitmaps/generate and commit gauge/resources";
  }
}

TEST(GaugeBitmaps, FilesHaveTheSizesAndDepthsOfTheResources) {
  for (const ExpectedBitmap& expected : kExpected) {
    const BitmapSource& source = SourceById(expected.id);
    SCOPED_TRACE(source.stem);
    std::string bytes = ReadFile(FileOf(source, ".bmp"));
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    auto word = [&](std::size_t at) {
      return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    };
    EXPECT_EQ(word(18), expected.width);
    EXPECT_EQ(word(22), expected.height);  // positive: rows bottom up, as resources store them
    EXPECT_EQ(word(28), expected.bitsPerPixel);
    EXPECT_EQ(word(30), 0) << "uncompressed";
    sim::SurfaceHandle surface(SDL_LoadBMP(FileOf(source, ".bmp").c_str()));
    ASSERT_TRUE(surface) << SDL_GetError();
    if (expected.bitsPerPixel == 8) {
      ASSERT_NE(surface->format->palette, nullptr);
      EXPECT_EQ(surface->format->palette->ncolors, 256);
    }
  }
}

// Every key cap stands out from the bezel at the centre of its mouse area, and the screen
// behind the text is dark.
TEST(GaugeBitmaps, KeysSitOnTheirMouseAreasAndTheScreenIsDark) {
  for (const corvela::GaugeHeader* gauge : LinkedGauges()) {
    SCOPED_TRACE(gauge->name);
    Face face = FaceOf(*gauge);
    const BitmapSource& source = SourceById(face.boeing ? 4352 : 4096);
    sim::SurfaceHandle bitmap(SDL_LoadBMP(FileOf(source, ".bmp").c_str()));
    ASSERT_TRUE(bitmap);
    corvela::Color bezel = PixelAt(bitmap.get(), face.width / 2, face.height - 5);
    EXPECT_FALSE(face.keys.empty());
    for (const FaceKey& key : face.keys) {
      corvela::PixelPoint centre = key.box.Centre();
      EXPECT_NE(PixelAt(bitmap.get(), centre.x, centre.y), bezel)
          << "key at " << key.box.x << "," << key.box.y;
    }
    corvela::PixelPoint middle = face.screen.Centre();
    corvela::Color screen = PixelAt(bitmap.get(), middle.x, middle.y);
    EXPECT_LT(RedOf(screen) + GreenOf(screen) + BlueOf(screen), 3 * 40);
  }
}

// The areas a pilot clicks are all drawn: 30 letter cells, 12 digit cells and one key per
// other handler.
TEST(GaugeBitmaps, FacesDrawEveryHandler) {
  for (const corvela::GaugeHeader* gauge : LinkedGauges()) {
    SCOPED_TRACE(gauge->name);
    Face face = FaceOf(*gauge);
    sim::MouseMap map(gauge->mouseAreas, face.width, face.height);
    EXPECT_EQ(face.keys.size(), map.targets().size() - 2 + 30 + 12);
  }
}

TEST(GaugeBitmaps, LinuxModuleHandsTheHostTheCommittedFiles) {
  sim::Session session;
  for (const BitmapSource& source : kBitmapSources) {
    SCOPED_TRACE(source.stem);
    const sim::BitmapBytes* bytes = sim::FindModuleBitmap(source.id);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), ReadFile(FileOf(source, ".bmp")));
  }
}

}  // namespace
}  // namespace corvela::tools

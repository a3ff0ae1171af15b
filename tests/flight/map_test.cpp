// The moving-map gauge in screenshots: each mode draws the route over the map, and the mode
// key cycles the modes.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "frontends/script.h"
#include "render/map_painter.h"
#include "render/sdl_handles.h"
#include "session.h"
#include "navdb/geodesy.h"
#include "world/map_modes.h"

namespace corvela::sim {
namespace {

struct Colours {
  int route = 0;   // white legs and waypoints
  int active = 0;  // the magenta active leg
};

Colours CountColours(SDL_Surface* picture) {
  SurfaceHandle pixels(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_XRGB8888, 0));
  Colours colours;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                      y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], pixels->format, &r, &g, &b);
      if (r > 220 && g > 220 && b > 220) ++colours.route;
      if (r > 220 && g < 100 && b > 220) ++colours.active;
    }
  }
  return colours;
}

// The map after the script, as a screenshot read back.
SurfaceHandle MapShot(const std::string& lines) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("corvela_map_" + std::to_string(::getpid()) + ".png");
  Session session;
  std::ostringstream out, errors;
  ScriptRunner runner(session, out, errors);
  std::istringstream script(lines + "screenshot " + file.string() + " map\n");
  EXPECT_EQ(runner.Run(script, "map.txt"), ScriptRunner::kOk) << errors.str();
  SurfaceHandle picture(IMG_Load(file.c_str()));
  std::filesystem::remove(file);
  return picture;
}

TEST(MovingMap, EachModeDrawsTheRoute) {
  const std::string flight =
      "plan load \"" CORVELA_FLIGHTS_DIR "/KSEA-KPDX.pln\"\nseconds 2\nautopilot on\nseconds 120\n";
  const SurfaceHandle empty = MapShot("");
  ASSERT_TRUE(empty) << IMG_GetError();
  EXPECT_EQ(CountColours(empty.get()).active, 0);
  for (int mode : {kMapHeadingUpMode, kMapNorthUpMode, kMapPlanMode}) {
    SCOPED_TRACE(mode);
    const SurfaceHandle picture = MapShot(flight + "map mode " + std::to_string(mode) + "\n");
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, kMapWidth);
    EXPECT_EQ(picture->h, kMapHeight);
    const Colours colours = CountColours(picture.get());
    EXPECT_GT(colours.active, 100);
    EXPECT_GT(colours.route, CountColours(empty.get()).route + 100);
  }
}

TEST(MovingMap, TheModeKeyCyclesTheModes) {
  EXPECT_EQ(NextMapMode(kMapHeadingUpMode), kMapNorthUpMode);
  EXPECT_EQ(NextMapMode(kMapNorthUpMode), kMapPlanMode);
  EXPECT_EQ(NextMapMode(kMapPlanMode), kMapHeadingUpMode);
  EXPECT_EQ(NextMapMode(7), kMapHeadingUpMode);
}

}  // namespace
}  // namespace corvela::sim

namespace corvela::sim {
namespace {

// The FMC publishes its top of climb and top of descent in the map's record; the map draws them
// as labelled marks and `map` prints them.
TEST(MovingMap, ShowsTheTopOfClimbAndDescent) {
  Session session;
  std::ostringstream out, errors;
  ScriptRunner runner(session, out, errors);
  std::istringstream script("look boeing\nplan load \"" CORVELA_FLIGHTS_DIR
                            "/KSEA-KPDX.pln\"\nseconds 8\nmap\n");
  ASSERT_EQ(runner.Run(script, "map.txt"), ScriptRunner::kOk) << errors.str();
  const MapDisplay& map = session.host().mapDisplay();
  ASSERT_EQ(map.verticalPoints, kMapTopOfClimbShown | kMapTopOfDescentShown) << out.str();
  // Both on the route between KSEA and KPDX, the top of climb nearer KSEA.
  const navdb::Position ksea{47.45, -122.31};
  const navdb::Position tc{map.topOfClimbLatitude, map.topOfClimbLongitude};
  const navdb::Position td{map.topOfDescentLatitude, map.topOfDescentLongitude};
  EXPECT_LT(navdb::DistanceNm(ksea, tc), navdb::DistanceNm(ksea, td));
  EXPECT_GT(tc.latitudeDeg, 45.5);
  EXPECT_LT(td.latitudeDeg, 47.5);
  EXPECT_NE(out.str().find("\"tc\":["), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"td\":["), std::string::npos) << out.str();

  // Drawn in the map's green beside their names.
  MapPainter painter;
  MapView view = MapViewOf(session, 80);
  ASSERT_TRUE(view.topOfClimb && view.topOfDescent);
  view.aircraft = {46.5, -122.5};  // north up between the two
  SurfaceHandle with = painter.Paint(view, kMapWidth, kMapHeight);
  view.topOfClimb.reset();
  view.topOfDescent.reset();
  SurfaceHandle without = painter.Paint(view, kMapWidth, kMapHeight);
  auto greens = [](SDL_Surface* picture) {
    int count = 0;
    for (int y = 0; y < picture->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                        y * picture->pitch);
      for (int x = 0; x < picture->w; ++x) {
        Uint8 r, g, b;
        SDL_GetRGB(row[x], picture->format, &r, &g, &b);
        if (g > 200 && r < 120 && b < 120) ++count;
      }
    }
    return count;
  };
  EXPECT_GT(greens(with.get()), greens(without.get()) + 20);
}

}  // namespace
}  // namespace corvela::sim

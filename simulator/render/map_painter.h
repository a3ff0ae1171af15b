// The moving-map gauge the stand-in's aircraft carries, drawn with the same SDL and SDL_ttf
// renderer as the CDU: the route as great circles with the waypoint idents, the active leg in
// magenta, the top of climb and of descent the FMC publishes as labelled marks ("T/C", "T/D"),
// the aircraft symbol, range rings with their distance, the mode and a MODE key.
// Heading-up and north-up modes centre on the aircraft; plan mode is north up on the centre
// waypoint of the shared record.
//
//   MapPainter painter;
//   SurfaceHandle picture = painter.Paint(MapViewOf(session), 420, 567);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "navdb/records.h"
#include "render/font_cache.h"
#include "render/sdl_handles.h"

namespace corvela::sim {

class Session;

inline constexpr double kDefaultMapRangeNm = 40;
// The map's picture in screenshots; beside a CDU it takes the CDU's height.
inline constexpr int kMapWidth = 420;
inline constexpr int kMapHeight = 567;

struct MapWaypoint {
  std::string ident;
  navdb::Position position;
};

// What the map shows, taken from the simulator in one go.
struct MapView {
  std::int32_t mode = 0;
  std::int32_t centreWaypoint = 0;
  double rangeNm = kDefaultMapRangeNm;  // from the centre to the outer ring
  navdb::Position aircraft;
  double headingDeg = 0;  // true
  std::vector<MapWaypoint> route;
  int activeWaypoint = -1;  // -1: no active plan
  // Where the FMC puts the top of climb and of descent; nothing when it shows none.
  std::optional<navdb::Position> topOfClimb;
  std::optional<navdb::Position> topOfDescent;
};

MapView MapViewOf(Session& session, double rangeNm = kDefaultMapRangeNm);

class MapPainter {
 public:
  MapPainter() = default;
  MapPainter(const MapPainter&) = delete;
  MapPainter& operator=(const MapPainter&) = delete;

  // A new 32-bit surface of that size.
  SurfaceHandle Paint(const MapView& view, int width, int height);
  // Into `box` of a surface.
  void PaintInto(const MapView& view, SDL_Surface* target, const SDL_Rect& box);
  // Where the MODE key sits in a map of that box; a click there cycles the mode.
  static SDL_Rect ModeKeyBox(const SDL_Rect& box);

 private:
  void Label(SDL_Surface* target, int x, int y, const std::string& text, SDL_Color colour, int size,
             bool centred = false);

  FontCache fonts_;
};

}  // namespace corvela::sim

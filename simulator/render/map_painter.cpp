#include "render/map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "navdb/geodesy.h"
#include "render/font_faces.h"
#include "session.h"
#include "world/map_modes.h"
#include "world/route_geometry.h"

namespace corvela::sim {

namespace {

constexpr SDL_Color kBackground = {0, 0, 0, 255};
constexpr SDL_Color kRoute = {235, 235, 235, 255};
constexpr SDL_Color kActive = {255, 60, 255, 255};
constexpr SDL_Color kRing = {110, 110, 110, 255};
constexpr SDL_Color kRingText = {80, 200, 230, 255};
constexpr SDL_Color kAircraft = {255, 220, 0, 255};
constexpr SDL_Color kModeText = {80, 230, 80, 255};
constexpr SDL_Color kCentre = {80, 200, 230, 255};
constexpr SDL_Color kVerticalPoint = {80, 230, 80, 255};
constexpr int kLabelSize = 12;
constexpr int kMargin = 14;
// A great circle is drawn as straight pieces of about this share of the range.
constexpr double kPiecesPerRange = 16;
constexpr int kMostPiecesPerLeg = 96;
// Where the aircraft sits in heading-up mode: low in the picture, the way ahead above it.
constexpr double kHeadingUpOriginShare = 0.72;

struct Projection {
  navdb::Position centre;
  double rotationDeg = 0;  // the true direction shown up
  double pixelsPerNm = 1;
  double originX = 0;
  double originY = 0;

  SDL_FPoint At(const navdb::Position& position) const {
    const double distance = navdb::DistanceNm(centre, position);
    const double bearing =
        (navdb::InitialBearingDeg(centre, position) - rotationDeg) * navdb::kRadiansPerDegree;
    return {static_cast<float>(originX + distance * std::sin(bearing) * pixelsPerNm),
            static_cast<float>(originY - distance * std::cos(bearing) * pixelsPerNm)};
  }
};

void SetColour(SDL_Renderer* renderer, SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

// Two pixels wide: the line and its neighbour below and to the right.
void ThickLine(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b) {
  SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
  SDL_RenderDrawLineF(renderer, a.x + 1, a.y, b.x + 1, b.y);
  SDL_RenderDrawLineF(renderer, a.x, a.y + 1, b.x, b.y + 1);
}

void Circle(SDL_Renderer* renderer, double x, double y, double radius) {
  constexpr int kPieces = 72;
  std::vector<SDL_FPoint> points;
  for (int i = 0; i <= kPieces; ++i) {
    const double angle = 2 * navdb::kPi * i / kPieces;
    points.push_back({static_cast<float>(x + radius * std::sin(angle)),
                      static_cast<float>(y - radius * std::cos(angle))});
  }
  SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size()));
}

void GreatCircle(SDL_Renderer* renderer, const Projection& projection, const navdb::Position& from,
                 const navdb::Position& to, double rangeNm) {
  const double lengthNm = navdb::DistanceNm(from, to);
  const double course = navdb::InitialBearingDeg(from, to);
  const int pieces = std::clamp(static_cast<int>(std::ceil(lengthNm / rangeNm * kPiecesPerRange)),
                                1, kMostPiecesPerLeg);
  SDL_FPoint previous = projection.At(from);
  for (int i = 1; i <= pieces; ++i) {
    const SDL_FPoint next = projection.At(PointAlong(from, course, lengthNm * i / pieces));
    ThickLine(renderer, previous, next);
    previous = next;
  }
}

// A plane seen from above, nose along the heading.
void AircraftSymbol(SDL_Renderer* renderer, SDL_FPoint at, double screenHeadingDeg) {
  const double a = screenHeadingDeg * navdb::kRadiansPerDegree;
  auto point = [&](double forward, double right) {
    return SDL_FPoint{static_cast<float>(at.x + forward * std::sin(a) + right * std::cos(a)),
                      static_cast<float>(at.y - forward * std::cos(a) + right * std::sin(a))};
  };
  SetColour(renderer, kAircraft);
  ThickLine(renderer, point(-10, 0), point(12, 0));  // fuselage
  ThickLine(renderer, point(2, -10), point(2, 10));  // wings
  ThickLine(renderer, point(-8, -4), point(-8, 4));  // tail
}

}  // namespace

MapView MapViewOf(Session& session, double rangeNm) {
  MapView view;
  const MapDisplay& display = session.host().mapDisplay();
  view.mode = display.mode;
  view.centreWaypoint = display.centreWaypoint;
  view.rangeNm = rangeNm;
  const Aircraft& aircraft = session.aircraft();
  view.aircraft = {aircraft.latitude, aircraft.longitude};
  view.headingDeg = aircraft.trueHeadingDeg;
  const FlightPlan& plan = session.flightPlan();
  for (const PlanWaypoint& waypoint : plan.waypoints()) {
    view.route.push_back({waypoint.ident, waypoint.position});
  }
  view.activeWaypoint = plan.IsActive() ? static_cast<int>(plan.activeIndex()) : -1;
  if ((display.verticalPoints & kMapTopOfClimbShown) != 0) {
    view.topOfClimb = navdb::Position{display.topOfClimbLatitude, display.topOfClimbLongitude};
  }
  if ((display.verticalPoints & kMapTopOfDescentShown) != 0) {
    view.topOfDescent =
        navdb::Position{display.topOfDescentLatitude, display.topOfDescentLongitude};
  }
  return view;
}

SDL_Rect MapPainter::ModeKeyBox(const SDL_Rect& box) {
  return {box.x + box.w - 64, box.y + box.h - 28, 58, 22};
}

void MapPainter::Label(SDL_Surface* target, int x, int y, const std::string& text, SDL_Color colour,
                       int size, bool centred) {
  TTF_Font* font = fonts_.Font(FontFaceFor(""), false, size);
  if (font == nullptr || text.empty()) return;
  SurfaceHandle rendered(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
  if (!rendered) return;
  SDL_Rect at{centred ? x - rendered->w / 2 : x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, target, &at);
}

SurfaceHandle MapPainter::Paint(const MapView& view, int width, int height) {
  SurfaceHandle picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  if (picture) PaintInto(view, picture.get(), {0, 0, width, height});
  return picture;
}

void MapPainter::PaintInto(const MapView& view, SDL_Surface* target, const SDL_Rect& box) {
  SDL_FillRect(target, &box,
               SDL_MapRGB(target->format, kBackground.r, kBackground.g, kBackground.b));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (renderer == nullptr) return;
  SDL_RenderSetClipRect(renderer, &box);
  SDL_SetClipRect(target, &box);

  const bool plan = view.mode == kMapPlanMode;
  const bool headingUp = view.mode == kMapHeadingUpMode;
  Projection projection;
  projection.centre = view.aircraft;
  if (plan && view.centreWaypoint >= 0 &&
      view.centreWaypoint < static_cast<int>(view.route.size())) {
    projection.centre = view.route[view.centreWaypoint].position;
  }
  projection.rotationDeg = headingUp ? view.headingDeg : 0;
  projection.originX = box.x + box.w / 2.0;
  projection.originY = box.y + (headingUp ? box.h * kHeadingUpOriginShare : box.h / 2.0);
  const double outerPx = std::max(
      10.0, std::min(box.w / 2.0, projection.originY - box.y) - kMargin - (headingUp ? 0 : 8));
  projection.pixelsPerNm = outerPx / view.rangeNm;

  // Range rings at a quarter, a half and the whole range.
  SetColour(renderer, kRing);
  for (double share : {0.25, 0.5, 1.0}) {
    Circle(renderer, projection.originX, projection.originY, outerPx * share);
  }

  // The route, the active leg over it.
  SetColour(renderer, kRoute);
  for (std::size_t i = 1; i < view.route.size(); ++i) {
    GreatCircle(renderer, projection, view.route[i - 1].position, view.route[i].position,
                view.rangeNm);
  }
  const int active = view.activeWaypoint;
  if (active >= 0 && active < static_cast<int>(view.route.size())) {
    SetColour(renderer, kActive);
    const navdb::Position from = active > 0 ? view.route[active - 1].position : view.aircraft;
    GreatCircle(renderer, projection, from, view.route[active].position, view.rangeNm);
  }
  for (const MapWaypoint& waypoint : view.route) {
    const SDL_FPoint at = projection.At(waypoint.position);
    SetColour(renderer, kRoute);
    const SDL_FRect mark{at.x - 3, at.y - 3, 7, 7};
    SDL_RenderDrawRectF(renderer, &mark);
  }
  SetColour(renderer, kVerticalPoint);
  for (const auto* point : {&view.topOfClimb, &view.topOfDescent}) {
    if (!*point) continue;
    const SDL_FPoint at = projection.At(**point);
    Circle(renderer, at.x, at.y, 4);
  }
  AircraftSymbol(renderer, projection.At(view.aircraft), view.headingDeg - projection.rotationDeg);
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);

  // Texts over the drawing.
  for (std::size_t i = 0; i < view.route.size(); ++i) {
    const SDL_FPoint at = projection.At(view.route[i].position);
    Label(target, static_cast<int>(at.x) + 6, static_cast<int>(at.y) - 4, view.route[i].ident,
          static_cast<int>(i) == active ? kActive : kRoute, kLabelSize);
  }
  const std::pair<const std::optional<navdb::Position>*, const char*> verticalPoints[] = {
      {&view.topOfClimb, "T/C"}, {&view.topOfDescent, "T/D"}};
  for (const auto& [point, name] : verticalPoints) {
    if (!*point) continue;
    const SDL_FPoint at = projection.At(**point);
    Label(target, static_cast<int>(at.x) + 6, static_cast<int>(at.y) + 2, name, kVerticalPoint,
          kLabelSize);
  }
  for (double share : {0.25, 0.5, 1.0}) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", view.rangeNm * share);
    const double offset = outerPx * share * std::sqrt(0.5);
    Label(target, static_cast<int>(projection.originX + offset) + 2,
          static_cast<int>(projection.originY - offset) - kLabelSize, text, kRingText, kLabelSize);
  }
  std::string mode(MapModeName(view.mode));
  if (mode.empty()) mode = "MODE " + std::to_string(view.mode);
  Label(target, box.x + 6, box.y + 4, mode, kModeText, kLabelSize + 2);
  if (headingUp) {
    char heading[24];
    std::snprintf(heading, sizeof heading, "TRK %03.0f\u00B0T",
                  navdb::NormalizedDeg(view.headingDeg));
    Label(target, box.x + box.w / 2, box.y + 4, heading, kModeText, kLabelSize + 2, true);
  }
  if (plan && view.centreWaypoint >= 0 &&
      view.centreWaypoint < static_cast<int>(view.route.size())) {
    Label(target, box.x + box.w - 6 - 80, box.y + 4, "CTR " + view.route[view.centreWaypoint].ident,
          kCentre, kLabelSize + 2);
  }
  const SDL_Rect key = ModeKeyBox(box);
  const SDL_Rect edges[] = {{key.x, key.y, key.w, 1},
                            {key.x, key.y + key.h - 1, key.w, 1},
                            {key.x, key.y, 1, key.h},
                            {key.x + key.w - 1, key.y, 1, key.h}};
  SDL_FillRects(target, edges, 4, SDL_MapRGB(target->format, kRing.r, kRing.g, kRing.b));
  Label(target, key.x + key.w / 2, key.y + 3, "MODE", kModeText, kLabelSize, true);
  SDL_SetClipRect(target, nullptr);
}

}  // namespace corvela::sim

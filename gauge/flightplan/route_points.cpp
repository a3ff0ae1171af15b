#include "flightplan/route_points.h"

#include <cmath>

#include "core/fmc.h"
#include "flightplan/flight_plan_edits.h"
#include "navdata/gps_module_link.h"

namespace corvela {

namespace {

// The GPS module gives back the position it was given, give or take its own rounding.
constexpr double kSamePlaceDeg = 1e-4;

struct HeldWaypoint {
  FixedText<16> ident;
  Position position;
};

HeldWaypoint WaypointAt(GpsModuleLink& link, std::uint32_t index) {
  link.SetNumber(GpsProperty::kFlightPlanWaypointIndex, index);
  HeldWaypoint held;
  const char* ident = link.GetString(GpsProperty::kFlightPlanWaypointIdent);
  held.ident.Set(ident != nullptr ? ident : "");
  held.position = {link.GetNumber(GpsProperty::kFlightPlanWaypointLatitude),
                   link.GetNumber(GpsProperty::kFlightPlanWaypointLongitude)};
  return held;
}

// How many waypoints before `index` lie at the place of `held`: a procedure may pass one fix
// twice.
std::uint32_t OccurrenceAt(GpsModuleLink& link, std::uint32_t index, const HeldWaypoint& held) {
  std::uint32_t occurrence = 0;
  for (std::uint32_t i = 0; i < index; ++i) {
    const HeldWaypoint before = WaypointAt(link, i);
    occurrence += before.ident == held.ident.view() &&
                  std::fabs(before.position.latitude - held.position.latitude) < kSamePlaceDeg &&
                  std::fabs(before.position.longitude - held.position.longitude) < kSamePlaceDeg;
  }
  return occurrence;
}

// The waypoint the GPS module now holds at `index`, as the mirror will read it.
void NoteInsertedWaypoint(GpsModuleLink& link, std::uint32_t index, RouteAnnotation note,
                          RouteAnnotations& notes) {
  const HeldWaypoint inserted = WaypointAt(link, index);
  note.ident = inserted.ident;
  note.position = inserted.position;
  note.occurrence = OccurrenceAt(link, index, inserted);
  notes.AddInserted(note);
}

double WaypointCount(GpsModuleLink& link) {
  return link.GetNumber(GpsProperty::kFlightPlanWaypointsNumber);
}

// Whether the plan grew by the waypoint described.
template <typename Describe>
bool InsertOne(GpsModuleLink& link, std::uint32_t at, Describe describe) {
  const double before = WaypointCount(link);
  flightplan::InsertKeepingActive(link, static_cast<std::int32_t>(at), describe);
  return WaypointCount(link) > before;
}

}  // namespace

FixedText<20> IcaoKeyOf(const routes::Point& point) {
  FixedText<20> key;
  if (point.kind == routes::PointKind::kAirport) {
    key = flightplan::AirportIcao(FixedText<8>(point.ident).c_str());
  } else {
    const FixedText<4> region(point.region);
    const FixedText<8> ident(point.ident);
    key.Format("%c%-2.2s    %-5.5s", static_cast<char>(point.kind), region.c_str(), ident.c_str());
  }
  return key;
}

void DeleteRouteWaypoint(FMC& fmc, std::uint32_t index) {
  if (fmc.gpsLink == nullptr) return;
  GpsModuleLink& link = *fmc.gpsLink;
  if (fmc.routeAnnotations && index < WaypointCount(link)) {
    const HeldWaypoint deleted = WaypointAt(link, index);
    fmc.routeAnnotations->ForgetDeleted(deleted.ident.view(), deleted.position,
                                        OccurrenceAt(link, index, deleted));
  }
  gps::DeleteWaypoint(link, index);
}

bool IsInsertable(const routes::Point& point) {
  return point.kind != routes::PointKind::kRunway && point.kind != routes::PointKind::kUnnamed &&
         !point.ident.empty();
}

std::uint32_t InsertRoutePoints(FMC& fmc, std::uint32_t index,
                                const std::vector<PointToInsert>& points) {
  if (fmc.gpsLink == nullptr) return 0;
  GpsModuleLink& link = *fmc.gpsLink;
  RouteAnnotations& notes = AnnotationsOf(fmc);
  std::uint32_t inserted = 0;
  for (const PointToInsert& entry : points) {
    if (!IsInsertable(entry.point)) continue;
    const std::uint32_t at = index + inserted;
    const bool byKey = entry.point.kind != routes::PointKind::kUnlisted;
    // A simulator whose database lacks the key adds nothing and says nothing: the fix then goes
    // in by its position, so that what is noted is the waypoint inserted and not its neighbour.
    const auto describeByKey = [&] {
      flightplan::DescribeWaypointByIcao(link, IcaoKeyOf(entry.point).c_str());
    };
    bool added = byKey && InsertOne(link, at, describeByKey);
    if (!added) {
      added = InsertOne(link, at, [&] {
        const FixedText<12> ident(entry.point.ident);
        flightplan::DescribeWaypointAt(link, {entry.point.latitude, entry.point.longitude},
                                       ident.c_str());
      });
    }
    if (!added) continue;
    NoteInsertedWaypoint(link, at, entry.note, notes);
    ++inserted;
  }
  return inserted;
}

}  // namespace corvela

#include "flightplan/airway_entry.h"

#include <vector>

#include "core/fmc.h"
#include "core/messages.h"
#include "flightplan/route_points.h"
#include "navdata/gps_module_link.h"
#include "navdata/gps_properties.h"

namespace corvela {

const char* RefusalMessage(RouteDataRefusal refusal) {
  switch (refusal) {
    case RouteDataRefusal::kNotInDataBase:
      return messages::kNotInDataBase;
    case RouteDataRefusal::kInvalidEntry:
      return messages::kInvalidEntry;
    case RouteDataRefusal::kNone:
      break;
  }
  return nullptr;
}

bool EnterAirway(FMC& fmc, std::uint32_t fromIndex, std::string_view airway,
                 std::string_view exitIdent, bool exitIsNext) {
  if (exitIsNext && fromIndex + 1 >= fmc.waypointCount) {
    fmc.message.Set(messages::kInvalidEntry);
    return false;
  }
  return ReplaceWithAirway(fmc, fromIndex, 0, airway, exitIdent);
}

bool ReplaceWithAirway(FMC& fmc, std::uint32_t fromIndex, std::uint32_t replaced,
                       std::string_view airway, std::string_view exitIdent) {
  if (!fmc.planActive || fromIndex >= fmc.waypointCount ||
      fromIndex + replaced >= fmc.waypointCount) {
    fmc.message.Set(messages::kInvalidEntry);
    return false;
  }
  const std::uint32_t after = fromIndex + replaced + 1;  // the first entry that stays
  // An exit that is already the entry after the replaced ones is not inserted twice.
  const bool exitStays = after < fmc.waypointCount && fmc.waypoints[after].ident == exitIdent;
  const RouteWaypoint& from = fmc.waypoints[fromIndex];
  AirwaySegment segment =
      FindAirwaySegment(airway, from.ident.view(), {from.latitude, from.longitude}, exitIdent);
  if (const char* refusal = RefusalMessage(segment.refusal)) {
    fmc.message.Set(refusal);
    return false;
  }
  RouteAnnotation onAirway;
  onAirway.airway = segment.airway;
  if (exitStays) {
    segment.points.pop_back();
    const RouteWaypoint& exit = fmc.waypoints[after];
    RouteAnnotation exitNote = onAirway;
    exitNote.ident.Set(exit.ident.view());
    exitNote.position = {exit.latitude, exit.longitude};
    AnnotationsOf(fmc).Add(exitNote);
  }
  DeleteRouteEntries(fmc, fromIndex + 1, replaced);
  std::vector<PointToInsert> points;
  for (const routes::Point& point : segment.points) points.push_back({point, onAirway});
  InsertRoutePoints(fmc, fromIndex + 1, points);
  return true;
}

void TakeOffAirway(FMC& fmc, std::uint32_t first, std::uint32_t count) {
  if (count == 0 || first + count > fmc.waypointCount) return;
  const RouteWaypoint& exit = fmc.waypoints[first + count - 1];
  RouteAnnotations& notes = AnnotationsOf(fmc);
  const RouteAnnotation* known = notes.Find(exit);
  RouteAnnotation direct = known != nullptr ? *known : RouteAnnotation{};
  direct.ident.Set(exit.ident.view());
  direct.position = {exit.latitude, exit.longitude};
  direct.airway.Clear();
  notes.Add(direct);
  DeleteRouteEntries(fmc, first, count - 1);
}

void DeleteRouteEntries(FMC& fmc, std::uint32_t first, std::uint32_t count) {
  if (fmc.gpsLink == nullptr) return;
  // Each deletion moves the next entry down to `first`.
  for (std::uint32_t i = 0; i < count; ++i) DeleteRouteWaypoint(fmc, first);
}

}  // namespace corvela

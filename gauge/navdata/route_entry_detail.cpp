// The detail page of a route entry: its title, and for a VOR the navaid data.
#include "core/activities.h"
#include "core/common_pages.h"
#include "core/fmc.h"
#include "navdata/gps_module_link.h"

namespace corvela {

void FMC::OpenRouteEntryDetail(std::int32_t index) {
  currentPage = common_pages::kRouteEntryDetail;
  detailRouteEntry = static_cast<std::uint32_t>(index);
  // The departure and arrival show their runways; an index the cache does not hold shows nothing.
  std::uint32_t records = waypointCount < capacity ? waypointCount : capacity;
  if (index <= 0 || static_cast<std::uint32_t>(index) + 1 >= records) return;
  const RouteWaypoint& entry = waypoints[index];
  switch (entry.type) {
    case kWaypointIntersection:
      title.Format("INT %s", entry.ident.c_str());
      break;
    case kWaypointNdb:
      title.Format("NDB %s", entry.ident.c_str());
      break;
    case kWaypointUser:
      title.Format("WPT %s", entry.ident.c_str());
      break;
    case kWaypointVor:
      title.Format("VOR %s", entry.ident.c_str());
      Log("Request for %s", entry.icao.c_str());
      if (gpsLink) gpsLink->RequestVor(entry.icao.c_str());
      lookedUpNavaid.loaded = 0;
      activity = activities::kNavaidInformation;
      completionHandler = &FMC::CompleteNavaidInfo;
      break;
    default:
      break;
  }
}

}  // namespace corvela

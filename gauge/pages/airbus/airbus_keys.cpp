// The Airbus CLR key and the page keys whose effect is to change the page.
#include <cstdint>

#include "base/module_state.h"
#include "pages/airbus/active_waypoint.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;
using airbus_pages::ActiveWaypoint;
using airbus_pages::FromWaypoint;

namespace {
// Rows of the route list above the destination line, less one.
constexpr std::int64_t kAirportEndRows = 5;
}  // namespace

void AirbusFMC::OnClearKey() {
  EraseMessageOrScratchpad(ScratchpadErase::kLastCharacter);
}

void AirbusFMC::OnInitKey() {
  currentPage = pages::kInit;
}
void AirbusFMC::OnFlightPlanKey() {
  currentPage = pages::kFlightPlan;
}
void AirbusFMC::OnRadNavKey() {
  currentPage = pages::kRadioNav;
}
void AirbusFMC::OnDataKey() {
  currentPage = pages::kData;
}
void AirbusFMC::OnMenuKey() {
  currentPage = pages::kMenu;
}

void AirbusFMC::OnDirToKey() {
  currentPage = pages::kDirTo;
  if (!planActive) return;
  // The list starts at the FROM waypoint, so that L2 is the active waypoint.
  const std::uint32_t from = FromWaypoint(ActiveWaypoint(gpsLink));
  routeListFirst = from;
  routeListMinimum = from;
}

namespace {
// Whether the next AIRPORT press on F-PLN shows the FROM waypoint at the top (on) or the end of
// the route (off); it alternates for the life of the module.
bool gAirportShowsFrom = false;
const ModuleStateReset kResetAirportShowsFrom([] { gAirportShowsFrom = false; });
}  // namespace

// Acts on F-PLN with a route only: the route's end comes into view, then the FROM waypoint goes
// to the top, and so on.
void AirbusFMC::OnAirportKey() {
  if (currentPage != pages::kFlightPlan || !planActive) return;
  const std::uint32_t active = ActiveWaypoint(gpsLink);
  if (!gAirportShowsFrom) {
    const std::int64_t endInView = std::int64_t{waypointCount} - kAirportEndRows - 1;
    routeListFirst = endInView > active ? static_cast<std::uint32_t>(endInView) : active;
  } else if (active != 0) {
    routeListFirst = active - 1;
  }
  gAirportShowsFrom = !gAirportShowsFrom;
}

}  // namespace corvela

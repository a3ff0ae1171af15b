// The Airbus CLR key and the page keys whose effect is to change the page.
#include <cstdint>

#include "pages/airbus/active_waypoint.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;
using airbus_pages::ActiveWaypoint;
using airbus_pages::FromWaypoint;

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

}  // namespace corvela

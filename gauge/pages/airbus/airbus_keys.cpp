// The Airbus CLR key and the page keys whose effect is to change the page.
#include <cmath>

#include "navdata/gps_module_link.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;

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
  if (!planActive || !gpsLink) return;
  // The list starts at the FROM waypoint, the one before the active waypoint.
  auto active =
      static_cast<std::int32_t>(std::trunc(gpsLink->GetNumber("FlightPlanActiveWaypoint")));
  routeListFirst = static_cast<std::uint32_t>(active - 1);
  routeListMinimum = static_cast<std::uint32_t>(active - 1);
}

}  // namespace corvela

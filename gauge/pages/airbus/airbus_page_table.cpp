// The Airbus look's pages: identifier -> drawing and line-select keys, and the frame that draws
// the current page every frame and hands it the line-select keys.
#include "core/page_table.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;

namespace {

using Page = PageRow<AirbusFMC>;

// Page 7 (none) and identifiers above 12 have no row: nothing is drawn and no key acts.
constexpr Page kPages[] = {
    {pages::kData, &AirbusFMC::DrawDataPage, &FMC::OnDataPageKey},
    {pages::kFlightPlan, &AirbusFMC::DrawFlightPlanPage, &AirbusFMC::OnFlightPlanPageKey},
    {pages::kRouteEntryDetail, &AirbusFMC::DrawWaypointDetailPage,
     &AirbusFMC::OnWaypointDetailPageKey},
    {pages::kNavaidInfo, &AirbusFMC::DrawNavaidInfoPage, &FMC::OnReturnToDataKey},
    {pages::kAirportInfo, &AirbusFMC::DrawAirportInfoPage, &FMC::OnAirportInfoPageKey},
    {pages::kAirportRunways, &AirbusFMC::DrawAirportRunwaysPage, &FMC::OnReturnToDataKey},
    {pages::kAirportFrequencies, &AirbusFMC::DrawAirportFrequenciesPage, &FMC::OnReturnToDataKey},
    {pages::kMenu, &AirbusFMC::DrawMenuPage, &AirbusFMC::OnMenuPageKey},
    {pages::kInit, &AirbusFMC::DrawInitPage, &AirbusFMC::OnInitPageKey},
    {pages::kDirTo, &AirbusFMC::DrawDirectToPage, &AirbusFMC::OnDirectToPageKey},
    {pages::kRadioNav, &AirbusFMC::DrawRadioNavPage, &AirbusFMC::OnRadioNavPageKey},
    {pages::kMultiples, &AirbusFMC::DrawMultiplesPage, &AirbusFMC::OnMultiplesPageKey},
};

}  // namespace

// The display colours are worked out again every frame, not only when the page changes: a page
// that stays recolours its lines as it goes (FROM/TO turns from amber to cyan once the route
// exists, the white active waypoint moves as the route is flown and scrolled).
void AirbusFMC::DrawPage() {
  ClearScreen();
  // Leaving MENU takes its prompt away.
  if (previousPage == pages::kMenu && currentPage != pages::kMenu) message.Clear();
  if (const Page* page = FindPageRow(kPages, currentPage)) (this->*page->draw)();
  previousPage = currentPage;
  ApplyBrightness();
}

void AirbusFMC::OnLineSelectKey(int index) {
  if (const Page* page = FindPageRow(kPages, currentPage)) (this->*page->key)(index);
}

}  // namespace corvela

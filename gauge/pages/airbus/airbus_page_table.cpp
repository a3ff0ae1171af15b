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

// Display colours follow a page change here, and a brightness change; the Airbus pages colour
// their lines, so a page that stays keeps the colours of its first frame.
void AirbusFMC::DrawPage() {
  ClearScreen();
  // Leaving MENU takes its prompt away.
  if (previousPage == pages::kMenu && currentPage != pages::kMenu) message.Clear();
  if (const Page* page = FindPageRow(kPages, currentPage)) (this->*page->draw)();
  if (currentPage != previousPage) {
    ApplyBrightness();
    previousPage = currentPage;
  }
}

void AirbusFMC::OnLineSelectKey(int index) {
  if (const Page* page = FindPageRow(kPages, currentPage)) (this->*page->key)(index);
}

}  // namespace corvela

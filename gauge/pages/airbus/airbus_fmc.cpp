#include "pages/airbus/airbus_fmc.h"

namespace corvela {

namespace pages {
inline constexpr std::int32_t kMenu = 8;
inline constexpr std::int32_t kInit = 9;
}  // namespace pages

AirbusFMC::AirbusFMC() {
  AllocateLines();
  titleColor = kWhite;
  scratchpadColor = kWhite;
  messageColor = kWhite;
  fieldSeparator.Set("/");
  turnPointName.Set("T/P");
  ClearScreen();
  routeListFirst = 0;
  routeListMinimum = 0;
  currentPage = pages::kMenu;
  previousPage = pages::kInit;
  ApplyBrightness();
}

AirbusFMC::~AirbusFMC() = default;

bool AirbusFMC::IsActiveLegLineShown() {
  return false;
}

void AirbusFMC::ClearLabelLines() {
  for (std::uint32_t i = 0; i < lineCount; ++i) {
    labelLines[i].text.Clear();
    labelLines[i].color = kWhite;
  }
}

// Pages and keys not built yet: nothing is drawn and no key acts.
void AirbusFMC::OnLineSelectKey(int) {}
void AirbusFMC::OnClearKey() {}
void AirbusFMC::DrawPage() {}
void AirbusFMC::DrawInitPage() {}
void AirbusFMC::DrawFlightPlanPage() {}
void AirbusFMC::DrawDirectToPage() {}
void AirbusFMC::DrawMultiplesPage() {}
void AirbusFMC::DrawWaypointDetailPage() {}

}  // namespace corvela

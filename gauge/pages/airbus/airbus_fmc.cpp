#include "pages/airbus/airbus_fmc.h"

#include "host/keyboard_capture.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;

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
  keyboardHook = InstallKeyboardCapture(KeyboardLook::kAirbus);
}

AirbusFMC::~AirbusFMC() = default;

bool AirbusFMC::IsActiveLegLineShown() {
  return false;
}

void AirbusFMC::ClearLabelLines() {
  ClearLines(labelLines.get(), lineCount, kWhite);
}

// Scrolling is built with the route pages; until then nothing scrolls.
bool AirbusFMC::CanScrollForward() {
  return false;
}
bool AirbusFMC::CanScrollBack() {
  return false;
}
void AirbusFMC::OnAirportKey() {}
void AirbusFMC::OnScrollUpKey() {}
void AirbusFMC::OnScrollDownKey() {}

// Pages and keys not built yet: nothing is drawn and no key acts.
void AirbusFMC::OnLineSelectKey(int) {}
void AirbusFMC::DrawPage() {}
void AirbusFMC::DrawInitPage() {}
void AirbusFMC::DrawFlightPlanPage() {}
void AirbusFMC::DrawDirectToPage() {}
void AirbusFMC::DrawMultiplesPage() {}
void AirbusFMC::DrawWaypointDetailPage() {}

}  // namespace corvela

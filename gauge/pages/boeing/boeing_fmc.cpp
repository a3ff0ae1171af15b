#include "pages/boeing/boeing_fmc.h"

#include "host/keyboard_capture.h"
#include "pages/boeing/boeing_pages.h"

namespace corvela {

namespace pages = boeing_pages;

namespace {
constexpr std::uint32_t kLegsHighlightMinimumWaypoints = 3;
}  // namespace

BoeingFMC::BoeingFMC() {
  AllocateLines();
  centreLines = std::make_unique<ScreenLine[]>(kCentreLineCount);
  titleColor = kBoeingGreen;
  scratchpadColor = kBoeingGreen;
  messageColor = kBoeingGreen;
  fieldSeparator.Set("/");
  turnPointName.Set("T-P");
  ClearScreen();
  currentPage = pages::kInitRefIndex;
  previousPage = pages::kInitRefIndex;
  ApplyBrightness();
  keyboardHook = InstallKeyboardCapture(KeyboardLook::kBoeing);
}

BoeingFMC::~BoeingFMC() = default;

bool BoeingFMC::IsActiveLegLineShown() {
  return planActive && currentPage == pages::kLegs &&
         waypointCount >= kLegsHighlightMinimumWaypoints && pageIndex == 0;
}

void BoeingFMC::ClearDataLines() {
  ClearLines(dataLines.get(), lineCount, kBoeingGreen);
}

void BoeingFMC::ClearLabelLines() {
  ClearLines(labelLines.get(), lineCount, kBoeingGreen);
}

void BoeingFMC::ClearScreen() {
  FMC::ClearScreen();
  ClearLines(centreLines.get(), kCentreLineCount, kGreen);
}

// Pages and keys not built yet: nothing is drawn and no key acts.
void BoeingFMC::OnLineSelectKey(int) {}
void BoeingFMC::DrawPage() {}
void BoeingFMC::DrawInitRefIndexPage() {}
void BoeingFMC::DrawIdentPage() {}
void BoeingFMC::DrawPosInitPage() {}
void BoeingFMC::DrawRoutePage() {}
void BoeingFMC::DrawPerfInitPage() {}
void BoeingFMC::DrawLegsPage() {}
void BoeingFMC::DrawProgressPage() {}
void BoeingFMC::DrawSelectWaypointPage() {}
void BoeingFMC::DrawDepArrIndexPage() {}
void BoeingFMC::DrawDepArrPage() {}
void BoeingFMC::OnRoutePageKey(int) {}
void BoeingFMC::OnSelectWaypointKey(int) {}
void BoeingFMC::OnPerfInitKey(int) {}
void BoeingFMC::OnLegsPageKey(int) {}
void BoeingFMC::OnDepArrPageKey(int) {}

}  // namespace corvela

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
  for (std::uint32_t i = 0; i < lineCount; ++i) {
    dataLines[i].text.Clear();
    dataLines[i].color = kBoeingGreen;
  }
}

void BoeingFMC::ClearLabelLines() {
  for (std::uint32_t i = 0; i < lineCount; ++i) {
    labelLines[i].text.Clear();
    labelLines[i].color = kBoeingGreen;
  }
}

void BoeingFMC::ClearScreen() {
  FMC::ClearScreen();
  for (int i = 0; i < kCentreLineCount; ++i) {
    centreLines[i].text.Clear();
    centreLines[i].color = kGreen;
  }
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

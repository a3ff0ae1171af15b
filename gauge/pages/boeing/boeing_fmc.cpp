#include "pages/boeing/boeing_fmc.h"

#include "core/messages.h"
#include "flightplan/predictions.h"
#include "navdata/gps_module_link.h"
#include "pages/boeing/boeing_pages.h"

namespace corvela {

namespace pages = boeing_pages;

namespace {
constexpr std::uint32_t kLegsHighlightMinimumWaypoints = 3;
}  // namespace

BoeingFMC::BoeingFMC() {
  AttachGpsModuleLink(*this);
  AllocateLines();
  UsePredictionAircraft(*this, ProfileAircraft::kB738, messages::kInsufficientFuel);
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

}  // namespace corvela

#include "pages/airbus/airbus_fmc.h"

#include "core/messages.h"
#include "flightplan/predictions.h"
#include "navdata/gps_module_link.h"
#include "pages/airbus/airbus_pages.h"

namespace corvela {

namespace pages = airbus_pages;

AirbusFMC::AirbusFMC() {
  AttachGpsModuleLink(*this);
  AllocateLines();
  UsePredictionAircraft(*this, ProfileAircraft::kA320, messages::kDestEfobBelowMin);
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
  ClearLines(labelLines.get(), lineCount, kWhite);
}

}  // namespace corvela

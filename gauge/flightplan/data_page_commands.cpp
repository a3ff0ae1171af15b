// The line-select keys of the DATA page: airport, VOR and NDB lookups and the export.
#include <cmath>
#include <cstring>

#include "core/activities.h"
#include "core/fmc.h"
#include "core/messages.h"
#include "navdata/gps_module_link.h"
#include "navdata/icao_key.h"

namespace corvela {

namespace {

enum DataLine : std::uint32_t { kAirport = 0, kVor = 1, kNdb = 2, kExport = 5 };

constexpr const char* kExported = "FPLN EXPORTED";
constexpr const char* kExportFailed = "EXPORT FAILED";

}  // namespace

void FMC::DataPageCommand(std::uint32_t line) {
  if (line == kExport) {
    if (ExportFlightPlan()) {
      scratchpad.Clear();
      message.Set(kExported);
    } else {
      message.Set(kExportFailed);
    }
    return;
  }
  if (scratchpad.Empty()) {
    message.Set(messages::kEnterIdent);
    return;
  }
  FixedText<50> entered(scratchpad.view());
  switch (line) {
    case kAirport:
      LookUpAirport(entered.c_str());
      break;
    case kVor:
      SearchIdent(entered.c_str(), "V", 9);
      break;
    case kNdb:
      SearchIdent(entered.c_str(), "N", 10);
      break;
    default:
      break;
  }
}

// Several matches or none: nothing happens and no message is given.
void FMC::LookUpAirport(const char* ident) {
  if (!gpsLink) return;
  StartIcaoSearch(ident, "A");
  if (std::trunc(gpsLink->GetNumber("IcaoSearchMatchedIcaosNumber")) != 1) return;
  gpsLink->SetNumber("IcaoSearchMatchedIcao", 0);
  FixedText<16> found = IdentOfIcaoKey(gpsLink->GetString("IcaoSearchCurrentIcao"));
  if (!(found == ident)) {
    message.Set(messages::kNotFound);
    return;
  }
  lookedUpAirport.ident.Set(ident);
  lookedUpAirport.loaded = 0;
  gpsLink->RequestAirport(ident);
  activity = activities::kAirportInformation;
  completionHandler = &FMC::CompleteAirportInfo;
}

}  // namespace corvela

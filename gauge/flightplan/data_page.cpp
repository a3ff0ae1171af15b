// The DATA page as both looks share it: its lines, and its line-select keys (airport, VOR and NDB
// lookups and the export). Each look adds its own in pages/<look>/data_page.cpp.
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
constexpr const char* kVersion = "1.0.0";

}  // namespace

void FMC::DrawDataPage() {
  title.Set("DATA");
  SetData(Row::L1, "<AIRPORT");
  SetData(Row::L2, "<VOR");
  SetData(Row::L3, "<NDB");
  SetData(Row::L6, "<EXPORT FPLN");
  SetLabel(Row::R4, "VERSION");
  SetData(Row::R4, kVersion);
}

void FMC::OnDataPageKey(int index) {
  DataPageCommand(static_cast<std::uint32_t>(index));
}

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

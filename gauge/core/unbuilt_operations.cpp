// Operations whose behaviour is not built yet. Each does nothing and claims nothing; it moves
// to its subsystem's file when that subsystem is written.
#include "core/fmc.h"

namespace corvela {

// Ident search and found-key dispatch.
void FMC::DispatchSearchResult(std::uint32_t, const char*) {}
void FMC::OpenRouteEntryDetail(std::int32_t) {}

// Departure and arrival airports and their published runways.
void FMC::FromAirportEntry() {}
void FMC::FromAirportCheck() {}
void FMC::ToAirportEntry() {}
void FMC::ToAirportDetails() {}
bool FMC::IsAircraftNear(Position) {
  return false;
}
void FMC::PublishDepartureRunway(const RunwayEnd&) {}
void FMC::PublishArrivalRunway(const RunwayEnd&) {}
void FMC::ClearPublishedRunways() {}
void FMC::ReadPublishedRunways() {}

// Radios.
void FMC::RefreshRadioIdents() {}
void FMC::ToggleIlsAutoTune() {}
void FMC::UpdateIlsAutoTune() {}

// Flight plan mirror, editing and export.
void FMC::RefreshRouteCache() {}
void FMC::CreateRouteFromAirports() {}
bool FMC::ExportFlightPlan() {
  return false;
}
void FMC::InsertWaypointEntry(std::uint32_t) {}
void FMC::InsertLatLonWaypoint(Position) {}
void FMC::InsertWaypointByIcao(const char*) {}
void FMC::RequestBearingDistancePlace(const char*) {}
void FMC::InsertBearingDistanceWaypoint(const char*, Position) {}
void FMC::StartDirectToEntry() {}
void FMC::DirectToRouteWaypoint(std::uint32_t) {}
void FMC::DataPageCommand(std::uint32_t) {}

// Data pages.
void FMC::DrawDataPage() {}
void FMC::DrawNavaidInfoPage() {}
void FMC::DrawAirportInfoPage() {}
void FMC::DrawAirportRunwaysPage() {}
void FMC::DrawAirportFrequenciesPage() {}
void FMC::OnAirportInfoPageKey(int) {}

}  // namespace corvela

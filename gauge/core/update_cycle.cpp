// The heartbeat of the FMC: once per frame, in a fixed order.
#include <iterator>

#include "core/activities.h"
#include "core/common_pages.h"
#include "core/fmc.h"
#include "host/sim_host.h"
#include "navdata/gps_module_link.h"

namespace corvela {

namespace {

constexpr double kRouteRefreshSeconds = 0.5;

}  // namespace

void FMC::Update() {
  double now = ReadTokenValue(tokens::kElapsedSeconds);
  if (gpsLink) gpsLink->Poll();
  DrawPage();
  RefreshRadioIdents();
  UpdateIlsAutoTune();
  if (lastRefreshTime + kRouteRefreshSeconds < now) {
    RefreshRouteCache();
    lastRefreshTime = now;
  }
  StepActivity();
}

void FMC::StepActivity() {
  struct Step {
    const char* log;  // logged before the step, when not null
    void (FMC::*operation)();
  };
  static const Step kSteps[] = {
      {nullptr, nullptr},
      {"Activity: FROM Airport Entry", &FMC::FromAirportEntry},
      {"Activity: FROM Airport Check", &FMC::FromAirportCheck},
      {"Activity: TO Airport Entry", &FMC::ToAirportEntry},
      {"Activity: TO Airport Details", &FMC::ToAirportDetails},
      {nullptr, &FMC::ResolveNextMatch},
      {nullptr, &FMC::AwaitNavaidAnswer},
      {nullptr, &FMC::AwaitAirportAnswer},
      {nullptr, &FMC::AwaitNavaidAnswer},
      {nullptr, &FMC::AwaitNavaidAnswer},
      {nullptr, &FMC::AwaitNavaidAnswer},
      {nullptr, &FMC::AwaitNavaidAnswer},
      {nullptr, &FMC::AwaitBearingDistancePlace},
  };
  if (activity < 0 || activity >= static_cast<std::int32_t>(std::size(kSteps))) return;
  const Step& step = kSteps[activity];
  if (step.log != nullptr) Log("%s", step.log);
  if (step.operation != nullptr) (this->*step.operation)();
}

// There is no time limit: without an answer the activity waits until another replaces it.
void FMC::AwaitNavaidAnswer() {
  const void* answer = gpsLink ? gpsLink->GetResult() : nullptr;
  if (answer == nullptr) return;
  const auto* navaid = static_cast<const NavaidRecord*>(answer);
  Log("NavInfo received for %s (%X) / Freq = %.3f", navaid->icao.c_str(),
      static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(answer)), navaid->frequency);
  if (completionHandler != nullptr) (this->*completionHandler)(answer);
}

void FMC::AwaitAirportAnswer() {
  const void* answer = gpsLink ? gpsLink->GetResult() : nullptr;
  if (answer != nullptr && completionHandler != nullptr) (this->*completionHandler)(answer);
}

void FMC::AwaitBearingDistancePlace() {
  const void* answer = gpsLink ? gpsLink->GetResult() : nullptr;
  if (answer == nullptr) return;
  const auto* place = static_cast<const NavaidRecord*>(answer);
  InsertBearingDistanceWaypoint(place->icao.c_str(), {place->latitude, place->longitude});
  activity = activities::kNone;
}

// One match per frame; a match whose ident the module does not give is tried again next frame.
void FMC::ResolveNextMatch() {
  if (!gpsLink) return;
  if (matchBeingResolved >= matchCount) {
    activity = activities::kNone;
    return;
  }
  IdentMatch& match = identMatches[matchBeingResolved];
  struct Family {
    const char* icao;
    const char* ident;
    const char* latitude;
    const char* longitude;
    const char* elevation;
    const char* frequency;
    double frequencyDivisor;
  };
  static constexpr Family kVor = {"WaypointVorICAO",
                                  "WaypointVorIdent",
                                  "WaypointVorLatitude",
                                  "WaypointVorLongitude",
                                  "WaypointVorElevation",
                                  "WaypointVorFrequency",
                                  1000000.0};
  static constexpr Family kNdb = {"WaypointNdbICAO",
                                  "WaypointNdbIdent",
                                  "WaypointNdbLatitude",
                                  "WaypointNdbLongitude",
                                  "WaypointNdbElevation",
                                  "WaypointNdbFrequency",
                                  1000.0};
  static constexpr Family kOther = {"FacilityICAO",
                                    "FacilityIdent",
                                    "FacilityLatitude",
                                    "FacilityLongitude",
                                    nullptr,
                                    nullptr,
                                    1.0};
  char kind = match.key.c_str()[0];
  const Family& family = kind == 'V' ? kVor : kind == 'N' ? kNdb : kOther;

  gpsLink->SetString(family.icao, match.key.c_str());
  const char* ident = gpsLink->GetString(family.ident);
  if (ident == nullptr || ident[0] == '\0') return;
  match.latitude = gpsLink->GetNumber(family.latitude);
  match.longitude = gpsLink->GetNumber(family.longitude);
  match.elevation = family.elevation != nullptr ? gpsLink->GetNumber(family.elevation) : 0;
  match.frequency = family.frequency != nullptr
                        ? gpsLink->GetNumber(family.frequency) / family.frequencyDivisor
                        : 0;
  match.distance = DistanceNm(GetAircraftPosition(), {match.latitude, match.longitude});
  Log("%s located at %.2fNM (%.4f / %.4f)", match.key.Length() > 7 ? match.key.c_str() + 7 : "",
      match.distance, match.latitude, match.longitude);

  ++matchBeingResolved;
  if (matchBeingResolved == matchCount) {
    currentPage = common_pages::kMultipleMatches;
    activity = activities::kNone;
  }
}

}  // namespace corvela

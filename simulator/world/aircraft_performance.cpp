#include "world/aircraft_performance.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "world/flight_profile.h"
#include "world/standard_atmosphere.h"

namespace corvela::sim {

namespace {

// Larger than any profile; the reader refuses what is larger still.
constexpr std::streamsize kLargestReadBytes = 128 * 1024;
constexpr double kSpeedLimitKt = 250;

// Slower toward the runway: (distance to touchdown, calibrated airspeed) from far to near.
struct ApproachSpeed {
  double withinNm;
  double casKt;
};
// Later than the built-in figures' 20 and 12 NM: the profile's descent speed is flown as long as
// the FMC predicts it (it does not slow down for the approach); the final at the approach speed.
constexpr std::array kApproachSpeeds = {
    ApproachSpeed{14, 210},
    ApproachSpeed{10, 180},
    ApproachSpeed{6, kApproachSpeedKt},
};

// The profile's phase whose fuel flow a phase of the flight burns; nothing for the phases on the
// ground, which burn the built-in figures.
struct ProfileBurn {
  bool fromProfile;
  corvela::FlightPhase phase;
};
constexpr std::array<ProfileBurn, kFlightPhaseCount> kProfileBurns = {
    ProfileBurn{false, corvela::FlightPhase::kClimb},    // parked
    ProfileBurn{false, corvela::FlightPhase::kClimb},    // lineup
    ProfileBurn{true, corvela::FlightPhase::kClimb},     // takeoff: take-off thrust
    ProfileBurn{true, corvela::FlightPhase::kClimb},     // climb
    ProfileBurn{true, corvela::FlightPhase::kCruise},    // cruise, and any level flight
    ProfileBurn{true, corvela::FlightPhase::kDescent},   // descent
    ProfileBurn{true, corvela::FlightPhase::kDescent},   // approach
    ProfileBurn{false, corvela::FlightPhase::kDescent},  // landing: reversers
    ProfileBurn{false, corvela::FlightPhase::kDescent},  // arrived
    ProfileBurn{false, corvela::FlightPhase::kDescent},  // out of fuel
};

bool IsDescending(FlightPhase phase) {
  return phase == FlightPhase::kDescent || phase == FlightPhase::kApproach;
}

}  // namespace

AircraftPerformance::AircraftPerformance(
    std::shared_ptr<const corvela::PerformanceProfile> profile)
    : profile_(std::move(profile)) {}

AircraftPerformance AircraftPerformance::Load(const std::filesystem::path& file,
                                              std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "missing: " + file.string();
    return {};
  }
  std::string text(static_cast<std::size_t>(kLargestReadBytes) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  std::string reason;
  std::optional<corvela::PerformanceProfile> profile =
      corvela::PerformanceProfile::Parse(text, reason);
  if (!profile) {
    problem = "damaged: " + file.string() + ": " + reason;
    return {};
  }
  problem.clear();
  return AircraftPerformance(
      std::make_shared<const corvela::PerformanceProfile>(std::move(*profile)));
}

std::string_view AircraftPerformance::type() const {
  return profile_ ? std::string_view(profile_->type()) : std::string_view();
}

double AircraftPerformance::ScheduleCasKt(FlightPhase phase, double altitudeFt) const {
  const bool descending = IsDescending(phase);
  if (altitudeFt < kSpeedLimitAltitudeFt) {
    return std::min(kSpeedLimitKt,
                    descending ? profile_->descentCasLowKt() : profile_->climbCasLowKt());
  }
  return descending ? profile_->descentCasHighKt() : profile_->climbCasHighKt();
}

double AircraftPerformance::ScheduleMach(FlightPhase phase) const {
  if (IsDescending(phase)) return profile_->descentMach();
  if (phase == FlightPhase::kCruise) return profile_->cruiseMach();
  return profile_->climbMach();
}

double AircraftPerformance::TargetSpeedKt(FlightPhase phase, double altitudeFt,
                                          double toGoNm) const {
  if (!profile_) return sim::TargetSpeedKt(phase, altitudeFt, toGoNm);
  if (phase == FlightPhase::kLanding || phase == FlightPhase::kArrived) return 0;
  // The calibrated airspeed of the schedule up to the crossover altitude, its Mach above; in
  // level flight below the crossover the climb's speed.
  double cas = ScheduleCasKt(phase, altitudeFt);
  if (IsDescending(phase)) {
    for (const ApproachSpeed& step : kApproachSpeeds) {
      if (toGoNm < step.withinNm) cas = std::min(cas, step.casKt);
    }
  }
  const double tas = TrueAirspeedFromCasKt(cas, altitudeFt);
  if (altitudeFt < kSpeedLimitAltitudeFt) return tas;
  return std::min(tas, TrueAirspeedFromMachKt(ScheduleMach(phase), altitudeFt));
}

double AircraftPerformance::ClimbRateFpm(double altitudeFt) const {
  return profile_ ? profile_->ClimbRateFpm(altitudeFt) : sim::ClimbRateFpm(altitudeFt);
}

double AircraftPerformance::DescentRateFpm(double altitudeFt) const {
  return profile_ ? profile_->DescentRateFpm(altitudeFt) : kBuiltInDescentFpm;
}

double AircraftPerformance::FuelBurnLbPerHour(FlightPhase phase, double weightLb,
                                              double altitudeFt) const {
  const ProfileBurn burn = kProfileBurns[static_cast<std::size_t>(phase)];
  if (!profile_ || !burn.fromProfile) return sim::FuelBurnLbPerHour(phase);
  return profile_->FuelFlowLbPerHour(burn.phase, weightLb, std::max(0.0, altitudeFt));
}

}  // namespace corvela::sim

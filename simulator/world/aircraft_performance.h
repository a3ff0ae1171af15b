// What the stand-in's aircraft can do: its speeds by phase and altitude, its climb and descent
// rates and its fuel flow. From the performance profile of the look's aircraft (the files the
// FMC predicts from, "Corvela_A320.perf" and "Corvela_B738.perf"), so that the FMC predicts and
// the stand-in flies from the same figures but integrates its own flight; without a profile,
// from the built-in figures of world/flight_profile.h.
//
//   AircraftPerformance performance = AircraftPerformance::Load(folder, "Corvela_B738.perf",
//                                                               problem);
//   performance.TargetSpeedKt(FlightPhase::kClimb, 24000, 300);   // 280 kt CAS as true airspeed
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "navdata/performance_profile.h"
#include "world/flight_phase.h"

namespace corvela::sim {

class AircraftPerformance {
 public:
  // The built-in figures.
  AircraftPerformance() = default;
  explicit AircraftPerformance(std::shared_ptr<const corvela::PerformanceProfile> profile);

  // The profile in that file; the built-in figures, with the reason in `problem`, when the file
  // is missing or damaged.
  static AircraftPerformance Load(const std::filesystem::path& file, std::string& problem);

  // The profile's aircraft type ("A320", "B738"); empty for the built-in figures.
  std::string_view type() const;
  bool fromProfile() const { return profile_ != nullptr; }

  // The true airspeed (the ground speed: there is no wind) the autopilot holds in a phase at an
  // altitude, `toGoNm` before touchdown.
  double TargetSpeedKt(FlightPhase phase, double altitudeFt, double toGoNm) const;
  double ClimbRateFpm(double altitudeFt) const;
  // Feet a minute down when the aircraft descends to a selected altitude.
  double DescentRateFpm(double altitudeFt) const;
  // Both engines, pounds an hour.
  double FuelBurnLbPerHour(FlightPhase phase, double weightLb, double altitudeFt) const;

 private:
  double ScheduleCasKt(FlightPhase phase, double altitudeFt) const;
  double ScheduleMach(FlightPhase phase) const;

  std::shared_ptr<const corvela::PerformanceProfile> profile_;
};

}  // namespace corvela::sim

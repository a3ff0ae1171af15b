#include "flightplan/speed_schedule.h"

#include <algorithm>
#include <cmath>

namespace corvela {

namespace {

constexpr double kSeaLevelKelvin = 288.15;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kTropopauseFt = 36089.24;
constexpr double kLapseKelvinPerFt = 0.0019812;
constexpr double kSeaLevelSoundKt = 661.4786;
constexpr double kPressureExponent = 5.255876;
constexpr double kTropopausePressureRatio = 0.2233609;
constexpr double kStratosphereScaleFt = 20805.8;
// Compressible flow of air (ratio of specific heats 1.4).
constexpr double kDynamicExponent = 3.5;
constexpr double kMachFactor = 0.2;

double TemperatureRatio(double altitudeFt) {
  const double kelvin =
      std::max(kTropopauseKelvin, kSeaLevelKelvin - kLapseKelvinPerFt * altitudeFt);
  return kelvin / kSeaLevelKelvin;
}

// x to the power 3.5, the exponent of compressible flow, without pow.
double PowerOfFlow(double x) {
  return x * x * x * std::sqrt(x);
}

// Impact pressure over sea-level static pressure for a CAS.
double ImpactRatioFromCas(double casKt) {
  const double ratio = casKt / kSeaLevelSoundKt;
  return PowerOfFlow(1 + kMachFactor * ratio * ratio) - 1;
}

}  // namespace

double SpeedOfSoundKt(double altitudeFt) {
  return kSeaLevelSoundKt * std::sqrt(TemperatureRatio(altitudeFt));
}

double PressureRatio(double altitudeFt) {
  if (altitudeFt <= kTropopauseFt) {
    return std::pow(TemperatureRatio(altitudeFt), kPressureExponent);
  }
  return kTropopausePressureRatio * std::exp(-(altitudeFt - kTropopauseFt) / kStratosphereScaleFt);
}

double MachFromCas(double casKt, double altitudeFt) {
  const double impact = ImpactRatioFromCas(casKt) / PressureRatio(altitudeFt);
  return std::sqrt((std::pow(impact + 1, 1 / kDynamicExponent) - 1) / kMachFactor);
}

double CasFromMach(double mach, double altitudeFt) {
  const double impact =
      (PowerOfFlow(1 + kMachFactor * mach * mach) - 1) * PressureRatio(altitudeFt);
  return kSeaLevelSoundKt *
         std::sqrt((std::pow(impact + 1, 1 / kDynamicExponent) - 1) / kMachFactor);
}

ScheduledSpeed ScheduleSpeed(const PerformanceProfile& profile, FlightPhase phase,
                             double altitudeFt) {
  const bool low = altitudeFt < kSpeedLimitAltitudeFt;
  double cas = 0;
  double machLimit = 0;
  switch (phase) {
    case FlightPhase::kClimb:
      cas = low ? profile.climbCasLowKt() : profile.climbCasHighKt();
      machLimit = profile.climbMach();
      break;
    case FlightPhase::kCruise:
      cas = low ? profile.climbCasLowKt() : profile.climbCasHighKt();
      machLimit = profile.cruiseMach();
      break;
    case FlightPhase::kDescent:
      cas = low ? profile.descentCasLowKt() : profile.descentCasHighKt();
      machLimit = profile.descentMach();
      break;
  }
  ScheduledSpeed speed;
  speed.mach = MachFromCas(cas, altitudeFt);
  speed.casKt = cas;
  // Cruise flies its Mach unless the climb's CAS is the slower (a low cruise level).
  if (speed.mach >= machLimit) {
    speed.mach = machLimit;
    speed.casKt = CasFromMach(machLimit, altitudeFt);
    speed.isMach = true;
  }
  speed.trueAirspeedKt = speed.mach * SpeedOfSoundKt(altitudeFt);
  return speed;
}

}  // namespace corvela

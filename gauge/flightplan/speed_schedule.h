// The speeds a profile flies by phase and altitude, and the standard atmosphere that turns a
// calibrated airspeed or a Mach number into a true airspeed. No wind and a standard day: the
// ground speed of a prediction is its true airspeed.
#pragma once

#include "navdata/performance_profile.h"

namespace corvela {

// Below it the profiles' first (low) CAS applies: the speed limit's altitude.
inline constexpr double kSpeedLimitAltitudeFt = 10000;

struct ScheduledSpeed {
  double casKt = 0;
  double mach = 0;
  double trueAirspeedKt = 0;
  bool isMach = false;  // the Mach governs: the CAS would exceed it
};

// The standard atmosphere at a pressure altitude: speed of sound and pressure ratio.
double SpeedOfSoundKt(double altitudeFt);
double PressureRatio(double altitudeFt);
double MachFromCas(double casKt, double altitudeFt);
double CasFromMach(double mach, double altitudeFt);

// The speed of the phase at an altitude: the phase's CAS (low below 10,000 ft, high above),
// capped by its Mach. Cruise flies the cruise Mach, capped by the climb's high CAS (a low
// cruise level).
ScheduledSpeed ScheduleSpeed(const PerformanceProfile& profile, FlightPhase phase,
                             double altitudeFt);

}  // namespace corvela

// The airliner's numbers: speeds by altitude, climb rates, the descent path, acceleration and
// fuel burn by phase. A kinematic model reads them; nothing here integrates. The speeds, rates
// and burns are the built-in figures, flown when the look's performance profile cannot be read
// (world/aircraft_performance.h).
#pragma once

#include "navdb/units.h"
#include "world/flight_phase.h"

namespace corvela::sim {

inline constexpr double kBankLimitDeg = 25.0;
inline constexpr double kDescentPathDeg = 3.0;
using navdb::kFeetPerNauticalMile;
using navdb::kMetresPerSecondPerKnot;
inline constexpr double kStandardGravity = 9.80665;  // m/s²

inline constexpr double kRotationSpeedKt = 150;
inline constexpr double kTakeoffAccelerationKtPerS = 4.0;
inline constexpr double kAirAccelerationKtPerS = 1.5;
inline constexpr double kApproachSpeedKt = 140;
inline constexpr double kSpeedLimitAltitudeFt = 10000;  // 250 kt below it
inline constexpr double kMostDescentFpm = 3500;
// Down to a selected altitude without a profile.
inline constexpr double kBuiltInDescentFpm = 2000;
// Threshold to touchdown on the 3° path from 50 ft.
inline constexpr double kTouchdownPastThresholdNm = 0.16;
// The final approach starts this far before the threshold.
inline constexpr double kFinalApproachNm = 8.0;
// Without a flight plan cruising altitude.
inline constexpr double kDefaultCruiseFt = 33000;

// The ground speed the autopilot holds in a phase at an altitude, `toGoNm` before touchdown.
double TargetSpeedKt(FlightPhase phase, double altitudeFt, double toGoNm);
// Climb rate at an altitude.
double ClimbRateFpm(double altitudeFt);
// Height above the touchdown point of the 3° path `toGoNm` before it.
double PathHeightFt(double toGoNm);
// Turn radius at 25° of bank at a ground speed.
double TurnRadiusNm(double groundSpeedKt);
// Turn rate at 25° of bank at a ground speed, degrees per second.
double TurnRateDegPerS(double groundSpeedKt);
// Both engines, pounds an hour.
double FuelBurnLbPerHour(FlightPhase phase);

}  // namespace corvela::sim

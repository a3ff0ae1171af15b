// Speeds through the standard atmosphere (ISA, no wind, no temperature deviation): the airspeed
// an airliner flies by (calibrated airspeed, Mach) turned into the true airspeed it covers
// ground at.
//
//   TrueAirspeedFromCasKt(250, 0) == 250
//   TrueAirspeedFromMachKt(0.78, 35000) ≈ 450
#pragma once

namespace corvela::sim {

double TrueAirspeedFromCasKt(double casKt, double altitudeFt);
double TrueAirspeedFromMachKt(double mach, double altitudeFt);

}  // namespace corvela::sim

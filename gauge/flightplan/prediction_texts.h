// The predictions as the pages of both looks write them: times, altitudes, speeds and fuel, and
// the constraint a route waypoint carries.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"
#include "flightplan/predictions.h"

namespace corvela {

class FMC;
struct RouteAnnotation;

// UTC as "HHMM", the minutes rounded to the nearest.
FixedText<8> UtcText(double utcSeconds);
// Feet to the nearest 10 up to the transition altitude, a flight level ("FL350") above it.
FixedText<8> AltitudeText(double altitudeFt, std::int32_t transitionAltitudeFt);
// The predicted speed: a Mach as ".78" (Airbus) or ".780" (Boeing, machDigits 3), a CAS as "250".
FixedText<8> SpeedText(bool isMach, double mach, double casKt, int machDigits);
// The speed of a waypoint's prediction, or of a top of climb or descent.
template <typename Predicted>
FixedText<8> SpeedText(const Predicted& predicted, int machDigits) {
  return SpeedText(predicted.speedIsMach, predicted.mach, predicted.casKt, machDigits);
}
// Thousands of pounds with one decimal, "12.3"; negative fuel reads 0.0.
FixedText<8> FuelText(double fuelLb);

// The constraint of a route cache waypoint (altitude or speed), or null.
const RouteAnnotation* ConstraintOf(FMC& fmc, std::uint32_t index);
bool HasAltitudeConstraint(const RouteAnnotation* note);
// Whether a predicted altitude meets the altitude constraint (within 100 ft).
bool MeetsAltitudeConstraint(const RouteAnnotation& note, double altitudeFt);

}  // namespace corvela

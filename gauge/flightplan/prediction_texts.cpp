#include "flightplan/prediction_texts.h"

#include <cmath>

#include "core/fmc.h"
#include "flightplan/route_annotations.h"

namespace corvela {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * 60;
constexpr double kFeetPerFlightLevel = 100;
constexpr double kAltitudeRoundingFt = 10;
constexpr double kPoundsPerThousand = 1000;
constexpr double kConstraintToleranceFt = 100;

}  // namespace

FixedText<8> UtcText(double utcSeconds) {
  FixedText<8> text;
  if (!std::isfinite(utcSeconds)) return text;
  int minutes = static_cast<int>(std::lround(utcSeconds / kSecondsPerMinute)) % kMinutesPerDay;
  if (minutes < 0) minutes += kMinutesPerDay;
  text.Format("%02d%02d", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
  return text;
}

FixedText<8> AltitudeText(double altitudeFt, std::int32_t transitionAltitudeFt) {
  FixedText<8> text;
  if (!std::isfinite(altitudeFt)) return text;
  if (altitudeFt > transitionAltitudeFt) {
    text.Format("FL%03ld", std::lround(altitudeFt / kFeetPerFlightLevel));
  } else {
    text.Format("%ld", std::lround(altitudeFt / kAltitudeRoundingFt) * 10);
  }
  return text;
}

FixedText<8> SpeedText(bool isMach, double mach, double casKt, int machDigits) {
  FixedText<8> text;
  if (isMach) {
    FixedText<8> digits;
    digits.Format("%.*f", machDigits, mach);
    text.Set(digits.view().substr(1));  // ".78": no leading zero
  } else {
    text.Format("%ld", std::lround(casKt));
  }
  return text;
}

FixedText<8> FuelText(double fuelLb) {
  FixedText<8> text;
  text.Format("%.1f", std::isfinite(fuelLb) && fuelLb > 0 ? fuelLb / kPoundsPerThousand : 0.0);
  return text;
}

const RouteAnnotation* ConstraintOf(FMC& fmc, std::uint32_t index) {
  if (!fmc.routeAnnotations || index >= fmc.waypointCount) return nullptr;
  const RouteAnnotation* note = fmc.routeAnnotations->Find(fmc.waypoints[index]);
  if (note == nullptr) return nullptr;
  const bool constrains = note->altitudeKind != routes::Constraint::kNone ||
                          note->speedKind != routes::Constraint::kNone;
  return constrains ? note : nullptr;
}

bool HasAltitudeConstraint(const RouteAnnotation* note) {
  return note != nullptr && note->altitudeKind != routes::Constraint::kNone;
}

bool MeetsAltitudeConstraint(const RouteAnnotation& note, double altitudeFt) {
  const double low = altitudeFt + kConstraintToleranceFt;
  const double high = altitudeFt - kConstraintToleranceFt;
  switch (note.altitudeKind) {
    case routes::Constraint::kAt:
      return low >= note.altitude1Ft && high <= note.altitude1Ft;
    case routes::Constraint::kAtOrAbove:
      return low >= note.altitude1Ft;
    case routes::Constraint::kAtOrBelow:
      return high <= note.altitude1Ft;
    case routes::Constraint::kBetween:
      return low >= note.altitude1Ft && high <= note.altitude2Ft;
    case routes::Constraint::kNone:
      return true;
  }
  return true;
}

}  // namespace corvela

// The little geometry the FMC does itself: the aircraft's position, great-circle distance and
// projection, the simulator's packed position, and latitude and longitude as text.
#include <cmath>
#include <cstdlib>

#include "base/units.h"
#include "core/fmc.h"
#include "sim/sim_host.h"

namespace corvela {

namespace {

// Each text operation owns its buffer for the life of the module; the next call of the same
// operation overwrites it.
FixedText<32> gLatitudeFileText;
FixedText<32> gLongitudeFileText;
FixedText<32> gLatitudeText;
FixedText<32> gLongitudeText;

struct Sexagesimal {
  int degrees;
  int minutes;
  double seconds;
};

Sexagesimal Split(double value) {
  double magnitude = std::fabs(value);
  double fraction = std::fabs(value - std::trunc(value));
  int minutes = static_cast<int>(fraction * 60);
  return {static_cast<int>(magnitude), minutes, (fraction * 60 - minutes) * 60};
}

// Zero counts as south and west.
char Hemisphere(double value, char positive, char negative) {
  return value > 0 ? positive : negative;
}

const char* FileText(FixedText<32>& buffer, double value, char letter, const char* logFormat) {
  Sexagesimal parts = Split(value);
  buffer.Format("%c%d\xC2\xB0 %02d' %05.2f\"", letter, parts.degrees, parts.minutes, parts.seconds);
  FMC::Log(logFormat, value, buffer.c_str());
  return buffer.c_str();
}

const char* ScreenText(FixedText<32>& buffer, double value, char letter) {
  Sexagesimal parts = Split(value);
  buffer.Format("%c%d\xB0%02d'%.2f", letter, parts.degrees, parts.minutes, parts.seconds);
  return buffer.c_str();
}

// Clears the low 16 bits of a packed fixed-point number.
double Packed(std::int64_t value) {
  return static_cast<double>(value & ~static_cast<std::int64_t>(0xFFFF));
}

constexpr double kTwoToMinus32 = 1.0 / 4294967296.0;

}  // namespace

Position FMC::GetAircraftPosition() {
  return {ReadTokenValue(tokens::kAircraftLatitude) * 360 / units::kMetresPerLatitudeTurn,
          ReadTokenValue(tokens::kAircraftLongitude) * 360 / units::kLongitudeUnitsPerTurn};
}

float FMC::DistanceNm(Position a, Position b) {
  if (a.latitude == b.latitude && a.longitude == b.longitude) return 0;
  double lat1 = a.latitude * units::kRadiansPerDegree;
  double lat2 = b.latitude * units::kRadiansPerDegree;
  double deltaLon = (b.longitude - a.longitude) * units::kRadiansPerDegree;
  double centralAngle = std::acos(std::sin(lat1) * std::sin(lat2) +
                                  std::cos(lat1) * std::cos(lat2) * std::cos(deltaLon));
  return static_cast<float>(centralAngle * units::kNauticalMilesPerDegree *
                            units::kDegreesPerRadian);
}

Position FMC::ProjectPosition(Position start, double distanceNm, double angle) {
  double lat1 = start.latitude * units::kRadiansPerDegree;
  double lon1 = start.longitude * units::kRadiansPerDegree;
  double delta = distanceNm * units::kRadiansPerDegree / units::kNauticalMilesPerDegree;
  double lat2 = std::asin(std::sin(lat1) * std::cos(delta) +
                          std::cos(lat1) * std::sin(delta) * std::cos(angle));
  double lon2 =
      std::fmod(lon1 - std::asin(std::sin(angle) * std::sin(delta) / std::cos(lat2)) + units::kPi,
                units::kTwoPi) -
      units::kPi;
  return {lat2 * units::kDegreesPerRadian, lon2 * units::kDegreesPerRadian};
}

void FMC::ConvertPackedPosition(const std::int64_t packed[3], double* latitude, double* longitude,
                                double* altitudeFeet) {
  *latitude = Packed(packed[0]) * kTwoToMinus32 * 360 / units::kMetresPerLatitudeTurn;
  *longitude = Packed(packed[1]) * 360 / units::kPackedLongitudeUnitsPerTurn;
  *altitudeFeet = Packed(packed[2]) * kTwoToMinus32 * units::kFeetPerMetre;
}

const char* FMC::LatitudeFileText(double degrees) {
  return FileText(gLatitudeFileText, degrees, Hemisphere(degrees, 'N', 'S'),
                  "Latitude Value %f converted to %s");
}

const char* FMC::LongitudeFileText(double degrees) {
  return FileText(gLongitudeFileText, degrees, Hemisphere(degrees, 'E', 'W'),
                  "Longitude Value %f converted to %s");
}

const char* FMC::LatitudeText(double degrees) {
  return ScreenText(gLatitudeText, degrees, Hemisphere(degrees, 'N', 'S'));
}

const char* FMC::LongitudeText(double degrees) {
  return ScreenText(gLongitudeText, degrees, Hemisphere(degrees, 'E', 'W'));
}

}  // namespace corvela

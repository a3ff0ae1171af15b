#include "world/standard_atmosphere.h"

#include <algorithm>
#include <cmath>

namespace corvela::sim {

namespace {

constexpr double kSeaLevelKelvin = 288.15;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kLapseKelvinPerFoot = 0.0019812;
constexpr double kTropopauseFt = 36089.24;
// The pressure ratio's exponent below the tropopause (g / (L R)), and its scale height above.
constexpr double kPressureExponent = 5.25588;
constexpr double kTropopausePressureRatio = 0.223361;
constexpr double kScaleHeightFt = 20805.8;
constexpr double kSeaLevelSoundKt = 661.4786;
constexpr double kGammaTerm = 0.2;  // (gamma - 1) / 2 for air

double TemperatureRatio(double altitudeFt) {
  const double kelvin =
      std::max(kTropopauseKelvin, kSeaLevelKelvin - kLapseKelvinPerFoot * altitudeFt);
  return kelvin / kSeaLevelKelvin;
}

double PressureRatio(double altitudeFt) {
  if (altitudeFt <= kTropopauseFt) return std::pow(TemperatureRatio(altitudeFt), kPressureExponent);
  return kTropopausePressureRatio * std::exp(-(altitudeFt - kTropopauseFt) / kScaleHeightFt);
}

double SoundSpeedKt(double altitudeFt) {
  return kSeaLevelSoundKt * std::sqrt(TemperatureRatio(altitudeFt));
}

}  // namespace

double TrueAirspeedFromMachKt(double mach, double altitudeFt) {
  return mach * SoundSpeedKt(std::max(0.0, altitudeFt));
}

double TrueAirspeedFromCasKt(double casKt, double altitudeFt) {
  const double altitude = std::max(0.0, altitudeFt);
  // The impact pressure the calibrated airspeed stands for at sea level, then the Mach number
  // that gives the same impact pressure at this altitude's static pressure.
  const double ratio = casKt / kSeaLevelSoundKt;
  const double impactOverSeaLevel = std::pow(1 + kGammaTerm * ratio * ratio, 3.5) - 1;
  const double impactOverStatic = impactOverSeaLevel / PressureRatio(altitude);
  const double mach = std::sqrt((std::pow(impactOverStatic + 1, 1 / 3.5) - 1) / kGammaTerm);
  return TrueAirspeedFromMachKt(mach, altitude);
}

}  // namespace corvela::sim

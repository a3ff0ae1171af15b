#include "geomag/magnetic_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvela::geomag {

namespace {

constexpr double kReferenceRadiusKm = 6371.2;
constexpr double kWgs84SemiMajorAxisKm = 6378.137;
constexpr double kWgs84Flattening = 1.0 / 298.257223563;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Keeps the east component finite at the geographic poles.
constexpr double kMinCosLatitude = 1e-12;

constexpr int N = MagneticModel::kMaxDegree;
using Legendre = std::array<std::array<double, N + 1>, N + 1>;

struct Spherical {
  double radiusKm;
  double latitudeRad;
};

Spherical GeocentricOf(double geodeticLatRad, double heightKm) {
  const double e2 = kWgs84Flattening * (2.0 - kWgs84Flattening);
  const double sinLat = std::sin(geodeticLatRad);
  const double primeVerticalKm = kWgs84SemiMajorAxisKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
  const double p = (primeVerticalKm + heightKm) * std::cos(geodeticLatRad);
  const double z = (primeVerticalKm * (1.0 - e2) + heightKm) * sinLat;
  const double r = std::hypot(p, z);
  return {r, std::asin(z / r)};
}

// sqrt((2 - δm0) (n - m)! / (n + m)!): turns the plain associated Legendre functions into the
// Schmidt semi-normalised ones of the model.
Legendre SchmidtFactors() {
  Legendre factors{};
  for (int n = 0; n <= N; ++n) {
    for (int m = 0; m <= n; ++m) {
      double ratio = 1.0;
      for (int k = n - m + 1; k <= n + m; ++k) ratio /= k;
      factors[n][m] = std::sqrt((m == 0 ? 1.0 : 2.0) * ratio);
    }
  }
  return factors;
}

// Schmidt semi-normalised associated Legendre functions of sin(latitude) and their derivatives
// with respect to latitude, from the plain recurrences.
void LegendreOf(double latRad, Legendre& p, Legendre& dp) {
  static const Legendre kSchmidt = SchmidtFactors();
  const double x = std::sin(latRad);
  const double c = std::max(std::cos(latRad), kMinCosLatitude);
  Legendre raw{};
  raw[0][0] = 1.0;
  for (int m = 1; m <= N; ++m) raw[m][m] = (2.0 * m - 1.0) * c * raw[m - 1][m - 1];
  for (int m = 0; m < N; ++m) raw[m + 1][m] = (2.0 * m + 1.0) * x * raw[m][m];
  for (int m = 0; m <= N; ++m) {
    for (int n = m + 2; n <= N; ++n) {
      raw[n][m] = ((2.0 * n - 1.0) * x * raw[n - 1][m] - (n + m - 1.0) * raw[n - 2][m]) / (n - m);
    }
  }
  for (int n = 0; n <= N; ++n) {
    for (int m = 0; m <= n; ++m) {
      const double below = n > m ? raw[n - 1][m] : 0.0;
      // d/dlat = cos(lat) d/dx, and (x^2 - 1) dP/dx = n x P(n) - (n + m) P(n - 1).
      const double dRaw = -(n * x * raw[n][m] - (n + m) * below) / c;
      p[n][m] = kSchmidt[n][m] * raw[n][m];
      dp[n][m] = kSchmidt[n][m] * dRaw;
    }
  }
}

}  // namespace

MagneticModel::MagneticModel(double epochYear, const char* name, std::span<const Coefficient> rows)
    : epochYear_(epochYear) {
  for (std::size_t i = 0; i < kMaxNameLength && name != nullptr && name[i] != '\0'; ++i) {
    name_[i] = name[i];
  }
  for (const Coefficient& row : rows) {
    if (row.n < 1 || row.n > kMaxDegree || row.m < 0 || row.m > row.n) continue;
    g_[row.n][row.m] = row.g;
    h_[row.n][row.m] = row.h;
    gPerYear_[row.n][row.m] = row.gPerYear;
    hPerYear_[row.n][row.m] = row.hPerYear;
  }
}

MagneticField MagneticModel::FieldAt(double latitudeDeg, double longitudeDeg, double heightKm,
                                     double decimalYear) const {
  const double geodeticLat = latitudeDeg * kRadiansPerDegree;
  const double lon = longitudeDeg * kRadiansPerDegree;
  const Spherical s = GeocentricOf(geodeticLat, heightKm);
  Legendre p{}, dp{};
  LegendreOf(s.latitudeRad, p, dp);

  std::array<double, kMaxDegree + 1> cosMl{}, sinMl{};
  for (int m = 0; m <= kMaxDegree; ++m) {
    cosMl[m] = std::cos(m * lon);
    sinMl[m] = std::sin(m * lon);
  }
  const double years = decimalYear - epochYear_;
  double north = 0.0, east = 0.0, down = 0.0;
  double radiusRatioPower = (kReferenceRadiusKm / s.radiusKm) * (kReferenceRadiusKm / s.radiusKm);
  for (int n = 1; n <= kMaxDegree; ++n) {
    radiusRatioPower *= kReferenceRadiusKm / s.radiusKm;  // (a/r)^(n+2)
    for (int m = 0; m <= n; ++m) {
      const double g = g_[n][m] + years * gPerYear_[n][m];
      const double h = h_[n][m] + years * hPerYear_[n][m];
      const double inPhase = g * cosMl[m] + h * sinMl[m];
      north -= radiusRatioPower * inPhase * dp[n][m];
      east += radiusRatioPower * m * (g * sinMl[m] - h * cosMl[m]) * p[n][m];
      down -= (n + 1) * radiusRatioPower * inPhase * p[n][m];
    }
  }
  east /= std::max(std::cos(s.latitudeRad), kMinCosLatitude);

  // From the geocentric to the geodetic frame.
  const double tilt = s.latitudeRad - geodeticLat;
  MagneticField field;
  field.northNt = north * std::cos(tilt) - down * std::sin(tilt);
  field.eastNt = east;
  field.downNt = north * std::sin(tilt) + down * std::cos(tilt);
  field.horizontalNt = std::hypot(field.northNt, field.eastNt);
  field.totalNt = std::hypot(field.horizontalNt, field.downNt);
  field.declinationDeg = std::atan2(field.eastNt, field.northNt) * kDegreesPerRadian;
  field.inclinationDeg = std::atan2(field.downNt, field.horizontalNt) * kDegreesPerRadian;
  return field;
}

double MagneticModel::DeclinationDeg(double latitudeDeg, double longitudeDeg, double heightKm,
                                     double decimalYear) const {
  const DeclinationMemo::Arguments arguments{latitudeDeg, longitudeDeg, heightKm, decimalYear};
  if (std::optional<double> known = declinations_.Find(arguments)) return *known;
  const double declination =
      FieldAt(latitudeDeg, longitudeDeg, heightKm, decimalYear).declinationDeg;
  declinations_.Keep(arguments, declination);
  return declination;
}

}  // namespace corvela::geomag

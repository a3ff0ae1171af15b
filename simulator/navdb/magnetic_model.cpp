#include "magnetic_model.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "geodesy.h"
#include "navdata_error.h"

namespace corvela::navdb {

namespace {

constexpr double kReferenceRadiusKm = 6371.2;
constexpr double kWgs84SemiMajorAxisKm = 6378.137;
constexpr double kWgs84Flattening = 1.0 / 298.257223563;
// Keeps the east component finite at the geographic poles.
constexpr double kMinCosLatitude = 1e-12;

constexpr int N = MagneticModel::kMaxDegree;
using Legendre = std::array<std::array<double, N + 1>, N + 1>;

struct Spherical {
  double radiusKm;
  double latitudeRad;
};

Spherical geocentricOf(double geodeticLatRad, double heightKm) {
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
Legendre schmidtFactors() {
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
void legendreOf(double latRad, Legendre& p, Legendre& dp) {
  static const Legendre kSchmidt = schmidtFactors();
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

[[noreturn]] void failAt(const std::filesystem::path& file, std::size_t line,
                         const std::string& problem) {
  throw NavDataError(file, line, problem);
}

bool isTerminator(const std::string& line) {
  return line.rfind("9999", 0) == 0;
}

}  // namespace

MagneticModel MagneticModel::load(const std::filesystem::path& cofFile) {
  std::ifstream in(cofFile);
  if (!in) failAt(cofFile, 0, "cannot open the file");
  MagneticModel model;
  std::string line;
  std::size_t lineNumber = 1;
  if (!std::getline(in, line)) failAt(cofFile, 1, "empty coefficient file");
  std::istringstream header(line);
  if (!(header >> model.epochYear_ >> model.name_)) failAt(cofFile, 1, "expected epoch and name");
  int rows = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (isTerminator(line)) break;
    std::istringstream fields(line);
    int n = 0, m = 0;
    double g = 0, h = 0, gDot = 0, hDot = 0;
    if (!(fields >> n >> m >> g >> h >> gDot >> hDot)) {
      failAt(cofFile, lineNumber, "expected n m g h gdot hdot");
    }
    if (n < 1 || n > kMaxDegree || m < 0 || m > n)
      failAt(cofFile, lineNumber, "n or m out of range");
    model.g_[n][m] = g;
    model.h_[n][m] = h;
    model.gPerYear_[n][m] = gDot;
    model.hPerYear_[n][m] = hDot;
    ++rows;
  }
  constexpr int kExpectedRows = kMaxDegree * (kMaxDegree + 3) / 2;
  if (rows != kExpectedRows) {
    failAt(cofFile, lineNumber, "expected " + std::to_string(kExpectedRows) + " coefficient rows");
  }
  return model;
}

MagneticField MagneticModel::fieldAt(const Position& position, double heightKm,
                                     double decimalYear) const {
  const double geodeticLat = position.latitudeDeg * kRadiansPerDegree;
  const double lon = position.longitudeDeg * kRadiansPerDegree;
  const Spherical s = geocentricOf(geodeticLat, heightKm);
  Legendre p{}, dp{};
  legendreOf(s.latitudeRad, p, dp);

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

double MagneticModel::declinationDeg(const Position& position, double heightKm,
                                     double decimalYear) const {
  return fieldAt(position, heightKm, decimalYear).declinationDeg;
}

double decimalYear(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto day = floor<days>(when);
  const year_month_day date{day};
  const sys_days yearStart{date.year() / January / 1};
  const sys_days nextYearStart{(date.year() + years{1}) / January / 1};
  const duration<double, std::ratio<86400>> intoYear = when - yearStart;
  const double yearLength = (nextYearStart - yearStart).count();
  return static_cast<int>(date.year()) + intoYear.count() / yearLength;
}

}  // namespace corvela::navdb

// The World Magnetic Model: Gauss coefficients from a NOAA .COF file, evaluated by spherical
// harmonic synthesis at a geodetic (WGS-84) position, height and date.
//
//   auto model = MagneticModel::load("data/navdata/WMM.COF");
//   double variation = model.declinationDeg({47.45, -122.31}, 0.0, 2026.5);  // east positive
//   double magnetic = normalizedDeg(trueHeading - variation);
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "records.h"

namespace corvela::navdb {

// Field components in nanotesla (X north, Y east, Z down) and angles in degrees.
struct MagneticField {
  double northNt = 0.0;
  double eastNt = 0.0;
  double downNt = 0.0;
  double horizontalNt = 0.0;
  double totalNt = 0.0;
  double declinationDeg = 0.0;  // east positive: the magnetic variation
  double inclinationDeg = 0.0;  // down positive
};

class MagneticModel {
 public:
  static constexpr int kMaxDegree = 12;

  // Throws NavDataError naming the file and line when the file is missing or malformed.
  static MagneticModel load(const std::filesystem::path& cofFile);

  // Outside the model's five-year span the secular variation is extrapolated.
  MagneticField fieldAt(const Position& position, double heightKm, double decimalYear) const;
  double declinationDeg(const Position& position, double heightKm, double decimalYear) const;

  double epochYear() const { return epochYear_; }
  const std::string& name() const { return name_; }

 private:
  using Table = std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1>;
  double epochYear_ = 0.0;
  std::string name_;
  Table g_{}, h_{}, gPerYear_{}, hPerYear_{};  // [n][m]
};

// The date as a decimal year (2026.5 is about the first of July 2026), in UTC.
double decimalYear(std::chrono::system_clock::time_point when);

}  // namespace corvela::navdb

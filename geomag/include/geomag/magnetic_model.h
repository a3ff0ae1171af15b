// The World Magnetic Model: Gauss coefficients evaluated by spherical harmonic synthesis at a
// geodetic (WGS-84) position, height and date. The built-in model carries the coefficients of
// data/navdata/WMM.COF; the navigation database of corvela-sim can build one from a file.
//
//   const auto& model = geomag::MagneticModel::Builtin();
//   double variation = model.DeclinationDeg(47.45, -122.31, 0.0, 2026.5);  // east positive
//   double magnetic = trueHeading - variation;
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "geomag/declination_memo.h"

namespace corvela::geomag {

// One row of a .COF file: degree n, order m, the coefficients in nT and their change per year.
struct Coefficient {
  int n;
  int m;
  double g;
  double h;
  double gPerYear;
  double hPerYear;
};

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
  static constexpr int kCoefficientRows = kMaxDegree * (kMaxDegree + 3) / 2;

  // Rows with n or m out of range are ignored; the caller checks them first.
  MagneticModel(double epochYear, const char* name, std::span<const Coefficient> rows);

  // The World Magnetic Model compiled into the program.
  static const MagneticModel& Builtin();

  // Outside the model's five-year span the secular variation is extrapolated.
  MagneticField FieldAt(double latitudeDeg, double longitudeDeg, double heightKm,
                        double decimalYear) const;
  // The declination of FieldAt; of arguments asked for lately, remembered rather than computed.
  double DeclinationDeg(double latitudeDeg, double longitudeDeg, double heightKm,
                        double decimalYear) const;

  double EpochYear() const { return epochYear_; }
  const char* Name() const { return name_.data(); }

 private:
  using Table = std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1>;
  static constexpr std::size_t kMaxNameLength = 31;
  double epochYear_ = 0.0;
  std::array<char, kMaxNameLength + 1> name_{};  // cut to its room
  Table g_{}, h_{}, gPerYear_{}, hPerYear_{};    // [n][m]
  mutable DeclinationMemo declinations_;
};

// A date as a decimal year (2026.5 is about the first of July 2026): the year, the day of the
// year counted from 1, and the seconds into that day (UTC).
double DecimalYear(int year, int dayOfYear, double secondsOfDay);

}  // namespace corvela::geomag

#include "geomag/magnetic_model.h"

namespace corvela::geomag {

namespace {

constexpr double kSecondsPerDay = 86400.0;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

double DecimalYear(int year, int dayOfYear, double secondsOfDay) {
  const double daysInYear = IsLeapYear(year) ? 366.0 : 365.0;
  return year + ((dayOfYear - 1) + secondsOfDay / kSecondsPerDay) / daysInYear;
}

}  // namespace corvela::geomag

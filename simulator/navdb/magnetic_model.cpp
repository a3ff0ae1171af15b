#include "navdb/magnetic_model.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "navdb/navdata_error.h"

namespace corvela::navdb {

namespace {

[[noreturn]] void FailAt(const std::filesystem::path& file, std::size_t line,
                         const std::string& problem) {
  throw NavDataError(file, line, problem);
}

bool IsTerminator(const std::string& line) {
  return line.rfind("9999", 0) == 0;
}

}  // namespace

MagneticModel MagneticModel::Load(const std::filesystem::path& cofFile) {
  std::ifstream in(cofFile);
  if (!in) FailAt(cofFile, 0, "cannot open the file");
  std::string line;
  std::size_t lineNumber = 1;
  if (!std::getline(in, line)) FailAt(cofFile, 1, "empty coefficient file");
  std::istringstream header(line);
  double EpochYear = 0;
  std::string name;
  if (!(header >> EpochYear >> name)) FailAt(cofFile, 1, "expected epoch and name");
  std::vector<geomag::Coefficient> rows;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (IsTerminator(line)) break;
    std::istringstream fields(line);
    geomag::Coefficient row{};
    if (!(fields >> row.n >> row.m >> row.g >> row.h >> row.gPerYear >> row.hPerYear)) {
      FailAt(cofFile, lineNumber, "expected n m g h gdot hdot");
    }
    if (row.n < 1 || row.n > kMaxDegree || row.m < 0 || row.m > row.n)
      FailAt(cofFile, lineNumber, "n or m out of range");
    rows.push_back(row);
  }
  constexpr int kExpectedRows = geomag::MagneticModel::kCoefficientRows;
  if (static_cast<int>(rows.size()) != kExpectedRows) {
    FailAt(cofFile, lineNumber, "expected " + std::to_string(kExpectedRows) + " coefficient rows");
  }
  return MagneticModel(geomag::MagneticModel(EpochYear, name.c_str(), rows), name);
}

MagneticField MagneticModel::FieldAt(const Position& position, double heightKm,
                                     double decimalYear) const {
  return model_.FieldAt(position.latitudeDeg, position.longitudeDeg, heightKm, decimalYear);
}

double MagneticModel::DeclinationDeg(const Position& position, double heightKm,
                                     double decimalYear) const {
  return model_.DeclinationDeg(position.latitudeDeg, position.longitudeDeg, heightKm, decimalYear);
}

double DecimalYear(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto day = floor<days>(when);
  const year_month_day date{day};
  const sys_days yearStart{date.year() / January / 1};
  const duration<double> intoDay = when - day;
  return geomag::DecimalYear(static_cast<int>(date.year()), (day - yearStart).count() + 1,
                             intoDay.count());
}

}  // namespace corvela::navdb

#include "navdata/performance_profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/entry_numbers.h"

namespace corvela {

namespace {

// A profile is a few hundred lines; anything much larger is no profile.
constexpr std::size_t kLargestFileBytes = 64 * 1024;
constexpr std::size_t kLargestTableRows = 512;
constexpr std::size_t kMostFieldsPerLine = 8;

struct Limits {
  double lowest;
  double highest;
};

constexpr Limits kSpeedKt{60, 400};
constexpr Limits kMach{0.3, 0.95};
constexpr Limits kAltitudeFt{0, 60000};
constexpr Limits kRateFpm{100, 8000};
constexpr Limits kWeightLb{20000, 1000000};
constexpr Limits kFuelFlowLbPerHour{100, 50000};
constexpr Limits kFlaps{0, 45};

constexpr const char* kPhaseNames[] = {"climb", "cruise", "descent"};

std::string_view Trimmed(std::string_view text) {
  const char* blanks = " \t\r";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::size_t SplitFields(std::string_view line, std::string_view (&fields)[kMostFieldsPerLine + 1]) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (position < line.size() && count <= kMostFieldsPerLine) {
    std::size_t start = line.find_first_not_of(" \t", position);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    fields[count++] = line.substr(start, end - start);
    position = end;
  }
  return count;
}

// Linear between the points, held at the ends; xs rising and as many as ys.
double Interpolate(double x, const double* xs, const double* ys, std::size_t count) {
  if (x <= xs[0]) return ys[0];
  if (x >= xs[count - 1]) return ys[count - 1];
  std::size_t upper = 1;
  while (xs[upper] < x) ++upper;
  double share = (x - xs[upper - 1]) / (xs[upper] - xs[upper - 1]);
  return ys[upper - 1] + share * (ys[upper] - ys[upper - 1]);
}

double RateAt(const std::vector<PerformanceProfile::RatePoint>& points, double altitudeFt) {
  if (altitudeFt <= points.front().altitudeFt) return points.front().rateFpm;
  if (altitudeFt >= points.back().altitudeFt) return points.back().rateFpm;
  auto upper = std::find_if(points.begin(), points.end(), [altitudeFt](const auto& point) {
    return point.altitudeFt >= altitudeFt;
  });
  auto lower = std::prev(upper);
  double share = (altitudeFt - lower->altitudeFt) / (upper->altitudeFt - lower->altitudeFt);
  return lower->rateFpm + share * (upper->rateFpm - lower->rateFpm);
}

std::int32_t RoundedKnots(double knots) {
  return static_cast<std::int32_t>(std::lround(knots));
}

}  // namespace

// Reads a profile line by line; the first fault ends the reading with its line and reason.
class PerformanceProfileReader {
 public:
  std::optional<PerformanceProfile> Read(std::string_view text, std::string& problem) {
    if (text.size() > kLargestFileBytes) return Refuse(problem, "larger than a profile can be");
    if (text.find('\0') != std::string_view::npos) return Refuse(problem, "not a text file");
    while (!text.empty()) {
      ++line_;
      std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      if (!ReadLine(Trimmed(line.substr(0, line.find('#'))))) return Refuse(problem, fault_);
    }
    line_ = 0;
    if (!Complete()) return Refuse(problem, fault_);
    return std::move(profile_);
  }

 private:
  struct ScalarKey {
    const char* name;
    double PerformanceProfile::*fields[2];
    std::size_t count;
    Limits limits;
  };

  static constexpr ScalarKey kScalarKeys[] = {
      {"ceiling_ft", {&PerformanceProfile::ceilingFt_}, 1, kAltitudeFt},
      {"climb_cas_kt",
       {&PerformanceProfile::climbCasLowKt_, &PerformanceProfile::climbCasHighKt_},
       2,
       kSpeedKt},
      {"climb_mach", {&PerformanceProfile::climbMach_}, 1, kMach},
      {"cruise_mach", {&PerformanceProfile::cruiseMach_}, 1, kMach},
      {"descent_mach", {&PerformanceProfile::descentMach_}, 1, kMach},
      {"descent_cas_kt",
       {&PerformanceProfile::descentCasLowKt_, &PerformanceProfile::descentCasHighKt_},
       2,
       kSpeedKt},
  };
  static constexpr std::size_t kScalarCount = std::size(kScalarKeys);

  struct FuelPoint {
    double weightLb, altitudeFt, flow;
  };

  std::optional<PerformanceProfile> Refuse(std::string& problem, std::string_view reason) {
    problem = line_ > 0 ? "line " + std::to_string(line_) + ": " : std::string();
    problem += reason;
    return std::nullopt;
  }

  bool Fail(std::string reason) {
    fault_ = std::move(reason);
    return false;
  }

  // Each number of the line from field `first` on, within its limits.
  bool Numbers(const std::string_view* fields, std::size_t count, const Limits* limits,
               double* values) {
    for (std::size_t i = 0; i < count; ++i) {
      std::optional<double> value = ReadPlainDecimal(fields[i]);
      if (!value) return Fail("\"" + std::string(fields[i]) + "\" is not a plain number");
      if (*value < limits[i].lowest || *value > limits[i].highest) {
        return Fail(std::string(fields[i]) + " is out of range");
      }
      values[i] = *value;
    }
    return true;
  }

  bool Arity(std::size_t count, std::size_t expected) {
    if (count != expected) return Fail("expected " + std::to_string(expected - 1) + " values");
    return true;
  }

  bool ReadLine(std::string_view line) {
    if (line.empty()) return true;
    std::string_view fields[kMostFieldsPerLine + 1];
    std::size_t count = SplitFields(line, fields);
    if (count > kMostFieldsPerLine) return Fail("too many values");
    std::string_view key = fields[0];
    if (ended_) return Fail("text after end");
    if (key == "end") return ReadEnd(count);
    if (key == "type") return ReadType(fields, count);
    for (std::size_t k = 0; k < kScalarCount; ++k) {
      if (key == kScalarKeys[k].name) return ReadScalar(k, fields, count);
    }
    if (key == "climb_rate_fpm") return ReadRate(profile_.climbRates_, fields, count);
    if (key == "descent_rate_fpm") return ReadRate(profile_.descentRates_, fields, count);
    if (key == "fuel_flow") return ReadFuelFlow(fields, count);
    if (key == "takeoff") return ReadTakeoff(fields, count);
    if (key == "vref") return ReadVref(fields, count);
    return Fail("unknown key \"" + std::string(key) + "\"");
  }

  // The last line, so that a file cut short is refused rather than read as a smaller table.
  bool ReadEnd(std::size_t count) {
    if (!Arity(count, 1)) return false;
    ended_ = true;
    return true;
  }

  bool ReadType(const std::string_view* fields, std::size_t count) {
    if (!Arity(count, 2)) return false;
    if (!profile_.type_.empty()) return Fail("type given twice");
    if (fields[1].size() > 8) return Fail("type longer than 8 characters");
    profile_.type_ = std::string(fields[1]);
    return true;
  }

  bool ReadScalar(std::size_t k, const std::string_view* fields, std::size_t count) {
    const ScalarKey& key = kScalarKeys[k];
    if (!Arity(count, key.count + 1)) return false;
    if (seen_[k]) return Fail(std::string(key.name) + " given twice");
    const Limits limits[2] = {key.limits, key.limits};
    double values[2] = {};
    if (!Numbers(fields + 1, key.count, limits, values)) return false;
    for (std::size_t i = 0; i < key.count; ++i) profile_.*key.fields[i] = values[i];
    seen_[k] = true;
    return true;
  }

  bool ReadRate(std::vector<PerformanceProfile::RatePoint>& points, const std::string_view* fields,
                std::size_t count) {
    if (!Arity(count, 3)) return false;
    const Limits limits[] = {kAltitudeFt, kRateFpm};
    double values[2];
    if (!Numbers(fields + 1, 2, limits, values)) return false;
    if (!points.empty() && values[0] <= points.back().altitudeFt) {
      return Fail("altitudes must rise");
    }
    if (points.size() >= kLargestTableRows) return Fail("too many rows");
    points.push_back({values[0], values[1]});
    return true;
  }

  bool ReadFuelFlow(const std::string_view* fields, std::size_t count) {
    if (!Arity(count, 5)) return false;
    auto phase = std::find(std::begin(kPhaseNames), std::end(kPhaseNames), fields[1]);
    if (phase == std::end(kPhaseNames)) return Fail("unknown phase");
    const Limits limits[] = {kWeightLb, kAltitudeFt, kFuelFlowLbPerHour};
    double values[3];
    if (!Numbers(fields + 2, 3, limits, values)) return false;
    std::vector<FuelPoint>& points = fuelPoints_[phase - std::begin(kPhaseNames)];
    if (points.size() >= kLargestTableRows) return Fail("too many rows");
    points.push_back({values[0], values[1], values[2]});
    return true;
  }

  bool ReadTakeoff(const std::string_view* fields, std::size_t count) {
    if (!Arity(count, 6)) return false;
    const Limits limits[] = {kFlaps, kWeightLb, kSpeedKt, kSpeedKt, kSpeedKt};
    double values[5];
    if (!Numbers(fields + 1, 5, limits, values)) return false;
    if (values[2] > values[3] || values[3] > values[4]) return Fail("V1, VR, V2 must not fall");
    std::int32_t flaps = static_cast<std::int32_t>(values[0]);
    if (flaps != values[0]) return Fail("flaps are whole degrees");
    auto& rows = profile_.takeoff_;
    if (!rows.empty() && rows.back().flaps == flaps && values[1] <= rows.back().weightLb) {
      return Fail("weights must rise");
    }
    if (profile_.HasTakeoffFlaps(flaps) && rows.back().flaps != flaps) {
      return Fail("rows of one flaps setting must follow each other");
    }
    if (rows.size() >= kLargestTableRows) return Fail("too many rows");
    rows.push_back({flaps, values[1], values[2], values[3], values[4]});
    return true;
  }

  bool ReadVref(const std::string_view* fields, std::size_t count) {
    if (!Arity(count, 4)) return false;
    const Limits limits[] = {kFlaps, kWeightLb, kSpeedKt};
    double values[3];
    if (!Numbers(fields + 1, 3, limits, values)) return false;
    std::int32_t flaps = static_cast<std::int32_t>(values[0]);
    if (flaps != values[0]) return Fail("flaps are whole degrees");
    auto& rows = profile_.vref_;
    if (!rows.empty() && rows.back().flaps == flaps && values[1] <= rows.back().weightLb) {
      return Fail("weights must rise");
    }
    if (profile_.HasLandingFlaps(flaps) && rows.back().flaps != flaps) {
      return Fail("rows of one flaps setting must follow each other");
    }
    if (rows.size() >= kLargestTableRows) return Fail("too many rows");
    rows.push_back({flaps, values[1], values[2]});
    return true;
  }

  // A phase's points must fill the grid of their weights and altitudes, each cell once.
  bool BuildFuelGrid(std::size_t phase) {
    const std::vector<FuelPoint>& points = fuelPoints_[phase];
    std::string name = kPhaseNames[phase];
    if (points.empty()) return Fail("no fuel_flow rows for " + name);
    PerformanceProfile::FuelGrid& grid = profile_.fuel_[phase];
    for (const FuelPoint& point : points) {
      grid.weightsLb.push_back(point.weightLb);
      grid.altitudesFt.push_back(point.altitudeFt);
    }
    for (auto* axis : {&grid.weightsLb, &grid.altitudesFt}) {
      std::sort(axis->begin(), axis->end());
      axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
    }
    std::size_t columns = grid.altitudesFt.size();
    std::vector<bool> filled(grid.weightsLb.size() * columns, false);
    grid.flowsLbPerHour.assign(filled.size(), 0);
    for (const FuelPoint& point : points) {
      std::size_t row =
          std::lower_bound(grid.weightsLb.begin(), grid.weightsLb.end(), point.weightLb) -
          grid.weightsLb.begin();
      std::size_t column =
          std::lower_bound(grid.altitudesFt.begin(), grid.altitudesFt.end(), point.altitudeFt) -
          grid.altitudesFt.begin();
      std::size_t cell = row * columns + column;
      if (filled[cell]) return Fail("fuel_flow " + name + " gives a cell twice");
      filled[cell] = true;
      grid.flowsLbPerHour[cell] = point.flow;
    }
    if (points.size() != filled.size()) return Fail("fuel_flow " + name + " leaves cells empty");
    return true;
  }

  bool Complete() {
    if (!ended_) return Fail("no end line: the file is cut short");
    if (profile_.type_.empty()) return Fail("no type");
    for (std::size_t k = 0; k < kScalarCount; ++k) {
      if (!seen_[k]) return Fail(std::string("no ") + kScalarKeys[k].name);
    }
    if (profile_.climbRates_.empty()) return Fail("no climb_rate_fpm rows");
    if (profile_.descentRates_.empty()) return Fail("no descent_rate_fpm rows");
    for (std::size_t phase = 0; phase < std::size(kPhaseNames); ++phase) {
      if (!BuildFuelGrid(phase)) return false;
    }
    if (profile_.takeoff_.empty()) return Fail("no takeoff rows");
    if (profile_.vref_.empty()) return Fail("no vref rows");
    return true;
  }

  PerformanceProfile profile_;
  std::vector<FuelPoint> fuelPoints_[std::size(kPhaseNames)];
  bool seen_[kScalarCount] = {};
  std::size_t line_ = 0;
  bool ended_ = false;
  std::string fault_;
};

std::optional<PerformanceProfile> PerformanceProfile::Parse(std::string_view text,
                                                            std::string& problem) {
  return PerformanceProfileReader().Read(text, problem);
}

double PerformanceProfile::ClimbRateFpm(double altitudeFt) const {
  return RateAt(climbRates_, altitudeFt);
}

double PerformanceProfile::DescentRateFpm(double altitudeFt) const {
  return RateAt(descentRates_, altitudeFt);
}

double PerformanceProfile::FuelFlowLbPerHour(FlightPhase phase, double weightLb,
                                             double altitudeFt) const {
  const FuelGrid& grid = fuel_[static_cast<int>(phase)];
  const std::size_t columns = grid.altitudesFt.size();
  const std::size_t rows = grid.weightsLb.size();
  // The flow at this altitude on the two weight rows around the weight, then between them
  // (the predictions ask often: no memory is taken).
  auto atAltitude = [&](std::size_t row) {
    return Interpolate(altitudeFt, grid.altitudesFt.data(),
                       grid.flowsLbPerHour.data() + row * columns, columns);
  };
  if (rows == 1 || weightLb <= grid.weightsLb.front()) return atAltitude(0);
  if (weightLb >= grid.weightsLb.back()) return atAltitude(rows - 1);
  std::size_t upper = 1;
  while (grid.weightsLb[upper] < weightLb) ++upper;
  const double share =
      (weightLb - grid.weightsLb[upper - 1]) / (grid.weightsLb[upper] - grid.weightsLb[upper - 1]);
  const double low = atAltitude(upper - 1);
  return low + share * (atAltitude(upper) - low);
}

bool PerformanceProfile::HasTakeoffFlaps(std::int32_t flaps) const {
  return std::any_of(takeoff_.begin(), takeoff_.end(),
                     [flaps](const TakeoffRow& row) { return row.flaps == flaps; });
}

bool PerformanceProfile::HasLandingFlaps(std::int32_t flaps) const {
  return std::any_of(vref_.begin(), vref_.end(),
                     [flaps](const VrefRow& row) { return row.flaps == flaps; });
}

namespace {

// The two rows of `flaps` around the weight (the same row twice on a row's own weight), or
// nothing outside the table.
template <typename Row>
std::optional<std::pair<const Row*, const Row*>> RowsAround(const std::vector<Row>& rows,
                                                            std::int32_t flaps, double weightLb) {
  const Row* below = nullptr;
  for (const Row& row : rows) {
    if (row.flaps != flaps) continue;
    if (row.weightLb == weightLb) return std::make_pair(&row, &row);
    if (row.weightLb < weightLb) below = &row;
    if (row.weightLb > weightLb) {
      if (below == nullptr) return std::nullopt;
      return std::make_pair(below, &row);
    }
  }
  return std::nullopt;
}

template <typename Row>
double Between(const std::pair<const Row*, const Row*>& rows, double weightLb, double Row::*speed) {
  const auto [below, above] = rows;
  if (below == above) return below->*speed;
  double share = (weightLb - below->weightLb) / (above->weightLb - below->weightLb);
  return below->*speed + share * (above->*speed - below->*speed);
}

}  // namespace

std::optional<TakeoffSpeeds> PerformanceProfile::TakeoffSpeedsFor(std::int32_t flaps,
                                                                  double weightLb) const {
  auto rows = RowsAround(takeoff_, flaps, weightLb);
  if (!rows) return std::nullopt;
  return TakeoffSpeeds{RoundedKnots(Between(*rows, weightLb, &TakeoffRow::v1Kt)),
                       RoundedKnots(Between(*rows, weightLb, &TakeoffRow::vrKt)),
                       RoundedKnots(Between(*rows, weightLb, &TakeoffRow::v2Kt))};
}

std::optional<std::int32_t> PerformanceProfile::VrefFor(std::int32_t flaps, double weightLb) const {
  auto rows = RowsAround(vref_, flaps, weightLb);
  if (!rows) return std::nullopt;
  return RoundedKnots(Between(*rows, weightLb, &VrefRow::vrefKt));
}

}  // namespace corvela

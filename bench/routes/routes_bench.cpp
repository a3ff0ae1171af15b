// The gauge module's route file: loading it whole (target: under 50 ms and 30 MB more resident
// memory) and listing an airport's procedures as the departure and arrival pages do (target:
// under 20 microseconds).
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/routes/route_file.h"
#include "navdb/navdb.h"

namespace {

using corvela::routes::RouteFile;

constexpr double kKibPerMib = 1024.0;

double procStatusMib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0.0;
  std::string unit;
  while (status >> name) {
    if (name == field + ":") {
      status >> kib >> unit;
      return kib / kKibPerMib;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
}

std::filesystem::path RouteFilePath() {
  return corvela::navdb::NavDatabase::DefaultFolder() / corvela::routes::kRouteFileName;
}

void BM_LoadRouteFile(benchmark::State& state) {
  const double before = procStatusMib("VmRSS");
  double added = 0.0;
  std::size_t legs = 0;
  for (auto _ : state) {
    std::string problem;
    auto file = RouteFile::Load(RouteFilePath(), problem);
    if (!file) {
      state.SkipWithError(problem.c_str());
      return;
    }
    legs = file->legCount();
    added = procStatusMib("VmRSS") - before;  // while the file is alive
    benchmark::DoNotOptimize(legs);
  }
  state.counters["legs"] = static_cast<double>(legs);
  state.counters["added_resident_MiB"] = added;
}
BENCHMARK(BM_LoadRouteFile)->Unit(benchmark::kMillisecond)->Iterations(5);

const RouteFile& Loaded() {
  static const RouteFile file = [] {
    std::string problem;
    return std::move(*RouteFile::Load(RouteFilePath(), problem));
  }();
  return file;
}

// Large and small airports, and one outside the US.
constexpr std::array<std::string_view, 5> kAirports = {"KSEA", "KDFW", "KATL", "00R", "EGLL"};

// What a departure or arrival page lists: the names of the airport's SIDs, STARs or approaches.
void BM_ListAirportProcedures(benchmark::State& state) {
  const RouteFile& file = Loaded();
  std::vector<std::string_view> names;
  std::size_t i = 0;
  for (auto _ : state) {
    names.clear();
    for (std::uint32_t p : file.ProceduresOf(kAirports[i++ % kAirports.size()])) {
      names.push_back(file.procedure(p).name);
    }
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ListAirportProcedures);

void BM_FindAirway(benchmark::State& state) {
  const RouteFile& file = Loaded();
  constexpr std::array<std::string_view, 4> kAirways = {"V23", "J1", "Q1", "V4"};
  std::size_t i = 0;
  for (auto _ : state) {
    auto found = file.AirwaysNamed(kAirways[i++ % kAirways.size()]);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindAirway);

}  // namespace

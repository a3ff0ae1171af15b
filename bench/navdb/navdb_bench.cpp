// The navigation database: loading the embedded world database, and the ident searches the
// GPS module emulation makes. Targets: load under 250 ms and 150 MB resident; an ICAO search
// of an ident in the whole world under 2 microseconds.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>

#include "navdb/navdb.h"

namespace {

using corvela::navdb::KindSet;
using corvela::navdb::NavDatabase;

constexpr double kKibPerMib = 1024.0;

// A line of /proc/self/status such as "VmHWM:  123456 kB", in MiB; 0 where there is none.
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

void BM_LoadWorldDatabase(benchmark::State& state) {
  const auto folder = NavDatabase::defaultFolder();
  std::size_t facilities = 0;
  double residentMib = 0.0;
  for (auto _ : state) {
    const NavDatabase db = NavDatabase::load(folder);
    facilities = db.airports().size() + db.vors().size() + db.ndbs().size() + db.fixes().size();
    residentMib = procStatusMib("VmRSS");  // while the database is alive
    benchmark::DoNotOptimize(facilities);
  }
  state.counters["facilities"] = static_cast<double>(facilities);
  state.counters["resident_MiB"] = residentMib;
  state.counters["peak_resident_MiB"] = procStatusMib("VmHWM");
}
BENCHMARK(BM_LoadWorldDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

const NavDatabase& worldDatabase() {
  static const NavDatabase db = NavDatabase::load(NavDatabase::defaultFolder());
  return db;
}

// Idents with one or several facilities, and some that fall between idents (first after).
constexpr std::array<const char*, 8> kEnteredIdents = {"KSEA",  "SEA",  "EGLL", "ABC",
                                                       "BOBKY", "KSEB", "ZZZZ", "LON"};

void BM_IcaoSearchWorld(benchmark::State& state) {
  const NavDatabase& db = worldDatabase();
  const KindSet everyKind = *KindSet::fromLetters("AVNW");
  std::size_t i = 0;
  for (auto _ : state) {
    auto found = db.icaoSearch(kEnteredIdents[i++ % kEnteredIdents.size()], everyKind);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_IcaoSearchWorld);

void BM_FacilityByIcaoKey(benchmark::State& state) {
  const NavDatabase& db = worldDatabase();
  constexpr std::array<const char*, 4> keys = {"A      KSEA ", "VK1    SEA  ", "WK1    BOBKY",
                                               "A      EGLL "};
  std::size_t i = 0;
  for (auto _ : state) {
    auto found = db.findKey(keys[i++ % keys.size()]);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FacilityByIcaoKey);

void BM_NearestStationOnFrequency(benchmark::State& state) {
  const NavDatabase& db = worldDatabase();
  const corvela::navdb::Position seattle{47.45, -122.31};
  for (auto _ : state) {
    auto heard = db.nearestOnFrequency(seattle, 116'800'000, 130.0);
    benchmark::DoNotOptimize(heard);
  }
}
BENCHMARK(BM_NearestStationOnFrequency);

}  // namespace

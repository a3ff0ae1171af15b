// Listing an airport's procedures as the B737 DEPARTURES and ARRIVALS pages do each frame,
// through the flight plan floor: names made (the approaches' short names), SIDs narrowed to a
// runway, every approach's runway (target: under 20 microseconds, like the file's own listing).
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "flightplan/procedure_choice.h"
#include "navdata/route_data.h"
#include "navdata/routes/route_file.h"
#include "navdb/navdb.h"

namespace {

// Large and small airports, and one outside the US.
constexpr std::array<std::string_view, 5> kAirports = {"KSEA", "KDFW", "KATL", "00R", "EGLL"};

void BM_ListPageProcedures(benchmark::State& state) {
  corvela::UseRouteFile(corvela::navdb::NavDatabase::DefaultFolder() /
                        corvela::routes::kRouteFileName);
  std::size_t i = 0;
  std::size_t listed = 0;
  for (auto _ : state) {
    const std::string_view airport = kAirports[i++ % kAirports.size()];
    listed = corvela::ListSids(airport, "16L").size() + corvela::ListStars(airport).size();
    for (const corvela::ProcedureOption& approach : corvela::ListApproaches(airport)) {
      listed += corvela::ProcedureServesRunway(approach.index, "16L") ? 1 : 0;
    }
    benchmark::DoNotOptimize(listed);
  }
}
BENCHMARK(BM_ListPageProcedures);

}  // namespace

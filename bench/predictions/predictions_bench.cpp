// Recomputing the predictions of a 250-waypoint route (about 2,500 NM, with constraints in the
// climb and the descent), from the aircraft on the ground: the whole climb, cruise and descent.
// The target is at most 200 µs a recomputation.
#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

#include "flightplan/vertical_profile.h"
#include "navdata/performance_data.h"

namespace {

constexpr int kWaypoints = 250;

void RecomputeLongRoute(benchmark::State& state) {
  corvela::UsePerformanceFolder(CORVELA_PERFORMANCE_DIR);
  const corvela::PerformanceProfile* profile =
      corvela::Performance(corvela::ProfileAircraft::kB738);
  if (profile == nullptr) {
    state.SkipWithError("the 737-800 profile is missing");
    return;
  }
  std::vector<corvela::RouteWaypoint> route(kWaypoints);
  std::vector<corvela::AltitudeWindow> windows(kWaypoints);
  for (int i = 0; i < kWaypoints; ++i) {
    route[i].latitude = 40.0;
    route[i].longitude = -120.0 + i * 0.2;
    route[i].legDistance = i + 1 < kWaypoints ? 10.0f : 0.0f;
  }
  windows[3].ceilingFt = 5000;
  windows[8].floorFt = 9000;
  windows[kWaypoints - 10].ceilingFt = 24000;
  windows[kWaypoints - 5].floorFt = 8000;
  windows[kWaypoints - 5].ceilingFt = 10000;
  // Speed constraints: one in the climb, two in the descent.
  std::vector<double> speedLimitsKt(kWaypoints, std::numeric_limits<double>::infinity());
  speedLimitsKt[5] = 230;
  speedLimitsKt[kWaypoints - 12] = 250;
  speedLimitsKt[kWaypoints - 6] = 210;
  corvela::PredictionInputs in;
  in.waypoints = route.data();
  in.count = kWaypoints;
  in.active = 1;
  in.windows = windows.data();
  in.speedLimitsKt = speedLimitsKt.data();
  in.onGround = true;
  in.grossWeightLb = 160000;
  in.fuelLb = 40000;
  in.utcSeconds = 12 * 3600;
  in.cruiseAltitudeFt = 37000;
  corvela::ProfileWork work;
  corvela::RoutePredictions out;
  for (auto _ : state) {
    corvela::ComputePredictions(in, *profile, work, out);
    benchmark::DoNotOptimize(out.destinationFuelLb);
  }
  if (!out.valid || !out.topOfDescent.valid) state.SkipWithError("no predictions");
  state.counters["pathNodes"] = static_cast<double>(work.path.size());
}
BENCHMARK(RecomputeLongRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

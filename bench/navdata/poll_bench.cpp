// The GPS module link's poll reading a whole airport: every runway end and frequency, as the
// gauge does once the module has the data.
#include <benchmark/benchmark.h>

#include "core/fmc.h"
#include "navdata/gps_module_link.h"
#include "session.h"

namespace {

// KORD lists more than ten runway ends.
void PollOfAnAirport(benchmark::State& state) {
  corvela::sim::Session session({.gpsLatencyFrames = 0});
  session.OpenWindow(corvela::sim::Look::kAirbus);
  corvela::FMC::SetLogEnabled(false);
  corvela::GpsModuleLink& link = *session.fmc()->gpsLink;
  link.RequestAirport("KORD");
  link.Poll();
  if (link.airport().runwayEndCount < 10) state.SkipWithError("KORD has fewer than 10 ends");
  for (auto _ : state) {
    link.RequestAirport("KORD");
    link.Poll();
    benchmark::DoNotOptimize(link.GetResult());
  }
  state.counters["runwayEnds"] = link.airport().runwayEndCount;
}
BENCHMARK(PollOfAnAirport)->Unit(benchmark::kMicrosecond);

}  // namespace

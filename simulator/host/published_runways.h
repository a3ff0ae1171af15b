// The departure and arrival runways as the FMC publishes them for the other gauges of the
// aircraft (its named panel variables), resolved against the navigation data for the
// autopilot. Resolved again only when a variable or the plan's airports change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/autopilot.h"

namespace corvela::sim {

class StandInHost;

class PublishedRunways final : public RunwaySource {
 public:
  explicit PublishedRunways(StandInHost& host) : host_(host) {}

  std::optional<RunwayTarget> DepartureRunway() override { return Resolve(departure_); }
  std::optional<RunwayTarget> ArrivalRunway() override { return Resolve(arrival_); }

 private:
  struct Names {
    const char* latitude;
    const char* longitude;
    const char* orientation;
    const char* designation;
    bool lastWaypoint;  // the runway belongs to the plan's last airport, else its first
  };
  struct Cached {
    const Names& names;
    std::optional<std::uint64_t> variablesGeneration;
    std::optional<std::uint64_t> planRevision;
    std::optional<RunwayTarget> runway;
  };
  std::optional<RunwayTarget> Resolve(Cached& cached);

  static const Names kDepartureNames;
  static const Names kArrivalNames;

  StandInHost& host_;
  Cached departure_{kDepartureNames, std::nullopt, std::nullopt, std::nullopt};
  Cached arrival_{kArrivalNames, std::nullopt, std::nullopt, std::nullopt};
};

}  // namespace corvela::sim

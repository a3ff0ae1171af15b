// The stand-in's flight log: for each waypoint the aircraft passes, when (the simulator's UTC),
// at what altitude and with how much fuel; where it started down; when and with what it touched
// down. Kept from the take-off roll to the stop, and started afresh at the next line-up. A
// waypoint is passed where the aircraft comes nearest to it: a fly-by turn sequences the next
// waypoint miles before, and the altitude there is not the one the waypoint is crossed at.
//
//   FlightLog log;
//   log.Observe(host);                    // after each frame of the world
//   for (const FlightLogEntry& entry : log.entries()) ...
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "navdb/geodesy.h"
#include "world/flight_phase.h"

namespace corvela::sim {

class StandInHost;

enum class FlightLogEvent { kWaypoint, kDescent, kTouchdown };

struct FlightLogEntry {
  FlightLogEvent event = FlightLogEvent::kWaypoint;
  std::size_t index = 0;  // the plan's waypoint; for a touchdown, the last one
  std::string ident;
  double utcSeconds = 0;  // seconds since midnight
  double altitudeFt = 0;
  double fuelLb = 0;
  double speedKt = 0;  // true airspeed
  FlightPhase phase = FlightPhase::kParked;
  // Along the plan to its last waypoint, as the GPS module reckons it.
  double remainingNm = 0;
  navdb::Position position;
  bool afterDescentStart = false;  // passed once the aircraft had started down
};

class FlightLog {
 public:
  void Observe(StandInHost& host);
  void Clear();
  const std::vector<FlightLogEntry>& entries() const { return entries_; }
  // Where the aircraft left its cruise (or climb) to go down; nothing until it did.
  const FlightLogEntry* DescentStart() const;

 private:
  FlightLogEntry Entry(StandInHost& host, FlightLogEvent event, std::size_t index) const;
  // Moves the nearing waypoint's entry to where the aircraft is, while it still comes nearer.
  void FollowNearing(StandInHost& host);

  std::vector<FlightLogEntry> entries_;
  FlightPhase lastPhase_ = FlightPhase::kParked;
  std::optional<std::size_t> lastActive_;
  // The entry of the waypoint last sequenced while the aircraft still nears it.
  std::optional<std::size_t> nearing_;
  double nearestNm_ = 0;
  bool descending_ = false;
};

// The simulator's UTC clock as seconds since midnight.
double UtcSecondsOfDay(const StandInHost& host);

}  // namespace corvela::sim

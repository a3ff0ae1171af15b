#include "host/flight_log.h"

#include <chrono>

#include "host/stand_in_host.h"
#include "navdb/units.h"

namespace corvela::sim {

double UtcSecondsOfDay(const StandInHost& host) {
  const auto now = host.clock().Now();
  return std::chrono::duration<double>(now - std::chrono::floor<std::chrono::days>(now)).count();
}

FlightLogEntry FlightLog::Entry(StandInHost& host, FlightLogEvent event, std::size_t index) const {
  const Aircraft& aircraft = host.aircraft();
  const FlightPlan& plan = host.gps().flightPlan();
  FlightLogEntry entry;
  entry.event = event;
  entry.index = index;
  if (plan.IsActive() && index < plan.size()) entry.ident = plan.waypoints()[index].ident;
  entry.utcSeconds = UtcSecondsOfDay(host);
  entry.altitudeFt = aircraft.altitudeFeet;
  entry.fuelLb = aircraft.fuelWeightLb;
  entry.speedKt = aircraft.groundSpeedKt;
  entry.phase = host.autopilot().phase();
  entry.remainingNm =
      plan.IsActive()
          ? host.gps().ReadNumber(Property::kFlightPlanWaypointRemainingTotalDistance) /
                navdb::kMetresPerNauticalMile
          : 0;
  entry.position = {aircraft.latitude, aircraft.longitude};
  entry.afterDescentStart = descending_;
  return entry;
}

void FlightLog::Observe(StandInHost& host) {
  const FlightPhase phase = host.autopilot().phase();
  const FlightPlan& plan = host.gps().flightPlan();
  if (phase == FlightPhase::kLineUp && lastPhase_ != FlightPhase::kLineUp) Clear();
  const bool flying = phase >= FlightPhase::kTakeoff && phase <= FlightPhase::kLanding;
  if (flying && plan.IsActive()) {
    const std::size_t active = plan.activeIndex();
    // A waypoint is passed when the next one becomes active; a direct-to skips no log entry.
    FollowNearing(host);
    if (lastActive_ && active == *lastActive_ + 1) {
      entries_.push_back(Entry(host, FlightLogEvent::kWaypoint, *lastActive_));
      nearing_ = entries_.size() - 1;
      nearestNm_ = navdb::DistanceNm(entries_.back().position, plan.waypoints()[*lastActive_].position);
    }
    lastActive_ = active;
    const bool goingDown = phase == FlightPhase::kDescent || phase == FlightPhase::kApproach;
    if (goingDown && !descending_) {
      entries_.push_back(Entry(host, FlightLogEvent::kDescent, active));
      descending_ = true;
    }
    if (phase == FlightPhase::kLanding && lastPhase_ != FlightPhase::kLanding) {
      entries_.push_back(Entry(host, FlightLogEvent::kTouchdown, plan.size() - 1));
    }
  }
  lastPhase_ = phase;
}

void FlightLog::FollowNearing(StandInHost& host) {
  if (!nearing_) return;
  const FlightPlan& plan = host.gps().flightPlan();
  FlightLogEntry& entry = entries_[*nearing_];
  if (entry.index >= plan.size()) {
    nearing_.reset();
    return;
  }
  const Aircraft& aircraft = host.aircraft();
  const double nm = navdb::DistanceNm({aircraft.latitude, aircraft.longitude},
                                      plan.waypoints()[entry.index].position);
  if (nm > nearestNm_) {
    nearing_.reset();
    return;
  }
  nearestNm_ = nm;
  entry = Entry(host, FlightLogEvent::kWaypoint, entry.index);
}

void FlightLog::Clear() {
  nearing_.reset();
  entries_.clear();
  lastActive_.reset();
  descending_ = false;
}

const FlightLogEntry* FlightLog::DescentStart() const {
  for (const FlightLogEntry& entry : entries_) {
    if (entry.event == FlightLogEvent::kDescent) return &entry;
  }
  return nullptr;
}

}  // namespace corvela::sim

// The autopilot that flies the GPS module's active flight plan, whatever edits it: it lines up
// on the published departure runway (or at the departure airport), rolls, climbs at realistic
// rates to the plan's cruising altitude, tracks each leg's great circle with 25° bank turns
// anticipated before fly-by waypoints, sequences the active waypoint as a GPS does, honours a
// direct-to at once, descends on a 3° path from the top of descent, flies to the published
// arrival runway's threshold on its heading (or to the airport), lands and stops on the runway.
// A plan whose waypoint before the airport is that runway's threshold is flown straight in down
// its last leg; otherwise the aircraft joins a final of its own.
// A waypoint is sequenced only once the aircraft has flown half its leg, however short the leg;
// an aircraft too high or off to the side at the runway circles down and comes round again.
// When the fuel runs out the flight stops where it is (phase kOutOfFuel).
//
//   Autopilot autopilot;
//   autopilot.Engage(aircraft, plan, runways);     // on the ground: the take-off roll
//   autopilot.Step(aircraft, plan, runways, 1.0 / 18);  // each frame of simulator time
//   autopilot.phase() == FlightPhase::kArrived     // the flight is over
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/aircraft.h"
#include "world/aircraft_performance.h"
#include "world/flight_phase.h"
#include "world/flight_plan.h"
#include "world/published_runway.h"

namespace corvela::sim {

// The runways the FMC published; asked every step, so it should answer from a cache.
class RunwaySource {
 public:
  virtual std::optional<RunwayTarget> DepartureRunway() = 0;
  virtual std::optional<RunwayTarget> ArrivalRunway() = 0;

 protected:
  ~RunwaySource() = default;
};

class Autopilot {
 public:
  bool engaged() const { return engaged_; }
  // What the aircraft can do: the look's performance profile, else the built-in figures.
  void SetPerformance(AircraftPerformance performance) { performance_ = std::move(performance); }
  const AircraftPerformance& performance() const { return performance_; }
  FlightPhase phase() const { return phase_; }

  // On the ground the flight starts (line-up, then the roll); in the air it takes the route.
  // Without fuel nothing starts: the phase is kOutOfFuel.
  void Engage(Aircraft& aircraft, const FlightPlan& plan, RunwaySource& runways);
  // On the ground the aircraft stops where it is; in the air it holds heading, speed and
  // altitude.
  void Disengage(Aircraft& aircraft);
  // The aircraft was put somewhere by hand: whatever was flown is forgotten.
  void Reset();

  // `seconds` of simulator time; nothing moves for 0.
  void Step(Aircraft& aircraft, FlightPlan& plan, RunwaySource& runways, double seconds);

  // The altitude the FMC selected (the autopilot altitude key event). From the first selection
  // on, the aircraft climbs or descends to the selected altitude at its profile's rates and
  // holds it, instead of climbing to the plan's cruising altitude and starting down on its own;
  // on the legs to the runway it still follows the 3° path down once it is on it.
  void SelectAltitude(double feet) { selectedFeet_ = feet; }
  std::optional<double> selectedAltitudeFeet() const { return selectedFeet_; }

  // The airspeed the FMC selected (the autopilot airspeed key event, knots CAS). From the first
  // selection on, the aircraft flies the slower of its own schedule and the selected speed,
  // changing speed at its usual rate.
  void SelectSpeed(double casKt) { selectedKt_ = casKt; }
  std::optional<double> selectedSpeedKt() const { return selectedKt_; }

  // Distance still to fly to touchdown along the route, as of the last step; 0 on the ground.
  double toGoNm() const { return toGoNm_; }

 private:
  // kToFinal and kFinal fly to the arrival runway; kCircling loses height near the end of the
  // route, kToAirport then flies from where the circle ended to the plan's last waypoint.
  enum class Stage { kRoute, kToFinal, kFinal, kCircling, kToAirport };
  struct Leg {
    navdb::Position start;
    navdb::Position end;
    std::optional<double> nextCourseDeg;  // a fly-by turn follows
    bool last = false;                    // the end is where the aircraft lands
  };

  void LineUp(Aircraft& aircraft, const FlightPlan& plan, RunwaySource& runways);
  void Roll(Aircraft& aircraft, double seconds);
  void Fly(Aircraft& aircraft, FlightPlan& plan, RunwaySource& runways, double seconds);
  void Brake(Aircraft& aircraft, double seconds);
  Leg CurrentLeg(const Aircraft& aircraft, const FlightPlan& plan,
                 const std::optional<RunwayTarget>& runway);
  void Sequence(FlightPlan& plan, const std::optional<RunwayTarget>& runway);
  double RouteAfterLegNm(const FlightPlan& plan, const std::optional<RunwayTarget>& runway);
  // `finalLegs`: the aircraft flies to the runway (or, without one, to the airport) with no
  // waypoint left before it.
  void ClimbOrDescend(Aircraft& aircraft, double cruiseFeet, double fieldFeet, bool finalLegs,
                      double seconds);
  void FlySelectedAltitude(Aircraft& aircraft, double selectedFeet, double fieldFeet,
                           bool finalLegs, double seconds);
  void Touchdown(Aircraft& aircraft, const std::optional<RunwayTarget>& runway);
  // True while the aircraft still circles to lose height.
  bool Circle(Aircraft& aircraft, const FlightPlan& plan, const std::optional<RunwayTarget>& runway,
              double fieldFeet, double seconds);
  // The true airspeed to fly: the phase's schedule, no faster than the selected speed.
  double TargetSpeedKt(const Aircraft& aircraft) const;
  double BurnLbPerHour(const Aircraft& aircraft) const;
  void Burn(Aircraft& aircraft, double lbPerHour, double seconds) const;
  void RunOutOfFuel(Aircraft& aircraft);

  AircraftPerformance performance_;
  std::optional<double> selectedFeet_;
  std::optional<double> selectedKt_;
  bool engaged_ = false;
  FlightPhase phase_ = FlightPhase::kParked;
  double lineUpSeconds_ = 0;
  Stage stage_ = Stage::kRoute;
  navdb::Position legStart_;  // where a leg starts that the plan does not begin
  navdb::Position finalStart_;  // where the final approach to the runway starts
  std::optional<RunwayTarget> landingRunway_;
  double brakingKtPerS_ = 0;
  double toGoNm_ = 0;
  // Along the plan from waypoint 0 to each waypoint, kept until the plan changes.
  std::vector<double> alongNm_;
  std::optional<std::uint64_t> alongRevision_;
};

}  // namespace corvela::sim

// When the predictions are computed and from what: the route cache with its constraints, the
// aircraft as the simulator reports it, the cruise level and the look's profile.
#include "flightplan/predictions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/units.h"
#include "core/fmc.h"
#include "flightplan/route_annotations.h"
#include "flightplan/vertical_profile.h"
#include "hostapi/sim_host.h"
#include "navdata/gps_module_link.h"
#include "navdata/magnetic_variation.h"

namespace corvela {

class PredictionState {
 public:
  ProfileAircraft aircraft = ProfileAircraft::kA320;
  const char* lowFuelMessage = nullptr;
  bool lowFuelWarned = false;
  RoutePredictions results;
  ProfileWork work;
  // The route up to the arrival runway's waypoint, the runway at the field's elevation, when the
  // approach ends there.
  std::vector<RouteWaypoint> toRunway;
  std::vector<AltitudeWindow> windows;
  std::vector<double> speedLimitsKt;
  // What the last computation was made from.
  std::uint64_t routeKey = 0;
  const PerformanceProfile* profile = nullptr;
  double zeroFuelWeightLb = 0;
  double fuelLb = 0;
  double elapsedSeconds = 0;
  bool computed = false;
};

namespace {

PredictionState& StateOf(FMC& fmc) {
  if (!fmc.predictionState) fmc.predictionState = std::make_shared<PredictionState>();
  return *fmc.predictionState;
}

// An aircraft variable by name; NaN when the host does not have it.
double AircraftVariable(const char* name, const char* units) {
  const SimHost& host = Host();
  if (host.AircraftVariableByName == nullptr || host.UnitsByName == nullptr ||
      host.ReadAircraftVariable == nullptr) {
    return NAN;
  }
  const std::int32_t variable = host.AircraftVariableByName(name);
  if (variable == 0) return NAN;
  return host.ReadAircraftVariable(variable, host.UnitsByName(units), 0);
}

// FNV-1a over the bytes of what the route's predictions depend on.
class RouteKey {
 public:
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char byte : bytes) {
      hash_ = (hash_ ^ byte) * kPrime;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t KeyOf(const FMC& fmc, std::uint32_t active,
                    const std::vector<AltitudeWindow>& windows,
                    const std::vector<double>& speedLimitsKt) {
  RouteKey key;
  key.Add(fmc.waypointCount);
  key.Add(active);
  key.Add(fmc.cruiseAltitude);
  for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
    const RouteWaypoint& waypoint = fmc.waypoints[i];
    key.Add(waypoint.latitude);
    key.Add(waypoint.longitude);
    key.Add(waypoint.altitude);
    key.Add(waypoint.legDistance);
    key.Add(windows[i].floorFt);
    key.Add(windows[i].ceilingFt);
    key.Add(speedLimitsKt[i]);
  }
  return key.value();
}

void Forget(PredictionState& state) {
  state.results.valid = false;
  state.results.destinationValid = false;
  state.results.fuelBelowReserve = false;
  state.results.topOfClimb.valid = false;
  state.results.topOfDescent.valid = false;
  for (WaypointPrediction& waypoint : state.results.waypoints) waypoint.valid = false;
  state.computed = false;
}

std::uint32_t ActiveIndex(FMC& fmc) {
  if (!fmc.gpsLink) return 0;
  const double active = std::trunc(gps::ActiveWaypoint(*fmc.gpsLink));
  return active > 0 && active < fmc.waypointCount ? static_cast<std::uint32_t>(active) : 0;
}

// The aircraft's own final starts this far out, and it touches down this far past the
// threshold.
constexpr double kOwnFinalNm = 8;
constexpr double kTouchdownPastThresholdNm = 0.16;
constexpr double kMetresPerNm = 1852;
// About the speed of the turn onto the final, slowing for the approach.
constexpr double kFinalTurnSpeedKt = 210;

// The waypoint before the destination when it is the arrival runway's: the aircraft lands there,
// down the approach's path, and never flies on to the airport's own point.

bool EndsAtArrivalRunway(const FMC& fmc, std::uint32_t active) {
  const std::uint32_t count = fmc.waypointCount;
  if (count < 3 || active + 1 >= count || fmc.arrivalRunway.view().empty()) return false;
  const std::string_view ident = fmc.waypoints[count - 2].ident.view();
  return ident.size() > 2 && ident.substr(0, 2) == "RW" &&
         ident.substr(2) == fmc.arrivalRunway.view();
}

class SteadyFinalSpeed final : public TurnSpeed {
 public:
  double TargetKt(double, double) const override { return kFinalTurnSpeedKt; }
};

// From the last waypoint to the final's fix and down the final to the touchdown, as flown: the
// turn onto the final (often a reversal) cuts it short or flies further.
double FinalLegsNm(const RouteWaypoint& last, Position fix, Position touchdown) {
  RouteWaypoint legs[3] = {last, last, last};
  legs[1].latitude = fix.latitude;
  legs[1].longitude = fix.longitude;
  legs[2].latitude = touchdown.latitude;
  legs[2].longitude = touchdown.longitude;
  legs[0].legDistance = FMC::DistanceNm({last.latitude, last.longitude}, fix);
  legs[1].legDistance = FMC::DistanceNm(fix, touchdown);
  legs[2].legDistance = 0;
  const double toGoNm[3] = {legs[0].legDistance + legs[1].legDistance, legs[1].legDistance, 0};
  std::vector<FlyByTurn> turn;
  FlySharpTurn(legs, toGoNm, 3, 1, kFinalTurnSpeedKt, SteadyFinalSpeed(), true, turn);
  return std::max(0.0, toGoNm[0] - turn.front().cutNm);
}

// The aircraft's own final when the route does not end at the arrival runway's waypoint: from
// the waypoint before the destination to a fix kOwnFinalNm out on the runway's centre line,
// then down it to the touchdown; NaN without the runway. The GPS gives one position for a
// runway, its middle: the threshold lies half its length back.
double OwnFinalNm(const FMC& fmc) {
  const AirportRecord& airport = fmc.arrivalAirport;
  if (fmc.waypointCount < 3 || fmc.arrivalRunway.view().empty()) return NAN;
  for (std::uint32_t i = 0; i < airport.runwayEndCount; ++i) {
    const RunwayEnd& end = airport.runwayEnds[i];
    if (!(end.designation == fmc.arrivalRunway.view())) continue;
    const Position middle{end.latitude, end.longitude};
    const double backRad =
        -(end.heading + MagneticVariationAt(end.latitude, end.longitude) + 180) *
        units::kRadiansPerDegree;
    const double halfNm = end.lengthMetres / kMetresPerNm / 2;
    const Position fix = FMC::ProjectPosition(middle, halfNm + kOwnFinalNm, backRad);
    const Position touchdown =
        FMC::ProjectPosition(middle, halfNm - kTouchdownPastThresholdNm, backRad);
    return FinalLegsNm(fmc.waypoints[fmc.waypointCount - 2], fix, touchdown);
  }
  return NAN;
}

// The predictions made up to the runway, completed for the route to the airport: the airport
// is reached where the runway is, and distances to go count the leg from the runway on.
void ExtendToDestination(const FMC& fmc, RoutePredictions& out) {
  const std::uint32_t runway = fmc.waypointCount - 2;
  const double beyondNm = std::max(0.0, static_cast<double>(fmc.waypoints[runway].legDistance));
  for (WaypointPrediction& waypoint : out.waypoints) waypoint.distanceToDestinationNm += beyondNm;
  out.topOfClimb.distanceToDestinationNm += beyondNm;
  out.topOfDescent.distanceToDestinationNm += beyondNm;
  for (double& from : out.speedSelectedFromNm) from += beyondNm;
  if (out.speedSelectedFromNm.size() == fmc.waypointCount - 1) {
    out.speedSelectedFromNm.push_back(NAN);
  }
  if (out.waypoints.size() == fmc.waypointCount - 1) {
    WaypointPrediction destination = out.waypoints.back();
    destination.distanceToDestinationNm = 0;
    out.waypoints.push_back(destination);
  }
}

}  // namespace

const RoutePredictions& PredictionsOf(FMC& fmc) {
  return StateOf(fmc).results;
}

void UsePredictionAircraft(FMC& fmc, ProfileAircraft aircraft, const char* lowFuelMessage) {
  PredictionState& state = StateOf(fmc);
  state.aircraft = aircraft;
  state.lowFuelMessage = lowFuelMessage;
  Forget(state);
}

void UpdatePredictions(FMC& fmc) {
  PredictionState& state = StateOf(fmc);
  const PerformanceProfile* profile = Performance(state.aircraft);
  if (!fmc.planActive || fmc.waypointCount < 2 || profile == nullptr) {
    if (state.computed || state.results.valid) Forget(state);
    return;
  }
  const double elapsed = ReadTokenValue(tokens::kElapsedSeconds);
  const double gross = AircraftVariable("TOTAL WEIGHT", "Pound");
  const double fuel = AircraftVariable("FUEL TOTAL QUANTITY WEIGHT", "Pound");
  const std::uint32_t active = ActiveIndex(fmc);

  state.windows.resize(fmc.waypointCount);
  state.speedLimitsKt.resize(fmc.waypointCount);
  RouteAnnotations* notes = fmc.routeAnnotations.get();
  for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
    const RouteAnnotation* note = notes != nullptr ? notes->Find(fmc.waypoints[i]) : nullptr;
    state.windows[i] = AltitudeWindowOf(note);
    state.speedLimitsKt[i] = SpeedLimitOf(note);
  }
  const std::uint64_t key = KeyOf(fmc, active, state.windows, state.speedLimitsKt);
  const bool weightsChanged =
      std::fabs((gross - fuel) - state.zeroFuelWeightLb) > kWeightChangeLb ||
      std::fabs(fuel - state.fuelLb) > kWeightChangeLb;
  const bool due =
      elapsed - state.elapsedSeconds >= kRecomputeSeconds || elapsed < state.elapsedSeconds;
  if (state.computed && key == state.routeKey && profile == state.profile && !weightsChanged &&
      !due) {
    return;
  }

  PredictionInputs in;
  in.waypoints = fmc.waypoints.get();
  in.count = fmc.waypointCount;
  in.active = active;
  in.windows = state.windows.data();
  in.speedLimitsKt = state.speedLimitsKt.data();
  in.aircraft = fmc.GetAircraftPosition();
  in.activeWaypointDistanceNm = fmc.activeWaypointDistance;
  in.altitudeFt = AircraftVariable("PLANE ALTITUDE", "feet");
  in.onGround = ReadTokenValue(tokens::kOnGround) != 0;
  in.grossWeightLb = gross;
  in.fuelLb = fuel;
  in.utcSeconds = AircraftVariable("ZULU TIME", "seconds");
  in.cruiseAltitudeFt = fmc.cruiseAltitude;
  const bool toRunway = EndsAtArrivalRunway(fmc, active);
  if (toRunway) {
    state.toRunway.assign(fmc.waypoints.get(), fmc.waypoints.get() + fmc.waypointCount - 1);
    state.toRunway.back().altitude = fmc.waypoints[fmc.waypointCount - 1].altitude;
    state.toRunway.back().legDistance = 0;
    in.waypoints = state.toRunway.data();
    in.count = fmc.waypointCount - 1;
    in.endsAtRunway = true;
  } else {
    in.ownFinalNm = OwnFinalNm(fmc);
  }
  const std::uint32_t count = state.results.computationCount;
  ComputePredictions(in, *profile, state.work, state.results);
  if (toRunway) ExtendToDestination(fmc, state.results);
  state.results.computationCount = count + 1;

  state.routeKey = key;
  state.profile = profile;
  state.zeroFuelWeightLb = gross - fuel;
  state.fuelLb = fuel;
  state.elapsedSeconds = elapsed;
  state.computed = true;

  const bool low = state.results.fuelBelowReserve;
  if (low && !state.lowFuelWarned && state.lowFuelMessage != nullptr) {
    fmc.message.Set(state.lowFuelMessage);
  }
  state.lowFuelWarned = low;
}

}  // namespace corvela

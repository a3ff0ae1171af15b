// The FlightPlan family over the active flight plan: a waypoint is selected by index for the
// per-waypoint reads; the next waypoint is described by ICAO key or by position and ident,
// then added at an index or flown direct to; the active waypoint, its lock, the cruising
// altitude (metres) and the description are read and written. Distances are metres.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "gps/property_handlers.h"
#include "navdb/geodesy.h"
#include "world/plan_waypoints.h"

namespace corvela::sim {

namespace {

// The present position of a direct-to, as the plan lists it.
constexpr const char* kPresentPositionIdent = "PPOS";

// A whole index from a written number; nullopt for a negative number or not a number.
std::optional<std::size_t> IndexOf(double value) {
  if (!(value >= 0)) return std::nullopt;
  constexpr double kBeyondAnyPlan = 1e9;
  return static_cast<std::size_t>(std::min(std::trunc(value), kBeyondAnyPlan));
}

const PlanWaypoint* SelectedWaypoint(const GpsState& state) {
  const std::optional<std::size_t> index = IndexOf(state.selectedWaypoint);
  const auto& waypoints = state.flightPlan.waypoints();
  return index && *index < waypoints.size() ? &waypoints[*index] : nullptr;
}

navdb::Position AircraftPosition(const GpsState& state) {
  if (state.aircraft == nullptr) return {};
  return {state.aircraft->latitude, state.aircraft->longitude};
}

const PlanLegs& Legs(const GpsState& state) {
  const auto date =
      state.clock != nullptr ? state.clock->Now() : std::chrono::sys_days(kDefaultSimulatorDate);
  state.planLegs.Update(state.flightPlan, state.database(), date);
  return state.planLegs;
}

std::optional<PlanWaypoint> DescribedWaypoint(const GpsState& state) {
  const NewWaypointDescription& described = state.newWaypoint;
  if (described.byPosition) return UserWaypoint(described.ident, described.position);
  return WaypointOfKey(state.database(), described.icaoKey);
}

// The selected waypoint.

void SelectWaypoint(GpsState& state, Property, double index) {
  state.selectedWaypoint = index;
}
double SelectedIndex(const GpsState& state, Property) {
  return state.selectedWaypoint;
}

template <double navdb::Position::*Coordinate>
double WaypointCoordinate(const GpsState& state, Property) {
  const PlanWaypoint* waypoint = SelectedWaypoint(state);
  return waypoint != nullptr ? waypoint->position.*Coordinate : 0.0;
}

double WaypointAltitudeMetres(const GpsState& state, Property) {
  const PlanWaypoint* waypoint = SelectedWaypoint(state);
  return waypoint != nullptr ? waypoint->altitudeMetres : 0.0;
}

double WaypointTypeNumber(const GpsState& state, Property) {
  const PlanWaypoint* waypoint = SelectedWaypoint(state);
  return waypoint != nullptr ? static_cast<double>(waypoint->type) : 0.0;
}

template <std::string PlanWaypoint::*Field>
std::optional<std::string> WaypointText(const GpsState& state, Property) {
  const PlanWaypoint* waypoint = SelectedWaypoint(state);
  return waypoint != nullptr ? waypoint->*Field : std::string();
}

double LegMagneticCourseDeg(const GpsState& state, Property) {
  const std::optional<std::size_t> index = IndexOf(state.selectedWaypoint);
  return index ? Legs(state).MagneticCourseDeg(*index) : 0.0;
}

double LegLengthMetres(const GpsState& state, Property) {
  const std::optional<std::size_t> index = IndexOf(state.selectedWaypoint);
  return index ? Legs(state).LengthMetres(*index) : 0.0;
}

double RemainingMetres(const GpsState& state, Property) {
  const std::optional<std::size_t> index = IndexOf(state.selectedWaypoint);
  if (!index) return 0.0;
  return Legs(state).RemainingMetres(state.flightPlan, AircraftPosition(state), *index);
}

double RemainingTotalMetres(const GpsState& state, Property) {
  const FlightPlan& plan = state.flightPlan;
  if (!plan.IsActive()) return 0.0;
  return Legs(state).RemainingMetres(plan, AircraftPosition(state), plan.size() - 1);
}

// The plan as a whole.

double WaypointsNumber(const GpsState& state, Property) {
  return static_cast<double>(state.flightPlan.size());
}

double IsActiveFlightPlan(const GpsState& state, Property) {
  return state.flightPlan.IsActive() ? 1.0 : 0.0;
}

double CruisingAltitudeMetres(const GpsState& state, Property) {
  return state.flightPlan.cruisingAltitudeMetres();
}
void SetCruisingAltitudeMetres(GpsState& state, Property, double metres) {
  state.flightPlan.SetCruisingAltitudeMetres(metres);
}

std::optional<std::string> Description(const GpsState& state, Property) {
  return state.flightPlan.description();
}
void SetDescription(GpsState& state, Property, std::string_view text) {
  state.flightPlan.SetDescription(std::string(text));
}

double ActiveWaypoint(const GpsState& state, Property) {
  return static_cast<double>(state.flightPlan.activeIndex());
}
void SetActiveWaypoint(GpsState& state, Property, double index) {
  if (const std::optional<std::size_t> whole = IndexOf(index)) {
    state.flightPlan.SetActiveIndex(*whole);
  }
}

double ActiveWaypointLocked(const GpsState& state, Property) {
  return state.flightPlan.activeWaypointLocked() ? 1.0 : 0.0;
}
void SetActiveWaypointLocked(GpsState& state, Property, double locked) {
  state.flightPlan.SetActiveWaypointLocked(locked != 0);
}

// The next waypoint and the edits that use it.

void DescribeByIcao(GpsState& state, Property, std::string_view icaoKey) {
  state.newWaypoint.byPosition = false;
  state.newWaypoint.icaoKey = std::string(icaoKey);
}

template <double navdb::Position::*Coordinate>
void DescribeCoordinate(GpsState& state, Property, double degrees) {
  state.newWaypoint.byPosition = true;
  state.newWaypoint.position.*Coordinate = degrees;
}

void DescribeIdent(GpsState& state, Property, std::string_view ident) {
  state.newWaypoint.byPosition = true;
  state.newWaypoint.ident = std::string(ident);
}

// A key the database does not know adds nothing: the module reports no failure.
void AddWaypoint(GpsState& state, Property, double index) {
  const std::optional<std::size_t> whole = IndexOf(index);
  std::optional<PlanWaypoint> waypoint = DescribedWaypoint(state);
  if (whole && waypoint) state.flightPlan.Insert(*whole, std::move(*waypoint));
}

void DeleteWaypoint(GpsState& state, Property, double index) {
  if (const std::optional<std::size_t> whole = IndexOf(index)) state.flightPlan.Remove(*whole);
}

void DirectToDestination(GpsState& state, Property, double value) {
  if (value == 0) return;
  std::optional<PlanWaypoint> target = DescribedWaypoint(state);
  if (!target) return;
  const double altitudeMetres =
      state.aircraft != nullptr ? state.aircraft->altitudeFeet * navdb::kMetresPerFoot : 0.0;
  state.flightPlan.ReplaceByDirect(
      UserWaypoint(kPresentPositionIdent, AircraftPosition(state), altitudeMetres),
      std::move(*target));
}

using P = navdb::Position;
using W = PlanWaypoint;

const std::array kRows = {
    PropertyRow{Property::kFlightPlanWaypointIndex,
                {.readNumber = SelectedIndex, .writeNumber = SelectWaypoint}},
    PropertyRow{Property::kFlightPlanWaypointLatitude,
                {.readNumber = WaypointCoordinate<&P::latitudeDeg>}},
    PropertyRow{Property::kFlightPlanWaypointLongitude,
                {.readNumber = WaypointCoordinate<&P::longitudeDeg>}},
    PropertyRow{Property::kFlightPlanWaypointAltitude, {.readNumber = WaypointAltitudeMetres}},
    PropertyRow{Property::kFlightPlanWaypointType, {.readNumber = WaypointTypeNumber}},
    PropertyRow{Property::kFlightPlanWaypointMagneticHeading, {.readNumber = LegMagneticCourseDeg}},
    PropertyRow{Property::kFlightPlanWaypointDistance, {.readNumber = LegLengthMetres}},
    PropertyRow{Property::kFlightPlanWaypointRemainingDistance, {.readNumber = RemainingMetres}},
    PropertyRow{Property::kFlightPlanWaypointRemainingTotalDistance,
                {.readNumber = RemainingTotalMetres}},
    PropertyRow{Property::kFlightPlanWaypointICAO, {.readText = WaypointText<&W::icaoKey>}},
    PropertyRow{Property::kFlightPlanWaypointIdent, {.readText = WaypointText<&W::ident>}},
    PropertyRow{Property::kFlightPlanWaypointAirwayIdent, {.readText = WaypointText<&W::airway>}},
    PropertyRow{Property::kFlightPlanWaypointsNumber, {.readNumber = WaypointsNumber}},
    PropertyRow{Property::kFlightPlanIsActiveFlightPlan, {.readNumber = IsActiveFlightPlan}},
    PropertyRow{Property::kFlightPlanCruisingAltitude,
                {.readNumber = CruisingAltitudeMetres, .writeNumber = SetCruisingAltitudeMetres}},
    PropertyRow{Property::kFlightPlanDescription,
                {.readText = Description, .writeText = SetDescription}},
    PropertyRow{Property::kFlightPlanActiveWaypoint,
                {.readNumber = ActiveWaypoint, .writeNumber = SetActiveWaypoint}},
    PropertyRow{Property::kFlightPlanIsActiveWaypointLocked,
                {.readNumber = ActiveWaypointLocked, .writeNumber = SetActiveWaypointLocked}},
    PropertyRow{Property::kFlightPlanNewWaypointICAO, {.writeText = DescribeByIcao}},
    PropertyRow{Property::kFlightPlanNewWaypointLatitude,
                {.writeNumber = DescribeCoordinate<&P::latitudeDeg>}},
    PropertyRow{Property::kFlightPlanNewWaypointLongitude,
                {.writeNumber = DescribeCoordinate<&P::longitudeDeg>}},
    PropertyRow{Property::kFlightPlanNewWaypointIdent, {.writeText = DescribeIdent}},
    PropertyRow{Property::kFlightPlanAddWaypoint, {.writeNumber = AddWaypoint}},
    PropertyRow{Property::kFlightPlanDeleteWaypoint, {.writeNumber = DeleteWaypoint}},
    PropertyRow{Property::kFlightPlanDirectToDestination, {.writeNumber = DirectToDestination}},
};

}  // namespace

std::span<const PropertyRow> FlightPlanPropertyRows() {
  return kRows;
}

}  // namespace corvela::sim

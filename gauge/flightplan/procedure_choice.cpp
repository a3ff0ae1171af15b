#include "flightplan/procedure_choice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/units.h"
#include "core/display_numbers.h"
#include "core/fmc.h"
#include "core/messages.h"
#include "flightplan/procedure_legs.h"
#include "flightplan/route_annotations.h"
#include "flightplan/route_points.h"
#include "navdata/gps_module_link.h"
#include "navdata/route_data.h"

namespace corvela {

namespace {

using routes::ProcedureType;
using routes::TransitionRole;

// The short names of the approach types, in the file's order of ApproachType.
constexpr std::array<const char*, routes::kApproachTypeCount> kApproachPrefixes = {
    "APP", "ILS", "LOC", "RNV", "RNP", "VOR", "VOR",
    "BCR", "NDB", "NDB", "LDA", "GPS", "GLS", "SDF",
};

// Waypoints of the plan closer than this share a place.
constexpr double kSamePlaceDeg = 1e-4;
// A procedure's end fix and a route waypoint of the same ident this close are one fix.
constexpr float kSameFixNm = 1.0f;

std::vector<ProcedureOption> ProceduresOfType(std::string_view airport, ProcedureType type,
                                              std::string_view runway) {
  std::vector<ProcedureOption> options;
  const routes::RouteFile* file = RouteData();
  if (file == nullptr) return options;
  for (std::uint32_t p : file->ProceduresOf(airport)) {
    const routes::Procedure procedure = file->procedure(p);
    if (procedure.type != type) continue;
    if (!runway.empty() && !ProcedureServesRunway(p, runway)) continue;
    ProcedureOption option;
    option.index = p;
    option.name =
        type == ProcedureType::kApproach ? ApproachDisplayName(p) : FixedText<12>(procedure.name);
    options.push_back(option);
  }
  return options;
}

// "RW16L" serves 16L; "RW16B" every runway 16; "RW16" runway 16.
bool TransitionServes(std::string_view name, std::string_view runway) {
  if (name.size() < 3 || name.substr(0, 2) != "RW") return false;
  std::string_view served = name.substr(2);
  if (served == runway) return true;
  if (served.back() != 'B') return false;
  served.remove_suffix(1);
  return runway.size() == served.size() + 1 && runway.substr(0, served.size()) == served &&
         (runway.back() == 'L' || runway.back() == 'C' || runway.back() == 'R');
}

std::optional<routes::Transition> TransitionOfRole(const routes::RouteFile& file,
                                                   const routes::Procedure& procedure,
                                                   TransitionRole role) {
  for (std::uint32_t t = 0; t < procedure.transitionCount; ++t) {
    const routes::Transition transition = file.transition(procedure.firstTransition + t);
    if (transition.role == role) return transition;
  }
  return std::nullopt;
}

// The runway transition for the runway, the exact one before an "RWxxB".
std::optional<routes::Transition> RunwayTransition(const routes::RouteFile& file,
                                                   const routes::Procedure& procedure,
                                                   std::string_view runway) {
  if (runway.empty()) return std::nullopt;
  std::optional<routes::Transition> found;
  for (std::uint32_t t = 0; t < procedure.transitionCount; ++t) {
    const routes::Transition transition = file.transition(procedure.firstTransition + t);
    if (transition.role != TransitionRole::kRunway) continue;
    if (transition.name.substr(std::min<std::size_t>(2, transition.name.size())) == runway) {
      return transition;
    }
    if (!found && TransitionServes(transition.name, runway)) found = transition;
  }
  return found;
}

RouteAnnotations& Notes(FMC& fmc) {
  return AnnotationsOf(fmc);
}
ProcedureState& State(FMC& fmc) {
  return AnnotationsOf(fmc).procedures;
}

struct PlanPoint {
  FixedText<16> ident;
  Position position;
};

std::vector<PlanPoint> ReadPlan(GpsModuleLink& link) {
  std::vector<PlanPoint> plan;
  const auto count = static_cast<std::int32_t>(
      std::trunc(link.GetNumber(GpsProperty::kFlightPlanWaypointsNumber)));
  for (std::int32_t i = 0; i < count; ++i) {
    link.SetNumber(GpsProperty::kFlightPlanWaypointIndex, i);
    PlanPoint point;
    const char* ident = link.GetString(GpsProperty::kFlightPlanWaypointIdent);
    point.ident.Set(ident != nullptr ? ident : "");
    point.position = {link.GetNumber(GpsProperty::kFlightPlanWaypointLatitude),
                      link.GetNumber(GpsProperty::kFlightPlanWaypointLongitude)};
    plan.push_back(point);
  }
  return plan;
}

bool IsOneOf(const PlanPoint& point, const std::vector<InsertedProcedureWaypoint>& inserted) {
  return std::any_of(inserted.begin(), inserted.end(), [&](const auto& waypoint) {
    return waypoint.inserted && waypoint.ident == point.ident.view() &&
           std::fabs(waypoint.position.latitude - point.position.latitude) < kSamePlaceDeg &&
           std::fabs(waypoint.position.longitude - point.position.longitude) < kSamePlaceDeg;
  });
}

// Takes out of the plan what the FMC inserted for one side (never the origin or the
// destination), and forgets their notes.
void RemoveInserted(FMC& fmc, std::vector<InsertedProcedureWaypoint>& inserted) {
  GpsModuleLink& link = *fmc.gpsLink;
  const std::vector<PlanPoint> plan = ReadPlan(link);
  for (std::size_t i = plan.size() - 1; plan.size() > 2 && i >= 1; --i) {
    if (i + 1 < plan.size() && IsOneOf(plan[i], inserted)) gps::DeleteWaypoint(link, double(i));
  }
  Notes(fmc).Forget(inserted);
  inserted.clear();
}

const AirportRecord* Loaded(const AirportRecord& airport) {
  return airport.loaded ? &airport : nullptr;
}

double ElevationFt(const AirportRecord& airport) {
  return airport.elevation * units::kFeetPerMetre;
}

void AppendTransition(const routes::RouteFile& file, const std::optional<routes::Transition>& t,
                      LegWalk& walk, std::vector<ProcedurePoint>& points) {
  if (t) AppendLegPoints(file, *t, walk, points);
}

std::optional<routes::Transition> ChosenTransition(const routes::RouteFile& file,
                                                   const ChosenProcedure& chosen) {
  if (!chosen.chosen || chosen.index >= file.transitionCount()) return std::nullopt;
  return file.transition(chosen.index);
}

// Runway transition, trunk, en-route transition; from the runway's threshold at the airport's
// elevation.
std::vector<ProcedurePoint> DeparturePoints(FMC& fmc, const routes::RouteFile& file) {
  std::vector<ProcedurePoint> points;
  ProcedureState& state = State(fmc);
  if (!state[ProcedureSlot::kSid].chosen) return points;
  const routes::Procedure sid = file.procedure(state[ProcedureSlot::kSid].index);
  LegWalk walk;
  walk.airport = Loaded(fmc.departureAirport);
  walk.departure = true;
  walk.position = {fmc.departureAirport.latitude, fmc.departureAirport.longitude};
  walk.altitudeFt = ElevationFt(fmc.departureAirport);
  for (std::uint32_t i = 0; i < fmc.departureAirport.runwayEndCount && i < kMaxRunwayEnds; ++i) {
    const RunwayEnd& end = fmc.departureAirport.runwayEnds[i];
    if (end.designation == fmc.departureRunway.view())
      walk.position = {end.latitude, end.longitude};
  }
  AppendTransition(file, RunwayTransition(file, sid, fmc.departureRunway.view()), walk, points);
  AppendTransition(file, TransitionOfRole(file, sid, TransitionRole::kTrunk), walk, points);
  AppendTransition(file, ChosenTransition(file, state[ProcedureSlot::kSidTransition]), walk,
                   points);
  return points;
}

// En-route transition, STAR trunk, its runway transition, approach transition, approach (its
// missed approach left out): from the waypoint before the destination.
std::vector<ProcedurePoint> ArrivalPoints(FMC& fmc, const routes::RouteFile& file, Position start) {
  std::vector<ProcedurePoint> points;
  ProcedureState& state = State(fmc);
  LegWalk walk;
  walk.airport = Loaded(fmc.arrivalAirport);
  walk.position = start;
  walk.altitudeFt = fmc.cruiseAltitude;
  if (state[ProcedureSlot::kStar].chosen) {
    const routes::Procedure star = file.procedure(state[ProcedureSlot::kStar].index);
    AppendTransition(file, ChosenTransition(file, state[ProcedureSlot::kStarTransition]), walk,
                     points);
    AppendTransition(file, TransitionOfRole(file, star, TransitionRole::kTrunk), walk, points);
    AppendTransition(file, RunwayTransition(file, star, fmc.arrivalRunway.view()), walk, points);
  }
  if (state[ProcedureSlot::kApproach].chosen) {
    const routes::Procedure approach = file.procedure(state[ProcedureSlot::kApproach].index);
    AppendTransition(file, ChosenTransition(file, state[ProcedureSlot::kApproachTransition]), walk,
                     points);
    AppendTransition(file, TransitionOfRole(file, approach, TransitionRole::kTrunk), walk, points);
  }
  return points;
}

bool SameFix(const ProcedurePoint& point, const PlanPoint& waypoint) {
  return point.ident == waypoint.ident.view() &&
         FMC::DistanceNm(point.position, waypoint.position) < kSameFixNm;
}

// A procedure fix that is already the route's neighbour is not inserted again: it takes the
// procedure's constraints, which go when the procedure does.
void MergeWithNeighbour(FMC& fmc, std::vector<ProcedurePoint>& points, bool atEnd,
                        const PlanPoint& neighbour, std::vector<InsertedProcedureWaypoint>& kept) {
  if (points.empty()) return;
  ProcedurePoint& point = atEnd ? points.back() : points.front();
  if (!SameFix(point, neighbour)) return;
  Notes(fmc).SetConstraints(neighbour.ident.view(), neighbour.position, point.note);
  kept.push_back({neighbour.ident, neighbour.position, false});
  if (atEnd) {
    points.pop_back();
  } else {
    points.erase(points.begin());
  }
}

std::vector<PointToInsert> ToInsert(const std::vector<ProcedurePoint>& points) {
  std::vector<PointToInsert> inserts;
  for (const ProcedurePoint& point : points) {
    PointToInsert insert;
    insert.point.ident = point.ident.view();
    insert.point.region = point.region.view();
    insert.point.kind = point.kind;
    insert.point.latitude = point.position.latitude;
    insert.point.longitude = point.position.longitude;
    insert.note = point.note;
    inserts.push_back(insert);
  }
  return inserts;
}

// Inserts at `index` and remembers what the GPS module made of each point.
void InsertAndRemember(FMC& fmc, std::uint32_t index, const std::vector<ProcedurePoint>& points,
                       std::vector<InsertedProcedureWaypoint>& remembered) {
  const std::uint32_t count = InsertRoutePoints(fmc, index, ToInsert(points));
  GpsModuleLink& link = *fmc.gpsLink;
  for (std::uint32_t i = 0; i < count; ++i) {
    link.SetNumber(GpsProperty::kFlightPlanWaypointIndex, index + i);
    InsertedProcedureWaypoint waypoint;
    const char* ident = link.GetString(GpsProperty::kFlightPlanWaypointIdent);
    waypoint.ident.Set(ident != nullptr ? ident : "");
    waypoint.position = {link.GetNumber(GpsProperty::kFlightPlanWaypointLatitude),
                         link.GetNumber(GpsProperty::kFlightPlanWaypointLongitude)};
    remembered.push_back(waypoint);
  }
}

void RebuildDeparture(FMC& fmc, const routes::RouteFile& file) {
  ProcedureState& state = State(fmc);
  RemoveInserted(fmc, state.departureWaypoints);
  std::vector<ProcedurePoint> points = DeparturePoints(fmc, file);
  const std::vector<PlanPoint> plan = ReadPlan(*fmc.gpsLink);
  if (plan.size() < 2) return;
  MergeWithNeighbour(fmc, points, true, plan[1], state.departureWaypoints);
  InsertAndRemember(fmc, 1, points, state.departureWaypoints);
}

void RebuildArrival(FMC& fmc, const routes::RouteFile& file) {
  ProcedureState& state = State(fmc);
  RemoveInserted(fmc, state.arrivalWaypoints);
  const std::vector<PlanPoint> plan = ReadPlan(*fmc.gpsLink);
  if (plan.size() < 2) return;
  const PlanPoint& before = plan[plan.size() - 2];
  std::vector<ProcedurePoint> points = ArrivalPoints(fmc, file, before.position);
  if (plan.size() > 2) MergeWithNeighbour(fmc, points, false, before, state.arrivalWaypoints);
  InsertAndRemember(fmc, static_cast<std::uint32_t>(plan.size() - 1), points,
                    state.arrivalWaypoints);
}

void Rebuild(FMC& fmc, bool departure) {
  const routes::RouteFile* file = RouteData();
  if (file == nullptr || fmc.gpsLink == nullptr) return;
  if (departure) {
    RebuildDeparture(fmc, *file);
  } else {
    RebuildArrival(fmc, *file);
  }
}

// The checks every choice shares: a route file, a route, a procedure of that type at the
// airport of the route's end it is for.
bool CanChooseProcedure(FMC& fmc, std::uint32_t procedure, ProcedureType type) {
  const routes::RouteFile* file = RouteData();
  if (file == nullptr) {
    fmc.message.Set(messages::kNotInDataBase);
    return false;
  }
  if (!fmc.planActive || fmc.gpsLink == nullptr || procedure >= file->procedureCount() ||
      file->procedure(procedure).type != type) {
    fmc.message.Set(messages::kInvalidEntry);
    return false;
  }
  const std::string_view airport = type == ProcedureType::kSid ? fmc.departureAirport.ident.view()
                                                               : fmc.arrivalAirport.ident.view();
  const routes::IndexRange at = file->ProceduresOf(airport);
  if (procedure < at.first || procedure >= at.first + at.count) {
    fmc.message.Set(messages::kInvalidEntry);
    return false;
  }
  return true;
}

ChosenProcedure ChoiceOf(std::uint32_t index, std::string_view name) {
  ChosenProcedure chosen;
  chosen.chosen = true;
  chosen.index = index;
  chosen.name.Set(name);
  return chosen;
}

bool ChooseProcedure(FMC& fmc, std::uint32_t procedure, ProcedureType type, ProcedureSlot slot,
                     ProcedureSlot transitionSlot, bool departure) {
  if (!CanChooseProcedure(fmc, procedure, type)) return false;
  ProcedureState& state = State(fmc);
  const FixedText<12> name = type == ProcedureType::kApproach
                                 ? ApproachDisplayName(procedure)
                                 : FixedText<12>(RouteData()->procedure(procedure).name);
  state[slot] = ChoiceOf(procedure, name.view());
  state[transitionSlot] = ChosenProcedure{};
  Rebuild(fmc, departure);
  return true;
}

bool ChooseTransition(FMC& fmc, std::uint32_t transition, ProcedureSlot slot,
                      ProcedureSlot transitionSlot, bool departure) {
  const routes::RouteFile* file = RouteData();
  if (file == nullptr) {
    fmc.message.Set(messages::kNotInDataBase);
    return false;
  }
  ProcedureState& state = State(fmc);
  const ChosenProcedure& procedure = state[slot];
  bool belongs = false;
  if (procedure.chosen && fmc.planActive && fmc.gpsLink != nullptr) {
    for (const ProcedureOption& option : ListTransitions(procedure.index)) {
      belongs = belongs || option.index == transition;
    }
  }
  if (!belongs) {
    fmc.message.Set(messages::kInvalidEntry);
    return false;
  }
  state[transitionSlot] = ChoiceOf(transition, file->transition(transition).name);
  Rebuild(fmc, departure);
  return true;
}

void SetArrivalRunway(FMC& fmc, const RunwayEnd& end) {
  fmc.arrivalRunway.Set(end.designation.view());
  // The arrival's landing aid is what the automatic tuning puts on NAV 1.
  fmc.ilsFrequency = static_cast<float>(end.approachFrequency);
  fmc.ilsCourse = std::isfinite(end.heading) ? RoundedDegrees(end.heading) : -1;
  fmc.PublishArrivalRunway(end);
}

}  // namespace

bool HasProcedureData() {
  return RouteData() != nullptr;
}

std::vector<ProcedureOption> ListSids(std::string_view airport, std::string_view runway) {
  return ProceduresOfType(airport, ProcedureType::kSid, runway);
}

std::vector<ProcedureOption> ListStars(std::string_view airport, std::string_view runway) {
  return ProceduresOfType(airport, ProcedureType::kStar, runway);
}

std::vector<ProcedureOption> ListApproaches(std::string_view airport, std::string_view runway) {
  return ProceduresOfType(airport, ProcedureType::kApproach, runway);
}

std::vector<ProcedureOption> ListTransitions(std::uint32_t procedure) {
  std::vector<ProcedureOption> options;
  const routes::RouteFile* file = RouteData();
  if (file == nullptr || procedure >= file->procedureCount()) return options;
  const routes::Procedure p = file->procedure(procedure);
  const TransitionRole role =
      p.type == ProcedureType::kApproach ? TransitionRole::kApproach : TransitionRole::kEnroute;
  for (std::uint32_t t = 0; t < p.transitionCount; ++t) {
    const routes::Transition transition = file->transition(p.firstTransition + t);
    if (transition.role != role || transition.name.empty()) continue;
    options.push_back({p.firstTransition + t, FixedText<12>(transition.name)});
  }
  return options;
}

bool ProcedureServesRunway(std::uint32_t procedure, std::string_view runway) {
  const routes::RouteFile* file = RouteData();
  if (file == nullptr || procedure >= file->procedureCount()) return false;
  const routes::Procedure p = file->procedure(procedure);
  if (p.type == ProcedureType::kApproach) return p.runway == runway;
  bool hasRunwayTransitions = false;
  for (std::uint32_t t = 0; t < p.transitionCount; ++t) {
    const routes::Transition transition = file->transition(p.firstTransition + t);
    if (transition.role != TransitionRole::kRunway) continue;
    hasRunwayTransitions = true;
    if (TransitionServes(transition.name, runway)) return true;
  }
  return !hasRunwayTransitions;
}

std::vector<std::uint32_t> RunwaysServedBy(std::uint32_t procedure, const AirportRecord& airport) {
  std::vector<std::uint32_t> served;
  for (std::uint32_t i = 0; i < airport.runwayEndCount && i < kMaxRunwayEnds; ++i) {
    if (ProcedureServesRunway(procedure, airport.runwayEnds[i].designation.view())) {
      served.push_back(i);
    }
  }
  return served;
}

FixedText<12> ApproachDisplayName(std::uint32_t procedure) {
  FixedText<12> name;
  const routes::RouteFile* file = RouteData();
  if (file == nullptr || procedure >= file->procedureCount()) return name;
  const routes::Procedure p = file->procedure(procedure);
  const auto type = static_cast<std::size_t>(p.approachType);
  const char* prefix = type < kApproachPrefixes.size() ? kApproachPrefixes[type] : "APP";
  if (p.runway.empty()) {
    // A circling approach: its own name without blanks ("VOR-A").
    for (char c : p.name) {
      if (c != ' ') name.AppendChar(c);
    }
  } else {
    name.Format("%s%.*s", prefix, static_cast<int>(p.runway.size()), p.runway.data());
  }
  // Approaches of one name ("ILS RWY 26L" for I26LY and I26LZ) stand next to each other in the
  // file and differ in the letter their identifier ends with.
  const auto sameName = [&](std::uint32_t other) {
    return other < file->procedureCount() && file->procedure(other).name == p.name &&
           file->procedure(other).type == p.type;
  };
  const bool shared = (procedure > 0 && sameName(procedure - 1)) || sameName(procedure + 1);
  const std::string_view ident = p.ident;
  if (shared && !ident.empty()) {
    name.Append("-");
    name.AppendChar(ident.back());
  }
  return name;
}

ChosenProcedure ChosenIn(FMC& fmc, ProcedureSlot slot) {
  return State(fmc)[slot];
}

bool ChooseSid(FMC& fmc, std::uint32_t procedure) {
  return ChooseProcedure(fmc, procedure, ProcedureType::kSid, ProcedureSlot::kSid,
                         ProcedureSlot::kSidTransition, true);
}

bool ChooseSidTransition(FMC& fmc, std::uint32_t transition) {
  return ChooseTransition(fmc, transition, ProcedureSlot::kSid, ProcedureSlot::kSidTransition,
                          true);
}

bool ChooseStar(FMC& fmc, std::uint32_t procedure) {
  return ChooseProcedure(fmc, procedure, ProcedureType::kStar, ProcedureSlot::kStar,
                         ProcedureSlot::kStarTransition, false);
}

bool ChooseStarTransition(FMC& fmc, std::uint32_t transition) {
  return ChooseTransition(fmc, transition, ProcedureSlot::kStar, ProcedureSlot::kStarTransition,
                          false);
}

bool ChooseApproach(FMC& fmc, std::uint32_t procedure) {
  if (!CanChooseProcedure(fmc, procedure, ProcedureType::kApproach)) return false;
  const std::string_view runway = RouteData()->procedure(procedure).runway;
  for (std::uint32_t i = 0; i < fmc.arrivalAirport.runwayEndCount && i < kMaxRunwayEnds; ++i) {
    const RunwayEnd& end = fmc.arrivalAirport.runwayEnds[i];
    if (end.designation == runway) SetArrivalRunway(fmc, end);
  }
  return ChooseProcedure(fmc, procedure, ProcedureType::kApproach, ProcedureSlot::kApproach,
                         ProcedureSlot::kApproachTransition, false);
}

bool ChooseApproachTransition(FMC& fmc, std::uint32_t transition) {
  return ChooseTransition(fmc, transition, ProcedureSlot::kApproach,
                          ProcedureSlot::kApproachTransition, false);
}

void ClearProcedure(FMC& fmc, ProcedureSlot slot) {
  ProcedureState& state = State(fmc);
  if (!state[slot].chosen) return;
  state[slot] = ChosenProcedure{};
  const bool departure = slot == ProcedureSlot::kSid || slot == ProcedureSlot::kSidTransition;
  // A procedure's transition goes with it.
  if (slot == ProcedureSlot::kSid || slot == ProcedureSlot::kStar ||
      slot == ProcedureSlot::kApproach) {
    state[static_cast<ProcedureSlot>(static_cast<int>(slot) + 1)] = ChosenProcedure{};
  }
  Rebuild(fmc, departure);
}

void ChooseDepartureRunway(FMC& fmc, const RunwayEnd& end) {
  fmc.departureRunway.Set(end.designation.view());
  fmc.PublishDepartureRunway(end);
  FitSidToDepartureRunway(fmc);
}

void FitSidToDepartureRunway(FMC& fmc) {
  ProcedureState& state = State(fmc);
  if (!state[ProcedureSlot::kSid].chosen) return;
  if (!ProcedureServesRunway(state[ProcedureSlot::kSid].index, fmc.departureRunway.view())) {
    state[ProcedureSlot::kSid] = ChosenProcedure{};
    state[ProcedureSlot::kSidTransition] = ChosenProcedure{};
  }
  Rebuild(fmc, true);
}

void ChooseArrivalRunway(FMC& fmc, const RunwayEnd& end) {
  SetArrivalRunway(fmc, end);
  ProcedureState& state = State(fmc);
  const ChosenProcedure& approach = state[ProcedureSlot::kApproach];
  const bool approachElsewhere =
      approach.chosen && !ProcedureServesRunway(approach.index, end.designation.view());
  if (approachElsewhere) {
    state[ProcedureSlot::kApproach] = ChosenProcedure{};
    state[ProcedureSlot::kApproachTransition] = ChosenProcedure{};
  }
  if (approachElsewhere || state[ProcedureSlot::kStar].chosen) Rebuild(fmc, false);
}

void ForgetProcedures(FMC& fmc) {
  if (fmc.routeAnnotations) fmc.routeAnnotations->procedures = ProcedureState{};
}

}  // namespace corvela

// Every SID, STAR and approach of airports spread over the route file (large and small, Alaska
// and Hawaii, parallel runways, RWxxB transitions, same-named approaches), with each of their
// transitions, chosen into the plan over the world database and compared leg by leg with the
// file (which the navdb tests tie to the FAA's raw data): the fixes in the legs' order, computed
// points where the path terminator table says, runway points at their airport, constraints on
// the right waypoints, nothing left behind by a replaced choice. The whole file takes seconds;
// a sanitizer build, many times slower, sweeps a deterministic sample of about fifty airports
// spread over the file unless CORVELA_SWEEP_ALL=1 asks for all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "core/fmc.h"
#include "flightplan/airway_entry.h"
#include "flightplan/airway_segment.h"
#include "flightplan/procedure_choice.h"
#include "flightplan/procedure_legs.h"
#include "flightplan/route_annotations.h"
#include "flightplan/route_points.h"
#include "navdata/route_data.h"
#include "route_session.h"
#include "world/world_database.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;
using routes::Constraint;
using routes::TransitionRole;

constexpr std::size_t kSampleSize = 50;
// Airports the sample always holds: parallel runways and RWxxB, same-named approaches, Alaska,
// Hawaii, small fields.
const char* const kAlwaysSwept[] = {"KSFO", "KDTW", "KATL", "KORD", "PANC", "PHNL",
                                    "PAJN", "PHOG", "KSEA", "KDEN", "KBOS", "KJFK"};
constexpr double kRunwayNearAirportNm = 5;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

bool SweepAll() {
  const char* all = std::getenv("CORVELA_SWEEP_ALL");
  return !kSlowBuild || (all != nullptr && std::string_view(all) == "1");
}

std::string AirportKey(std::string_view ident) {
  return "A      " + std::string(ident);
}

// Computed points stand for their kind: "(3600)" is an altitude, "(D9)" a distance.
std::string Shape(std::string_view ident) {
  if (ident.size() > 2 && ident.front() == '(' && ident.back() == ')') {
    if (ident[1] >= '0' && ident[1] <= '9') return "(ALT)";
    if (ident[1] == 'D' && ident[2] >= '0' && ident[2] <= '9') return "(DIST)";
  }
  return std::string(ident);
}

struct Expected {
  std::string shape;
  RouteAnnotation note;
  bool runway = false;  // a threshold, not a fix whose ident starts "RW" (RWF, RWLND)
};

// What the legs must become, by the path terminator table: the fixes in order, a computed point
// for every computed leg; a departure leaves its runway out, and a runway the airport lacks has
// no threshold to go to.
void AppendExpected(const routes::RouteFile& file, const routes::Transition& transition,
                    const AirportRecord& airport, bool departure, std::vector<Expected>& out) {
  static const std::map<LegBecomes, const char*> kComputed = {
      {LegBecomes::kAltitudePoint, "(ALT)"},
      {LegBecomes::kDistancePoint, "(DIST)"},
      {LegBecomes::kInterceptPoint, "(INTC)"},
      {LegBecomes::kVectorPoint, "(VECTOR)"},
  };
  for (std::uint32_t i = 0; i < transition.legCount; ++i) {
    const routes::Leg leg = file.leg(transition.firstLeg + i);
    const LegBecomes becomes = MappingOf(leg.path).becomes;
    Expected e;
    e.note.altitudeKind = leg.altitudeKind;
    e.note.altitude1Ft = leg.altitude1Ft;
    e.note.altitude2Ft = leg.altitude2Ft;
    e.note.speedKind = leg.speedKind;
    e.note.speedKt = leg.speedKt;
    if (becomes == LegBecomes::kNothing) continue;
    // A leg from a fix starts with the fix (none on a SID's runway), with no constraint of its
    // own.
    if (MappingOf(leg.path).fromFix && leg.fix != routes::kNoPoint) {
      const routes::Point fix = file.point(leg.fix);
      const bool departureRunway = departure && fix.kind == routes::PointKind::kRunway;
      if (fix.kind != routes::PointKind::kUnnamed && !fix.ident.empty() && !departureRunway &&
          (out.empty() || out.back().shape != fix.ident)) {
        out.push_back({std::string(fix.ident), RouteAnnotation{}, false});
      }
    }
    if (auto computed = kComputed.find(becomes); computed != kComputed.end()) {
      e.shape = computed->second;
    } else {
      if (leg.fix == routes::kNoPoint) continue;
      const routes::Point fix = file.point(leg.fix);
      if (fix.kind == routes::PointKind::kUnnamed || fix.ident.empty()) continue;
      if (fix.kind == routes::PointKind::kAirport && fix.ident == airport.ident.view()) continue;
      if (fix.kind == routes::PointKind::kRunway) {
        if (departure) continue;
        const std::string_view runway =
            fix.ident.substr(std::min<std::size_t>(2, fix.ident.size()));
        bool known = false;
        for (std::uint32_t r = 0; r < airport.runwayEndCount && r < kMaxRunwayEnds; ++r) {
          known = known || airport.runwayEnds[r].designation == runway;
        }
        if (!known) continue;
        e.runway = true;
      }
      e.shape = std::string(fix.ident);
    }
    // A fix that joins two parts goes in once, with the later part's constraints where it has
    // them.
    if (!out.empty() && out.back().shape == e.shape && e.shape.front() != '(') {
      if (e.note.altitudeKind == Constraint::kNone) {
        e.note.altitudeKind = out.back().note.altitudeKind;
        e.note.altitude1Ft = out.back().note.altitude1Ft;
        e.note.altitude2Ft = out.back().note.altitude2Ft;
      }
      if (e.note.speedKind == Constraint::kNone) {
        e.note.speedKind = out.back().note.speedKind;
        e.note.speedKt = out.back().note.speedKt;
      }
      out.back() = e;
      continue;
    }
    out.push_back(e);
  }
}

// Every named fix of the legs, in order, whatever the leg: the fixes a pilot reads on the chart.
void AppendLegFixes(const routes::RouteFile& file, const routes::Transition& transition,
                    const AirportRecord& airport, bool departure, Idents& out) {
  for (std::uint32_t i = 0; i < transition.legCount; ++i) {
    const routes::Leg leg = file.leg(transition.firstLeg + i);
    if (leg.fix == routes::kNoPoint) continue;
    const routes::Point fix = file.point(leg.fix);
    if (fix.kind == routes::PointKind::kUnnamed || fix.ident.empty()) continue;
    // The airport itself is the route's end.
    if (fix.kind == routes::PointKind::kAirport && fix.ident == airport.ident.view()) continue;
    if (fix.kind == routes::PointKind::kRunway) {
      if (departure) continue;
      const std::string_view runway = fix.ident.substr(std::min<std::size_t>(2, fix.ident.size()));
      bool known = false;
      for (std::uint32_t r = 0; r < airport.runwayEndCount && r < kMaxRunwayEnds; ++r) {
        known = known || airport.runwayEnds[r].designation == runway;
      }
      if (!known) continue;
    }
    if (out.empty() || out.back() != fix.ident) out.emplace_back(fix.ident);
  }
}

bool TransitionServes(std::string_view name, std::string_view runway) {
  if (name.size() < 3 || name.substr(0, 2) != "RW") return false;
  std::string_view served = name.substr(2);
  if (served == runway) return true;
  if (served.back() != 'B') return false;
  served.remove_suffix(1);
  return runway.size() == served.size() + 1 && runway.substr(0, served.size()) == served &&
         std::string_view("LCR").find(runway.back()) != std::string_view::npos;
}

std::vector<routes::Transition> TransitionsOf(const routes::RouteFile& file, std::uint32_t p,
                                              TransitionRole role) {
  std::vector<routes::Transition> found;
  const routes::Procedure procedure = file.procedure(p);
  for (std::uint32_t t = 0; t < procedure.transitionCount; ++t) {
    const routes::Transition transition = file.transition(procedure.firstTransition + t);
    if (transition.role == role) found.push_back(transition);
  }
  return found;
}

// The runway transition the FMC takes for a runway: the exact one before an "RWxxB".
std::optional<routes::Transition> RunwayTransitionFor(const routes::RouteFile& file,
                                                      std::uint32_t p, std::string_view runway) {
  std::optional<routes::Transition> found;
  for (const routes::Transition& t : TransitionsOf(file, p, TransitionRole::kRunway)) {
    if (t.name.substr(2) == runway) return t;
    if (!found && TransitionServes(t.name, runway)) found = t;
  }
  return found;
}

struct SweepFigures {
  int airports = 0;
  int procedures = 0;
  int transitions = 0;
  int choices = 0;
  int runwayTransitionsWithoutRunway = 0;
  std::set<std::string> faults;  // one line per kind of fault, with an example
};

// One airport's procedures, departures from it and arrivals to it from a partner airport.
class AirportSweep : public RouteCdu {
 public:
  AirportSweep(const navdb::Airport& airport, const navdb::Airport& partner, SweepFigures& figures)
      : RouteCdu(Look::kBoeing), airport_(airport), partner_(partner), figures_(figures) {}

  // A page's list names each of its options once: the pilot chooses by name.
  void CheckNamesDiffer(const std::vector<ProcedureOption>& options, const std::string& what) {
    std::set<std::string> names;
    for (const ProcedureOption& option : options) {
      if (!names.insert(std::string(option.name.view())).second) {
        Fault("two options of one name",
              airport_.ident + " " + what + " " + std::string(option.name.view()));
      }
      if (option.name.Empty()) Fault("an option without a name", airport_.ident + " " + what);
    }
  }

  void Departures(const routes::RouteFile& file) {
    session().SetAircraftPosition(airport_.position.latitudeDeg, airport_.position.longitudeDeg);
    LoadPlan({AirportKey(airport_.ident), AirportKey(partner_.ident)});
    CheckNamesDiffer(ListSids(airport_.ident), "SIDS");
    for (const ProcedureOption& sid : ListSids(airport_.ident)) {
      ++figures_.procedures;
      CheckNamesDiffer(ListTransitions(sid.index), std::string(sid.name.view()));
      for (const std::string& runway : RunwaysToSweep(file, sid.index, true)) {
        if (!runway.empty()) DepartFrom(runway);
        Choose(file, sid, ProcedureSlot::kSid, std::nullopt, true);
      }
      for (const ProcedureOption& transition : ListTransitions(sid.index)) {
        ++figures_.transitions;
        Choose(file, sid, ProcedureSlot::kSid, transition, true);
      }
    }
    ClearProcedure(fmc(), ProcedureSlot::kSid);
    CheckOnlyRoute("departure cleared");
  }

  void Arrivals(const routes::RouteFile& file) {
    session().SetAircraftPosition(partner_.position.latitudeDeg, partner_.position.longitudeDeg);
    LoadPlan({AirportKey(partner_.ident), AirportKey(airport_.ident)});
    CheckNamesDiffer(ListStars(airport_.ident), "STARS");
    for (const ProcedureOption& star : ListStars(airport_.ident)) {
      ++figures_.procedures;
      CheckNamesDiffer(ListTransitions(star.index), std::string(star.name.view()));
      for (const std::string& runway : RunwaysToSweep(file, star.index, false)) {
        if (!runway.empty()) ArriveOn(runway);
        Choose(file, star, ProcedureSlot::kStar, std::nullopt, false);
      }
      for (const ProcedureOption& transition : ListTransitions(star.index)) {
        ++figures_.transitions;
        Choose(file, star, ProcedureSlot::kStar, transition, false);
      }
    }
    ClearProcedure(fmc(), ProcedureSlot::kStar);
    CheckOnlyRoute("STAR cleared");
    CheckNamesDiffer(ListApproaches(airport_.ident), "APPROACHES");
    for (const ProcedureOption& approach : ListApproaches(airport_.ident)) {
      ++figures_.procedures;
      CheckNamesDiffer(ListTransitions(approach.index), std::string(approach.name.view()));
      Choose(file, approach, ProcedureSlot::kApproach, std::nullopt, false);
      for (const ProcedureOption& transition : ListTransitions(approach.index)) {
        ++figures_.transitions;
        Choose(file, approach, ProcedureSlot::kApproach, transition, false);
      }
    }
    // Each approach after a STAR that serves its runway, and the other way round.
    for (const ProcedureOption& approach : ListApproaches(airport_.ident)) {
      const std::string_view runway = file.procedure(approach.index).runway;
      const auto stars = ListStars(airport_.ident, runway);
      if (!stars.empty() && !runway.empty()) StarWithApproach(file, stars.front(), approach);
    }
    ClearProcedure(fmc(), ProcedureSlot::kStar);
    ClearProcedure(fmc(), ProcedureSlot::kApproach);
    CheckOnlyRoute("STAR and approach cleared");
  }

 private:
  corvela::FMC& fmc() { return *session().fmc(); }
  const AirportRecord& Record(bool departure) {
    return departure ? fmc().departureAirport : fmc().arrivalAirport;
  }

  void Fault(const std::string& kind, const std::string& example) {
    if (figures_.faults.size() < 4000) figures_.faults.insert(kind + ": " + example);
  }

  // One runway of the airport for each runway transition (none for a procedure without them).
  std::vector<std::string> RunwaysToSweep(const routes::RouteFile& file, std::uint32_t p,
                                          bool departure) {
    const AirportRecord& record = Record(departure);
    const auto runwayTransitions = TransitionsOf(file, p, TransitionRole::kRunway);
    if (runwayTransitions.empty()) return {""};
    std::vector<std::string> runways;
    for (const routes::Transition& t : runwayTransitions) {
      std::string runway;
      for (std::uint32_t r = 0; r < record.runwayEndCount && r < kMaxRunwayEnds && runway.empty();
           ++r) {
        const std::string_view designation = record.runwayEnds[r].designation.view();
        if (TransitionServes(t.name, designation)) runway = std::string(designation);
      }
      if (runway.empty()) {
        ++figures_.runwayTransitionsWithoutRunway;
        if (std::getenv("CORVELA_SWEEP_VERBOSE")) {
          std::string have;
          for (std::uint32_t r = 0; r < record.runwayEndCount && r < kMaxRunwayEnds; ++r) {
            have += " " + std::string(record.runwayEnds[r].designation.view());
          }
          std::cout << airport_.ident << " " << file.procedure(p).name << " " << t.name << ":"
                    << have << "\n";
        }
        continue;
      }
      runways.push_back(runway);
    }
    return runways;
  }

  const RunwayEnd* End(const AirportRecord& record, std::string_view designation) {
    for (std::uint32_t i = 0; i < record.runwayEndCount && i < kMaxRunwayEnds; ++i) {
      if (record.runwayEnds[i].designation == designation) return &record.runwayEnds[i];
    }
    return nullptr;
  }
  void DepartFrom(std::string_view runway) {
    if (const RunwayEnd* end = End(fmc().departureAirport, runway)) {
      ChooseDepartureRunway(fmc(), *end);
    }
  }
  void ArriveOn(std::string_view runway) {
    if (const RunwayEnd* end = End(fmc().arrivalAirport, runway)) ChooseArrivalRunway(fmc(), *end);
  }

  std::string Name(const ProcedureOption& procedure, const std::optional<ProcedureOption>& t) {
    std::string name = airport_.ident + " " + std::string(procedure.name.view());
    if (t) name += "." + std::string(t->name.view());
    const bool departure = ChosenIn(fmc(), ProcedureSlot::kSid).chosen &&
                           ChosenIn(fmc(), ProcedureSlot::kSid).index == procedure.index;
    const std::string_view runway =
        departure ? fmc().departureRunway.view() : fmc().arrivalRunway.view();
    if (!runway.empty()) name += " RW" + std::string(runway);
    return name;
  }

  void Choose(const routes::RouteFile& file, const ProcedureOption& procedure, ProcedureSlot slot,
              const std::optional<ProcedureOption>& transition, bool departure) {
    ++figures_.choices;
    fmc().message.Set("");
    bool chosen = slot == ProcedureSlot::kSid    ? ChooseSid(fmc(), procedure.index)
                  : slot == ProcedureSlot::kStar ? ChooseStar(fmc(), procedure.index)
                                                 : ChooseApproach(fmc(), procedure.index);
    if (chosen && transition) {
      chosen = slot == ProcedureSlot::kSid    ? ChooseSidTransition(fmc(), transition->index)
               : slot == ProcedureSlot::kStar ? ChooseStarTransition(fmc(), transition->index)
                                              : ChooseApproachTransition(fmc(), transition->index);
    }
    const std::string name = Name(procedure, transition);
    if (!chosen) {
      Fault("refused", name + " (" + std::string(fmc().message.view()) + ")");
      return;
    }
    Check(file, procedure, slot, transition, departure, name);
  }

  Idents LegFixes(const routes::RouteFile& file, const ProcedureOption& procedure,
                  ProcedureSlot slot, const std::optional<ProcedureOption>& transition,
                  bool departure) {
    Idents fixes;
    const AirportRecord& record = Record(departure);
    const auto append = [&](const std::optional<routes::Transition>& t) {
      if (t) AppendLegFixes(file, *t, record, departure, fixes);
    };
    const auto trunks = TransitionsOf(file, procedure.index, TransitionRole::kTrunk);
    const std::optional<routes::Transition> trunk =
        trunks.empty() ? std::nullopt : std::optional<routes::Transition>(trunks.front());
    std::optional<routes::Transition> chosen;
    if (transition) chosen = file.transition(transition->index);
    if (slot == ProcedureSlot::kSid) {
      append(RunwayTransitionFor(file, procedure.index, fmc().departureRunway.view()));
      append(trunk);
      append(chosen);
    } else if (slot == ProcedureSlot::kStar) {
      append(chosen);
      append(trunk);
      append(RunwayTransitionFor(file, procedure.index, fmc().arrivalRunway.view()));
    } else {
      append(chosen);
      append(trunk);
    }
    return fixes;
  }

  std::vector<Expected> ExpectedPoints(const routes::RouteFile& file,
                                       const ProcedureOption& procedure, ProcedureSlot slot,
                                       const std::optional<ProcedureOption>& transition,
                                       bool departure) {
    std::vector<Expected> expected;
    const AirportRecord& record = Record(departure);
    const auto append = [&](const std::optional<routes::Transition>& t) {
      if (t) AppendExpected(file, *t, record, departure, expected);
    };
    const auto trunk = [&]() -> std::optional<routes::Transition> {
      const auto trunks = TransitionsOf(file, procedure.index, TransitionRole::kTrunk);
      if (trunks.empty()) return std::nullopt;
      return trunks.front();
    };
    const auto chosenTransition = [&]() -> std::optional<routes::Transition> {
      if (!transition) return std::nullopt;
      return file.transition(transition->index);
    };
    if (slot == ProcedureSlot::kSid) {
      append(RunwayTransitionFor(file, procedure.index, fmc().departureRunway.view()));
      append(trunk());
      append(chosenTransition());
    } else if (slot == ProcedureSlot::kStar) {
      append(chosenTransition());
      append(trunk());
      append(RunwayTransitionFor(file, procedure.index, fmc().arrivalRunway.view()));
    } else {
      append(chosenTransition());
      append(trunk());
    }
    return expected;
  }

  void Check(const routes::RouteFile& file, const ProcedureOption& procedure, ProcedureSlot slot,
             const std::optional<ProcedureOption>& transition, bool departure,
             const std::string& name) {
    Compare(ExpectedPoints(file, procedure, slot, transition, departure),
            LegFixes(file, procedure, slot, transition, departure), departure, name);
  }

  // Two parts in a row: where the first ends at the fix the second starts from, it goes in
  // once.
  template <typename T>
  static void Join(std::vector<T>& first, const std::vector<T>& second,
                   bool (*same)(const T&, const T&)) {
    for (const T& item : second) {
      if (!first.empty() && same(first.back(), item)) {
        first.back() = item;
      } else {
        first.push_back(item);
      }
    }
  }

  // A STAR and an approach chosen together: the STAR's legs, then the approach's.
  void StarWithApproach(const routes::RouteFile& file, const ProcedureOption& star,
                        const ProcedureOption& approach) {
    ++figures_.choices;
    const std::string name =
        Name(approach, std::nullopt) + " after " + std::string(star.name.view());
    if (!ChooseApproach(fmc(), approach.index) || !ChooseStar(fmc(), star.index)) {
      Fault("refused", name + " (" + std::string(fmc().message.view()) + ")");
      return;
    }
    std::vector<Expected> expected =
        ExpectedPoints(file, star, ProcedureSlot::kStar, std::nullopt, false);
    Join<Expected>(expected,
                   ExpectedPoints(file, approach, ProcedureSlot::kApproach, std::nullopt, false),
                   [](const Expected& a, const Expected& b) {
                     return a.shape == b.shape && a.shape.front() != '(';
                   });
    // The later part's constraints, the earlier's where it has none: as the legs merge.
    Idents fixes = LegFixes(file, star, ProcedureSlot::kStar, std::nullopt, false);
    Join<std::string>(fixes,
                      LegFixes(file, approach, ProcedureSlot::kApproach, std::nullopt, false),
                      [](const std::string& a, const std::string& b) { return a == b; });
    Compare(expected, fixes, false, name, /*constraints=*/false);
  }

  void Compare(const std::vector<Expected>& expected, const Idents& fixesWant, bool departure,
               const std::string& name, bool constraints = true) {
    const auto& plan = session().flightPlan().waypoints();
    if (plan.size() < 2 || plan.front().ident != (departure ? airport_.ident : partner_.ident) ||
        plan.back().ident != (departure ? partner_.ident : airport_.ident)) {
      Fault("route ends lost", name);
      return;
    }
    Idents want;
    for (const Expected& e : expected) want.push_back(e.shape);
    Idents got;
    std::vector<std::size_t> at;  // plan index of each point of `got`
    for (std::size_t i = 1; i + 1 < plan.size(); ++i) {
      if (plan[i].ident == "(ARC)") continue;
      got.push_back(Shape(plan[i].ident));
      at.push_back(i);
    }
    Idents fixesGot;
    for (const std::string& ident : got) {
      if (ident.front() != '(' && (fixesGot.empty() || fixesGot.back() != ident)) {
        fixesGot.push_back(ident);
      }
    }
    if (fixesGot != fixesWant) {
      Fault("fixes differ from the legs' fixes", name + " want " +
                                                     ::testing::PrintToString(fixesWant) + " got " +
                                                     ::testing::PrintToString(fixesGot));
    }
    if (got != want) {
      Fault("points differ from the legs", name + " want " + ::testing::PrintToString(want) +
                                               " got " + ::testing::PrintToString(got));
      return;
    }
    // The plan as the route cache holds it, for the note of each of a place's waypoints.
    std::vector<RouteWaypoint> route(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
      route[i].ident.Set(plan[i].ident);
      route[i].latitude = plan[i].position.latitudeDeg;
      route[i].longitude = plan[i].position.longitudeDeg;
    }
    const Position field{airport_.position.latitudeDeg, airport_.position.longitudeDeg};
    for (std::size_t k = 0; k < got.size(); ++k) {
      const PlanWaypoint& waypoint = plan[at[k]];
      const Position position{waypoint.position.latitudeDeg, waypoint.position.longitudeDeg};
      if (expected[k].runway && corvela::FMC::DistanceNm(position, field) > kRunwayNearAirportNm) {
        Fault("runway point far from its airport", name + " " + got[k]);
      }
      if (std::getenv("CORVELA_SWEEP_VERBOSE") && got[k].front() == '(' && at[k] > 1) {
        const PlanWaypoint& before = plan[at[k] - 1];
        const float nm = corvela::FMC::DistanceNm(
            {before.position.latitudeDeg, before.position.longitudeDeg}, position);
        if (nm > 25) std::cout << "far " << nm << " " << name << " " << got[k] << "\n";
      }
      if (!constraints) continue;
      const RouteAnnotation* note =
          fmc().routeAnnotations->Find(route.data(), static_cast<std::uint32_t>(at[k]));
      const Expected& e = expected[k];
      const Constraint altitude = note ? note->altitudeKind : Constraint::kNone;
      const Constraint speed = note ? note->speedKind : Constraint::kNone;
      if (altitude != e.note.altitudeKind ||
          (altitude != Constraint::kNone && note->altitude1Ft != e.note.altitude1Ft) ||
          (altitude == Constraint::kBetween && note->altitude2Ft != e.note.altitude2Ft) ||
          speed != e.note.speedKind ||
          (speed != Constraint::kNone && note->speedKt != e.note.speedKt)) {
        Fault("constraint on the wrong waypoint", name + " " + got[k]);
      }
    }
  }

  // Only the route's own ends are left.
  void CheckOnlyRoute(const char* what) {
    const Idents idents = PlanIdents();
    if (idents.size() != 2) {
      Fault("stray waypoints after the choice was taken out",
            airport_.ident + " " + what + ": " + ::testing::PrintToString(idents));
    }
  }

  const navdb::Airport& airport_;
  const navdb::Airport& partner_;
  SweepFigures& figures_;
};

// The airports of the file, in ident order: all of them, or a sample spread evenly over them
// with the airports that must be swept.
std::vector<const navdb::Airport*> AirportsToSweep(const navdb::NavDatabase& world,
                                                   const routes::RouteFile& file) {
  std::vector<const navdb::Airport*> withProcedures;
  for (const navdb::Airport& airport : world.airports()) {
    if (!file.ProceduresOf(airport.ident).empty()) withProcedures.push_back(&airport);
  }
  if (SweepAll()) return withProcedures;
  std::vector<const navdb::Airport*> sample;
  const std::size_t step = std::max<std::size_t>(1, withProcedures.size() / kSampleSize);
  for (std::size_t i = step / 2; i < withProcedures.size(); i += step) {
    sample.push_back(withProcedures[i]);
  }
  for (const char* ident : kAlwaysSwept) {
    for (const navdb::Airport* airport : withProcedures) {
      if (airport->ident == ident) sample.push_back(airport);
    }
  }
  return sample;
}

TEST(ProcedureSweep, EveryProcedureOfTheSweptAirportsGoesInAsItsLegs) {
  const auto world = EmbeddedNavData();
  RouteCdu first(Look::kBoeing);  // points the linked module at the route file
  const routes::RouteFile* file = RouteData();
  ASSERT_NE(file, nullptr);
  const std::vector<const navdb::Airport*> airports = AirportsToSweep(*world, *file);
  ASSERT_GE(airports.size(), 20u);
  const navdb::Airport* boise = nullptr;
  const navdb::Airport* spokane = nullptr;
  for (const navdb::Airport& airport : world->airports()) {
    if (airport.ident == "KBOI") boise = &airport;
    if (airport.ident == "KGEG") spokane = &airport;
  }
  ASSERT_TRUE(boise && spokane);
  SweepFigures figures;
  for (const navdb::Airport* airport : airports) {
    ++figures.airports;
    const navdb::Airport& partner = airport == boise ? *spokane : *boise;
    AirportSweep sweep(*airport, partner, figures);
    sweep.Departures(*file);
    sweep.Arrivals(*file);
  }
  std::ostringstream report;
  report << figures.airports << " airports, " << figures.procedures << " procedures, "
         << figures.transitions << " transitions, " << figures.choices << " choices; "
         << figures.runwayTransitionsWithoutRunway
         << " runway transitions to a runway the airport data lack";
  std::cout << "[ sweep    ] " << report.str() << "\n";
  for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace corvela::sim::testing

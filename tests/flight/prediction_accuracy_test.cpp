// The FMC predicts, the stand-in flies, and the two agree: on each look, over a short, a medium
// and a long route, the destination time and fuel the pages show against the touchdown in the
// flight log, the top of descent against where the aircraft started down, and the predicted
// altitude at each waypoint against the altitude it was passed at. The same over clearances with
// a departure, an airway, an arrival and its ILS, whose constraints shape the profile and whose
// reversals the aircraft flies round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/fmc.h"
#include "flightplan/airway_entry.h"
#include "flightplan/predictions.h"
#include "flightplan/procedure_choice.h"
#include "flightplan/route_annotations.h"
#include "session.h"
#include "world/standard_atmosphere.h"

namespace corvela::sim {
namespace {

const std::string kFlights = CORVELA_FLIGHTS_DIR;
const std::string kPlans = CORVELA_PLANS_DIR;

// A clearance chosen on the route from origin to destination: the departure runway, the SID and
// its transition, an airway from the transition's last fix to its exit, the STAR and its
// transition (none: null), and the approach.
struct Clearance {
  const char* runway;
  const char* sid;
  const char* sidTransition;
  const char* airway;
  const char* airwayExit;
  const char* star;
  const char* starTransition;
  const char* approach;
};

// KSEA 16L ELMAA5 HQM, V27 to SEA, HELNS6 from SEA and the ILS to 10R at KPDX; and KSEA 16L
// HAROB6 ERAVE, Q1 to EASON, TMBRS4 and the ILS to 10R: the clearances the procedures flight
// scenarios fly.
constexpr Clearance kElmaaHelns{"16L", "ELMAA5", "HQM", "V27", "SEA", "HELNS6", "SEA", "ILS10R"};
constexpr Clearance kHarobTmbrs{"16L",   "HAROB6", "ERAVE", "Q1",
                                "EASON", "TMBRS4", nullptr, "ILS10R"};

// An at or below speed constraint given to a waypoint of the route, as a procedure gives it.
struct SpeedLimit {
  const char* ident;
  int casKt;
};

struct RouteCase {
  Look look;
  const char* plan;  // a file of kFlights, or with a clearance of kPlans
  double totalLb;    // the aircraft's weights at the gate
  double fuelLb;
  const Clearance* clearance = nullptr;
  std::vector<SpeedLimit> speedLimits = {};
};

std::uint32_t Named(const std::vector<ProcedureOption>& options, std::string_view name) {
  for (const ProcedureOption& option : options) {
    if (option.name == name) return option.index;
  }
  ADD_FAILURE() << name << " not listed";
  return 0;
}

std::uint32_t RouteIndexOf(corvela::FMC& fmc, std::string_view ident) {
  for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
    if (fmc.waypoints[i].ident == ident) return i;
  }
  ADD_FAILURE() << ident << " not on the route";
  return 0;
}

// Chooses the clearance into the loaded plan through the FMC's own choices, as the pages do.
void ChooseClearance(Session& session, const Clearance& c) {
  corvela::FMC& fmc = *session.fmc();
  session.RunSeconds(2);
  const AirportRecord& origin = fmc.departureAirport;
  const RunwayEnd* runway = nullptr;
  for (std::uint32_t i = 0; i < origin.runwayEndCount; ++i) {
    if (origin.runwayEnds[i].designation == c.runway) runway = &origin.runwayEnds[i];
  }
  ASSERT_NE(runway, nullptr) << c.runway;
  ChooseDepartureRunway(fmc, *runway);
  const std::uint32_t sid = Named(ListSids(origin.ident.view(), c.runway), c.sid);
  ASSERT_TRUE(ChooseSid(fmc, sid));
  ASSERT_TRUE(ChooseSidTransition(fmc, Named(ListTransitions(sid), c.sidTransition)));
  session.RunSeconds(1);
  ASSERT_TRUE(EnterAirway(fmc, RouteIndexOf(fmc, c.sidTransition), c.airway, c.airwayExit, false))
      << fmc.message.view();
  session.RunSeconds(1);
  const std::string_view destination = fmc.arrivalAirport.ident.view();
  const std::uint32_t star = Named(ListStars(destination), c.star);
  ASSERT_TRUE(ChooseStar(fmc, star));
  if (c.starTransition != nullptr) {
    ASSERT_TRUE(ChooseStarTransition(fmc, Named(ListTransitions(star), c.starTransition)));
  }
  ASSERT_TRUE(ChooseApproach(fmc, Named(ListApproaches(destination), c.approach)));
  session.RunSeconds(1);
}

void LimitSpeeds(Session& session, const std::vector<SpeedLimit>& limits) {
  if (limits.empty()) return;
  corvela::FMC& fmc = *session.fmc();
  session.RunSeconds(2);
  for (const SpeedLimit& limit : limits) {
    const RouteWaypoint& waypoint = fmc.waypoints[RouteIndexOf(fmc, limit.ident)];
    RouteAnnotation note;
    note.speedKind = routes::Constraint::kAtOrBelow;
    note.speedKt = limit.casKt;
    AnnotationsOf(fmc).SetConstraints(limit.ident, Position{waypoint.latitude, waypoint.longitude},
                                      note);
  }
  session.RunSeconds(1);
}

// The flight log has each speed-constrained waypoint passed no faster than its constraint.
void ExpectSpeedLimitsMet(const std::vector<FlightLogEntry>& log,
                          const std::vector<SpeedLimit>& limits) {
  for (const SpeedLimit& limit : limits) {
    const FlightLogEntry* passed = nullptr;
    for (const FlightLogEntry& entry : log) {
      if (entry.event == FlightLogEvent::kWaypoint && entry.ident == limit.ident) passed = &entry;
    }
    ASSERT_NE(passed, nullptr) << limit.ident;
    const double limitKt = TrueAirspeedFromCasKt(limit.casKt, passed->altitudeFt);
    EXPECT_LE(passed->speedKt, limitKt + 1)
        << limit.ident << " passed at " << passed->speedKt << " kt true, limit " << limitKt;
  }
}

// What the pages say at the gate: the destination's time and fuel.
struct PagePrediction {
  double utcMinutes = -1;
  double fuelLb = -1;
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

double MinutesOfHhmm(std::string hhmm) {
  if (!hhmm.empty() && hhmm.back() == 'Z') hhmm.pop_back();
  if (hhmm.size() != 4) return -1;
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2));
}

// Airbus F-PLN DEST line "UTC DIST EFOB"; B737 PROGRESS destination line "DTG ETA FUEL".
PagePrediction ReadDestination(Session& session, Look look) {
  PagePrediction read;
  if (look == Look::kAirbus) {
    session.Click(1, "F-PLN Page");
    session.RunFrames(1);
    const std::vector<std::string> words = Words(session.ReadScreen(1).data[11].text);
    if (words.size() == 3) {
      read.utcMinutes = MinutesOfHhmm(words[0]);
      read.fuelLb = std::stod(words[2]) * 1000;
    }
  } else {
    session.Click(1, "PROGRESS Page");
    session.RunFrames(1);
    const std::vector<std::string> words = Words(session.ReadScreen(1).data[9].text);
    if (words.size() == 3) {
      read.utcMinutes = MinutesOfHhmm(words[1]);
      read.fuelLb = std::stod(words[2]) * 1000;
    }
  }
  return read;
}

// Flies a route from the gate to a stop and compares the predictions made at the gate with the
// flight log at the limits the pilots are promised.
void FlyAndCompare(const RouteCase& c) {
  const std::string name =
      std::string(c.plan) + (c.clearance != nullptr
                                 ? std::string(" ") + c.clearance->sid + " " + c.clearance->star
                                 : std::string());
  SCOPED_TRACE(std::string(c.look == Look::kAirbus ? "airbus " : "boeing ") + name);
  Session session;
  session.OpenWindow(c.look);
  session.LoadFlightPlan((c.clearance != nullptr ? kPlans : kFlights) + "/" + c.plan);
  if (c.clearance != nullptr) {
    ChooseClearance(session, *c.clearance);
    if (::testing::Test::HasFatalFailure()) return;
  }
  LimitSpeeds(session, c.speedLimits);
  if (::testing::Test::HasFatalFailure()) return;
  Aircraft& aircraft = session.host().aircraft();
  aircraft.fuelWeightLb = c.fuelLb;
  aircraft.zeroFuelWeightLb = c.totalLb - c.fuelLb;
  session.ParkAtDeparture();
  session.RunSeconds(6);
  const PagePrediction page = ReadDestination(session, c.look);
  const RoutePredictions predicted = corvela::PredictionsOf(*session.fmc());
  ASSERT_TRUE(predicted.valid && predicted.destinationValid && predicted.topOfDescent.valid);
  // The pages show the predictions, to their minute and hundred pounds.
  ASSERT_GE(page.utcMinutes, 0);
  EXPECT_NEAR(page.utcMinutes, predicted.destinationUtcSeconds / 60, 1.0);
  EXPECT_NEAR(page.fuelLb, predicted.destinationFuelLb, 100);
  const double departureUtc = predicted.computedAtUtcSeconds;

  session.SetAutopilot(true);
  for (int i = 0; i < 8 * 360 && session.flightPhase() != FlightPhase::kArrived; ++i) {
    session.RunSeconds(10);
  }
  ASSERT_EQ(session.flightPhase(), FlightPhase::kArrived);
  const std::vector<FlightLogEntry>& log = session.host().flightLog().entries();
  const FlightLogEntry* touchdown = nullptr;
  for (const FlightLogEntry& entry : log) {
    if (entry.event == FlightLogEvent::kTouchdown) touchdown = &entry;
  }
  ASSERT_NE(touchdown, nullptr);
  const FlightLogEntry* descent = session.host().flightLog().DescentStart();
  ASSERT_NE(descent, nullptr);

  // Touchdown within 2 % of the flight's time (at least 2 minutes) of the page's time.
  const double flownMinutes = (touchdown->utcSeconds - departureUtc) / 60;
  const double timeErrorMinutes = touchdown->utcSeconds / 60 - page.utcMinutes;
  EXPECT_LE(std::fabs(timeErrorMinutes), std::max(2.0, 0.02 * flownMinutes));
  // Fuel at the destination within 3 % of what the stand-in has left.
  const double fuelError = touchdown->fuelLb - page.fuelLb;
  EXPECT_LE(std::fabs(fuelError), 0.03 * touchdown->fuelLb);
  // Down within 5 NM of the top of descent.
  const double descentErrorNm =
      descent->remainingNm - predicted.topOfDescent.distanceToDestinationNm;
  EXPECT_LE(std::fabs(descentErrorNm), 5.0);
  // Each waypoint passed within 300 ft of its predicted altitude.
  double worstAltitudeFt = 0;
  for (const FlightLogEntry& entry : log) {
    if (entry.event != FlightLogEvent::kWaypoint || entry.index == 0) continue;
    const WaypointPrediction& at = predicted.waypoints.at(entry.index);
    ASSERT_TRUE(at.valid) << entry.ident;
    const double error = entry.altitudeFt - at.altitudeFt;
    EXPECT_LE(std::fabs(error), 300.0)
        << entry.ident << " flown " << entry.altitudeFt << " predicted " << at.altitudeFt;
    if (std::fabs(error) > std::fabs(worstAltitudeFt)) worstAltitudeFt = error;
  }
  ExpectSpeedLimitsMet(log, c.speedLimits);
  std::printf(
      "%s %s: flown %.1f min, touchdown %+.1f min from the page's %02d%02d, fuel %.0f lb "
      "(%+.0f lb, %+.2f %%), descent started %+.1f NM from the T/D, worst waypoint "
      "altitude %+.0f ft\n",
      c.look == Look::kAirbus ? "airbus" : "boeing", name.c_str(), flownMinutes, timeErrorMinutes,
      static_cast<int>(page.utcMinutes) / 60, static_cast<int>(page.utcMinutes) % 60,
      touchdown->fuelLb, fuelError, 100 * fuelError / touchdown->fuelLb, descentErrorNm,
      worstAltitudeFt);
}

TEST(PredictionAccuracy, TheStandInFliesWhatTheFmcPredicts) {
  const RouteCase cases[] = {
      {Look::kAirbus, "KSEA-KPDX.pln", 150000, 30000},
      {Look::kAirbus, "KSEA-KLAX.pln", 150000, 30000},
      {Look::kAirbus, "KSEA-KJFK.pln", 165000, 45000},
      {Look::kBoeing, "KSEA-KPDX.pln", 150000, 30000},
      {Look::kBoeing, "KSEA-KLAX.pln", 150000, 30000},
      {Look::kBoeing, "KSEA-KJFK.pln", 165000, 45000},
  };
  for (const RouteCase& c : cases) FlyAndCompare(c);
}

// The clearances with their procedures: ELMAA5 turns back twice (from its first intercept point
// to PEAKK, and at HQM onto the airway) and HELNS6 turns back at SCAPO towards the final; the
// aircraft flies those reversals round and is predicted where it passes them.
TEST(PredictionAccuracy, ClearancesWithProceduresFlyWhatTheFmcPredicts) {
  const RouteCase cases[] = {
      {Look::kAirbus, "ksea_kpdx_direct.pln", 150000, 30000, &kElmaaHelns},
      {Look::kAirbus, "ksea_kpdx_direct.pln", 150000, 30000, &kHarobTmbrs},
      {Look::kBoeing, "ksea_kpdx_direct.pln", 150000, 30000, &kElmaaHelns},
      {Look::kBoeing, "ksea_kpdx_direct.pln", 150000, 30000, &kHarobTmbrs},
  };
  for (const RouteCase& c : cases) FlyAndCompare(c);
}

// Speed constraints as procedures give them: one in the climb (up to BTG) and two in the
// descent (from the deceleration before EHF, in the cruise, and a slower one before PDZ, the
// last waypoint before the runway). The aircraft flies them as selected and passes each
// waypoint no faster, and the predictions still agree with the flight.
TEST(PredictionAccuracy, SpeedConstraintsAreFlownAsPredicted) {
  const std::vector<SpeedLimit> limits = {{"BTG", 240}, {"EHF", 250}, {"PDZ", 230}};
  const RouteCase cases[] = {
      {Look::kAirbus, "KSEA-KLAX.pln", 150000, 30000, nullptr, limits},
      {Look::kBoeing, "KSEA-KLAX.pln", 150000, 30000, nullptr, limits},
  };
  for (const RouteCase& c : cases) FlyAndCompare(c);
}

}  // namespace
}  // namespace corvela::sim

// Whole flights through scripts: the autopilot flies the GPS module's active plan from the
// departure runway to a stop on the arrival runway, as the FMC sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/fmc.h"
#include "frontends/flight_controls.h"
#include "frontends/script.h"
#include "hostapi/sim_host.h"
#include "navdb/geodesy.h"
#include "session.h"
#include "world/flight_profile.h"
#include "world/plan_waypoints.h"
#include "world/route_geometry.h"

namespace corvela::sim {
namespace {

const std::string kFlights = CORVELA_FLIGHTS_DIR;

struct Sample {
  nlohmann::json aircraft;
  double remainingNm = 0;
  std::size_t navEvents = 0;  // NAV 1 frequency events sent so far
};

// A session with a script runner; each Run is a few more lines of the same script.
class ScriptedFlight {
 public:
  ScriptedFlight() : runner_(session_, out_, errors_) {}

  int Run(const std::string& lines) {
    out_.str("");
    std::istringstream script(lines);
    return runner_.Run(script, "flight.txt");
  }
  nlohmann::json Aircraft() {
    EXPECT_EQ(Run("aircraft\n"), ScriptRunner::kOk) << errors_.str();
    return nlohmann::json::parse(out_.str());
  }
  std::size_t Nav1Events() const {
    std::size_t count = 0;
    for (const KeyEvent& event : session_.KeyEvents()) {
      if (event.event == corvela::key_events::kNav1Set) ++count;
    }
    return count;
  }
  // Samples every two seconds until the flight is over or three hours have passed.
  std::vector<Sample> FlyToTheEnd() {
    std::vector<Sample> samples;
    for (int i = 0; i < 5400; ++i) {
      EXPECT_EQ(Run("seconds 2\n"), ScriptRunner::kOk) << errors_.str();
      samples.push_back({Aircraft(), session_.RemainingNm(), Nav1Events()});
      if (samples.back().aircraft["phase"] == "arrived") break;
    }
    return samples;
  }

  Session session_;
  std::ostringstream out_;
  std::ostringstream errors_;
  ScriptRunner runner_;
};

navdb::Position PositionOf(const nlohmann::json& aircraft) {
  return {aircraft["lat"].get<double>(), aircraft["lon"].get<double>()};
}

const navdb::RunwayEnd& EndOf(const navdb::Runway& runway, const std::string& designation) {
  return runway.ends[0].designation == designation ? runway.ends[0] : runway.ends[1];
}

TEST(Flight, KseaToKpdxFromRunwayToRunway) {
  ScriptedFlight flight;
  ASSERT_EQ(flight.Run("plan load \"" + kFlights + "/KSEA-KPDX.pln\"\nseconds 2\n"),
            ScriptRunner::kOk)
      << flight.errors_.str();
  // The ILS of 10R armed as the radio page would arm it.
  corvela::FMC& fmc = *flight.session_.fmc();
  fmc.ilsFrequency = 110.5f;
  fmc.ilsCourse = 103;
  fmc.ilsArmed = true;
  ASSERT_EQ(flight.Run("autopilot on\n"), ScriptRunner::kOk);
  const nlohmann::json start = flight.Aircraft();
  const std::vector<Sample> samples = flight.FlyToTheEnd();
  ASSERT_FALSE(samples.empty());
  const nlohmann::json& end = samples.back().aircraft;
  ASSERT_EQ(end["phase"], "arrived") << end.dump();

  const FlightPlan& plan = flight.session_.flightPlan();
  const auto& waypoints = plan.waypoints();
  ASSERT_EQ(waypoints.size(), 5u);

  // The active waypoint advances one at a time, in order, to the destination.
  int active = start["active_waypoint"];
  EXPECT_EQ(active, 1);
  for (const Sample& sample : samples) {
    const int now = sample.aircraft["active_waypoint"];
    EXPECT_TRUE(now == active || now == active + 1) << active << " then " << now;
    active = now;
  }
  EXPECT_EQ(active, 4);

  // Each fly-by turn is flown within a mile of the arc that 25° of bank draws.
  for (std::size_t i = 1; i + 1 < waypoints.size(); ++i) {
    double closestNm = 1e9;
    double speedKt = 0;
    for (const Sample& sample : samples) {
      const double nm = navdb::DistanceNm(PositionOf(sample.aircraft), waypoints[i].position);
      if (nm < closestNm) {
        closestNm = nm;
        speedKt = sample.aircraft["gs_kt"];
      }
    }
    const double inbound = navdb::NormalizedDeg(
        navdb::InitialBearingDeg(waypoints[i].position, waypoints[i - 1].position) + 180);
    const double outbound =
        navdb::InitialBearingDeg(waypoints[i].position, waypoints[i + 1].position);
    const double halfTurn = std::fabs(TurnDeg(inbound, outbound)) / 2 * navdb::kRadiansPerDegree;
    const double arcFromWaypointNm = TurnRadiusNm(speedKt) * (1 / std::cos(halfTurn) - 1);
    EXPECT_LE(closestNm, arcFromWaypointNm + 1.0) << waypoints[i].ident;
  }

  // The remaining distance falls to about 0; on final it may grow a little as the approach
  // swings out to the runway's axis.
  double least = samples.front().remainingNm;
  for (const Sample& sample : samples) {
    EXPECT_LE(sample.remainingNm, least + 3.0) << sample.aircraft.dump();
    least = std::min(least, sample.remainingNm);
  }
  EXPECT_LT(samples.back().remainingNm, 2.0);

  // The cruising altitude is reached, held and left; fuel only goes down.
  bool cruised = false;
  bool leftCruise = false;
  double fuel = start["fuel_lb"];
  for (const Sample& sample : samples) {
    const double altitude = sample.aircraft["alt_ft"];
    if (sample.aircraft["phase"] == "cruise" && std::fabs(altitude - 16000) < 1) cruised = true;
    if (cruised && altitude < 15000) leftCruise = true;
    EXPECT_LE(sample.aircraft["fuel_lb"].get<double>(), fuel);
    fuel = sample.aircraft["fuel_lb"];
  }
  EXPECT_TRUE(cruised);
  EXPECT_TRUE(leftCruise);
  EXPECT_LT(end["fuel_lb"].get<double>(), start["fuel_lb"].get<double>() - 500);
  EXPECT_DOUBLE_EQ(end["total_lb"].get<double>() - end["fuel_lb"].get<double>(),
                   start["total_lb"].get<double>() - start["fuel_lb"].get<double>());

  // Stopped on runway 10R of KPDX, between its thresholds and on its centre line.
  const navdb::Airport* kpdx = flight.session_.host().navDatabase()->AirportByKey("A      KPDX");
  ASSERT_NE(kpdx, nullptr);
  const navdb::Runway* runway = nullptr;
  for (const navdb::Runway& candidate : kpdx->runways) {
    if (candidate.designation == "10R-28L") runway = &candidate;
  }
  ASSERT_NE(runway, nullptr);
  const LegOffset onRunway = OffsetFromLeg(EndOf(*runway, "10R").threshold,
                                           EndOf(*runway, "28L").threshold, PositionOf(end));
  const double alongMetres = onRunway.alongTrackNm * 1852;
  EXPECT_GT(alongMetres, 0);
  EXPECT_LT(alongMetres, runway->lengthMetres);
  EXPECT_LT(std::fabs(onRunway.crossTrackNm * 1852), runway->widthMetres / 2);
  EXPECT_TRUE(end["on_ground"].get<bool>());
  EXPECT_EQ(end["gs_kt"].get<double>(), 0);

  // The ILS auto-tune, where the FMC has it, fires once, within 30 NM of the end.
  std::size_t before = 0;
  for (const Sample& sample : samples) {
    if (sample.navEvents != before) {
      EXPECT_LT(sample.remainingNm, 30.5);
    }
    before = sample.navEvents;
  }
  EXPECT_LE(before, 1u);
}

TEST(Flight, WithoutAnArrivalRunwayItLandsAtTheAirport) {
  // A plain description names no runways.
  ScriptedFlight plain;
  ASSERT_EQ(plain.Run("plan load \"" + kFlights + "/KSEA-KPDX.pln\"\n"), ScriptRunner::kOk);
  plain.session_.flightPlan().SetDescription("KSEA, KPDX");
  ASSERT_EQ(plain.Run("seconds 2\nautopilot on\nfly until arrival within 7200\n"),
            ScriptRunner::kOk)
      << plain.errors_.str();
  const nlohmann::json end = plain.Aircraft();
  const navdb::Position kpdx = plain.session_.flightPlan().waypoints().back().position;
  EXPECT_LT(navdb::DistanceNm(PositionOf(end), kpdx), 1.5) << end.dump();
  EXPECT_EQ(end["phase"], "arrived");
}

TEST(Flight, DirectToMidFlightTurnsAtOnce) {
  ScriptedFlight flight;
  ASSERT_EQ(flight.Run("plan load \"" + kFlights +
                       "/KSEA-KPDX.pln\"\nseconds 2\nautopilot on\nfly until waypoint 2\n"
                       "seconds 60\n"),
            ScriptRunner::kOk)
      << flight.errors_.str();
  const double headingBefore = flight.Aircraft()["heading"];
  // As the FMC goes direct: the target's key, then the direct-to.
  GpsModuleEmulation& gps = flight.session_.host().gps();
  gps.WriteText(Property::kFlightPlanNewWaypointICAO, "VK1    BTG  ");
  gps.WriteNumber(Property::kFlightPlanDirectToDestination, 1);
  const navdb::Position btg = flight.session_.flightPlan().waypoints()[1].position;
  ASSERT_EQ(flight.session_.flightPlan().activeIndex(), 1u);
  ASSERT_EQ(flight.Run("seconds 1\n"), ScriptRunner::kOk);
  const nlohmann::json turning = flight.Aircraft();
  const double bearing = navdb::InitialBearingDeg(PositionOf(turning), btg);
  // Within a second the heading has moved toward the new target ...
  EXPECT_LT(std::fabs(TurnDeg(turning["heading"], bearing)),
            std::fabs(TurnDeg(headingBefore, bearing)) - 1.0);
  // ... and soon the aircraft flies straight at it.
  ASSERT_EQ(flight.Run("seconds 60\n"), ScriptRunner::kOk);
  const nlohmann::json settled = flight.Aircraft();
  EXPECT_LT(
      std::fabs(TurnDeg(settled["heading"], navdb::InitialBearingDeg(PositionOf(settled), btg))),
      3.0);
  EXPECT_EQ(settled["active_ident"], "BTG");
}

// When the tanks run dry the flight stops where it is, and says so.
TEST(Flight, RunningOutOfFuelStopsTheFlight) {
  struct Case {
    const char* what;
    const char* before;  // script lines before `fly until arrival`
    bool airborne;       // where the flight stops
  };
  const Case cases[] = {
      {"no fuel on the ground", "weights 120000 0\nautopilot on\n", false},
      {"dry in the climb", "weights 120300 300\nautopilot on\n", true},
      {"dry in the cruise", "autopilot on\nfly until waypoint 3\nweights 120100 100\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedFlight flight;
    ASSERT_EQ(flight.Run("plan load \"" + kFlights + "/KSEA-KPDX.pln\"\nseconds 2\n" + c.before),
              ScriptRunner::kOk)
        << flight.errors_.str();
    EXPECT_EQ(flight.Run("fly until arrival\n"), ScriptRunner::kExpectFailed);
    EXPECT_NE(flight.errors_.str().find("the aircraft ran out of fuel and the flight stopped"),
              std::string::npos)
        << flight.errors_.str();
    const nlohmann::json stopped = flight.Aircraft();
    EXPECT_EQ(stopped["phase"], "out of fuel");
    EXPECT_EQ(stopped["fuel_lb"].get<double>(), 0);
    EXPECT_EQ(stopped["gs_kt"].get<double>(), 0);
    EXPECT_EQ(!stopped["on_ground"].get<bool>(), c.airborne);
    EXPECT_EQ(FlightStatusText(flight.session_).rfind("OUT OF FUEL: THE FLIGHT STOPPED", 0), 0u)
        << FlightStatusText(flight.session_);
    // Nothing moves it on, and the autopilot will not start without fuel.
    ASSERT_EQ(flight.Run("seconds 60\nautopilot on\nseconds 5\n"), ScriptRunner::kOk);
    const nlohmann::json later = flight.Aircraft();
    EXPECT_EQ(later["lat"], stopped["lat"]);
    EXPECT_EQ(later["lon"], stopped["lon"]);
    EXPECT_EQ(later["phase"], "out of fuel");
  }
}

// A plan of 1,000 waypoints zig-zagging 0.1 NM either side of the line from KSEA to KPDX: legs
// far shorter than any turn, and twice as long in all as the line.
PlanContents ZigZagPlan(const navdb::NavDatabase& db, const std::string& description) {
  PlanContents plan;
  const PlanWaypoint ksea = WaypointOfKey(&db, "A      KSEA ").value();
  const PlanWaypoint kpdx = WaypointOfKey(&db, "A      KPDX ").value();
  const double courseDeg = navdb::InitialBearingDeg(ksea.position, kpdx.position);
  const double lengthNm = navdb::DistanceNm(ksea.position, kpdx.position);
  plan.waypoints.push_back(ksea);
  constexpr int kZigZags = 1000;
  for (int i = 1; i <= kZigZags; ++i) {
    const navdb::Position onLine =
        PointAlong(ksea.position, courseDeg, lengthNm * i / (kZigZags + 1));
    const double sideDeg = courseDeg + (i % 2 == 0 ? 90.0 : -90.0);
    char ident[8];
    std::snprintf(ident, sizeof ident, "Z%04d", i);
    plan.waypoints.push_back(UserWaypoint(ident, PointAlong(onLine, sideDeg, 0.1)));
  }
  plan.waypoints.push_back(kpdx);
  plan.description = description;
  plan.cruisingAltitudeMetres = 29200 * navdb::kMetresPerFoot;
  return plan;
}

// How far past the runway's end an approach's runway waypoint may lie.
constexpr double kDisplacedThresholdNm = 0.5;

struct ZigZagCase {
  const char* description;
  bool toRunway;
};

TEST(Flight, ZigZagPlanIsSequencedWaypointByWaypointAndLands) {
  const ZigZagCase cases[] = {{"TOVAQ - KSEA/16L, KPDX/10R", true}, {"KSEA, KPDX", false}};
  for (const ZigZagCase& c : cases) {
    SCOPED_TRACE(c.description);
    Session session;
    const navdb::NavDatabase& db = *session.host().navDatabase();
    session.flightPlan().Load(ZigZagPlan(db, c.description));
    session.ParkAtDeparture();
    if (c.toRunway) session.OpenWindow(Look::kAirbus);  // the FMC publishes the runways
    session.RunSeconds(3);
    session.SetAutopilot(true);
    const FlightPlan& plan = session.flightPlan();
    const double frameSeconds = 1.0 / session.host().clock().framesPerSecond();
    const double mostDropFeet = kMostDescentFpm / 60.0 * frameSeconds + 1e-6;
    std::size_t active = plan.activeIndex();
    double altitude = session.aircraft().altitudeFeet;
    double highest = altitude;
    FlightPhase phase = session.flightPhase();
    int aheadSequences = 0;
    const navdb::Position ksea = plan.waypoints().front().position;
    const navdb::Position kpdx = plan.waypoints().back().position;
    int steepFrames = 0;
    for (long frame = 0; frame < 4 * 3600 * 18 && phase != FlightPhase::kArrived; ++frame) {
      session.RunFrames(1);
      const Aircraft& aircraft = session.aircraft();
      const navdb::Position here{aircraft.latitude, aircraft.longitude};
      // Each waypoint left behind was reached or turned at: along the route it lies no further
      // ahead of the aircraft than a turn's anticipation.
      const double aircraftAlongNm = OffsetFromLeg(ksea, kpdx, here).alongTrackNm;
      for (std::size_t passed = active; passed < plan.activeIndex(); ++passed) {
        const double aheadNm =
            OffsetFromLeg(ksea, kpdx, plan.waypoints()[passed].position).alongTrackNm -
            aircraftAlongNm;
        if (aheadNm > 0.5) ++aheadSequences;
      }
      EXPECT_LE(plan.activeIndex(), active + 1);
      active = plan.activeIndex();
      // Never down faster than the aircraft can, but for the flare onto the runway.
      const bool touchdown =
          phase != FlightPhase::kLanding && session.flightPhase() == FlightPhase::kLanding;
      if (altitude - aircraft.altitudeFeet > mostDropFeet + (touchdown ? 50.0 : 0.0)) {
        ++steepFrames;
      }
      altitude = aircraft.altitudeFeet;
      highest = std::max(highest, altitude);
      phase = session.flightPhase();
    }
    EXPECT_EQ(aheadSequences, 0);
    EXPECT_EQ(steepFrames, 0);
    EXPECT_GT(highest, 10000.0);
    ASSERT_EQ(phase, FlightPhase::kArrived);
    EXPECT_EQ(active, plan.size() - 1);
    const navdb::Position end{session.aircraft().latitude, session.aircraft().longitude};
    const navdb::Airport* kpdxAirport = db.AirportByKey("A      KPDX");
    ASSERT_NE(kpdxAirport, nullptr);
    if (!c.toRunway) {
      EXPECT_LT(navdb::DistanceNm(end, kpdxAirport->position), 1.5);
      continue;
    }
    const navdb::Runway* runway = nullptr;
    for (const navdb::Runway& candidate : kpdxAirport->runways) {
      if (candidate.designation == "10R-28L") runway = &candidate;
    }
    ASSERT_NE(runway, nullptr);
    const LegOffset onRunway =
        OffsetFromLeg(EndOf(*runway, "10R").threshold, EndOf(*runway, "28L").threshold, end);
    EXPECT_GT(onRunway.alongTrackNm * 1852, 0);
    EXPECT_LT(onRunway.alongTrackNm * 1852, runway->lengthMetres);
    EXPECT_LT(std::fabs(onRunway.crossTrackNm * 1852), runway->widthMetres / 2);
  }
}

// An approach that ends at its runway waypoint (here past the runway's end, as at a displaced
// threshold) is flown straight in: down its last leg through the waypoint, landing beyond it
// on that runway with the waypoint still active, never out to a final of the stand-in's own.
TEST(Flight, ApproachEndingAtItsRunwayWaypointLandsStraightIn) {
  Session session;
  const navdb::NavDatabase& db = *session.host().navDatabase();
  const navdb::Airport* kpdx = db.AirportByKey("A      KPDX");
  ASSERT_NE(kpdx, nullptr);
  const navdb::Runway* runway = nullptr;
  for (const navdb::Runway& candidate : kpdx->runways) {
    if (candidate.designation == "10R-28L") runway = &candidate;
  }
  ASSERT_NE(runway, nullptr);
  const navdb::RunwayEnd& end10R = EndOf(*runway, "10R");
  const navdb::Position threshold =
      PointAlong(end10R.threshold, end10R.trueHeadingDeg, kDisplacedThresholdNm);
  PlanContents plan;
  plan.waypoints.push_back(WaypointOfKey(&db, "A      KSEA ").value());
  plan.waypoints.push_back(
      UserWaypoint("FINAL", PointAlong(threshold, end10R.trueHeadingDeg + 180.0, 20.0)));
  plan.waypoints.push_back(UserWaypoint("RW10R", threshold));
  plan.waypoints.push_back(WaypointOfKey(&db, "A      KPDX ").value());
  plan.description = "TOVAQ - KSEA/16L, KPDX/10R";
  plan.cruisingAltitudeMetres = 20000 * navdb::kMetresPerFoot;
  session.flightPlan().Load(plan);
  session.ParkAtDeparture();
  session.OpenWindow(Look::kAirbus);  // the FMC publishes the runways
  session.RunSeconds(3);
  session.SetAutopilot(true);
  for (int i = 0; i < 2 * 360 && session.flightPhase() != FlightPhase::kArrived; ++i) {
    session.RunSeconds(10);
  }
  ASSERT_EQ(session.flightPhase(), FlightPhase::kArrived);
  EXPECT_EQ(session.flightPlan().activeIndex(), 2u);
  const navdb::Position stop{session.aircraft().latitude, session.aircraft().longitude};
  const LegOffset onRunway = OffsetFromLeg(threshold, EndOf(*runway, "28L").threshold, stop);
  EXPECT_GT(onRunway.alongTrackNm, 0);
  EXPECT_LT(onRunway.alongTrackNm * 1852, runway->lengthMetres);
  EXPECT_LT(std::fabs(onRunway.crossTrackNm * 1852), runway->widthMetres / 2);
}

TEST(Flight, ScriptCommandsRefuseWhatTheyCannotDo) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"fly until arrival within 10\n", ScriptRunner::kExpectFailed, "nothing flies it"},
      {"plan load \"" CORVELA_FLIGHTS_DIR "/KSEA-KPDX.pln\"\nautopilot on\n"
       "fly until arrival within 60\n",
       ScriptRunner::kExpectFailed, "60 s passed first"},
      {"autopilot maybe\n", ScriptRunner::kBadLine, "autopilot on or autopilot off"},
      {"fly until waypoint -1\n", ScriptRunner::kBadLine, "whole number"},
      {"fly until remaining nan\n", ScriptRunner::kBadLine, "\"nan\" is not a number"},
      {"fly until arrival within inf\n", ScriptRunner::kBadLine, "\"inf\" is not a number"},
      {"fly to KPDX\n", ScriptRunner::kBadLine, "fly until arrival"},
      {"rate 256\n", ScriptRunner::kBadLine, "from 1 to 128"},
      {"seconds inf\n", ScriptRunner::kBadLine, "\"inf\" is not a number"},
  };
  for (const Case& c : cases) {
    ScriptedFlight flight;
    EXPECT_EQ(flight.Run(c.script), c.status) << c.script;
    EXPECT_NE(flight.errors_.str().find(c.message), std::string::npos)
        << c.script << flight.errors_.str();
  }
}

TEST(Flight, RateAndAircraftLine) {
  ScriptedFlight flight;
  ASSERT_EQ(flight.Run("rate 64\n"), ScriptRunner::kOk);
  EXPECT_EQ(flight.session_.host().clock().rate(), 64);
  const nlohmann::json line = flight.Aircraft();
  for (const char* key : {"lat", "lon", "alt_ft", "heading", "gs_kt", "vs_fpm", "on_ground",
                          "total_lb", "fuel_lb", "active_waypoint", "phase"}) {
    EXPECT_TRUE(line.contains(key)) << key;
  }
  EXPECT_EQ(line["phase"], "parked");
  EXPECT_EQ(line["active_waypoint"], -1);
}

// The cruise altitude typed on PERF INIT goes into the simulator's plan and is what the stand-in
// flies, below the plan's own 16,000 ft, and the page keeps showing it.
TEST(Flight, TheCruiseAltitudeEnteredIsFlownAndStays) {
  ScriptedFlight flight;
  ASSERT_EQ(flight.Run("look boeing\nplan load \"" + kFlights +
                       "/KSEA-KPDX.pln\"\nseconds 2\nclick \"MENU Page\"\nlsk L3\ntype 120\n"
                       "lsk R1\nseconds 2\nexpect data R1 \"12000\"\nautopilot on\n"),
            ScriptRunner::kOk)
      << flight.errors_.str();
  EXPECT_NEAR(flight.session_.flightPlan().cruisingAltitudeMetres() * 3.2808, 12000, 1);
  double highestFt = 0;
  bool cruised = false;
  for (const Sample& sample : flight.FlyToTheEnd()) {
    highestFt = std::max(highestFt, sample.aircraft["alt_ft"].get<double>());
    cruised = cruised || sample.aircraft["phase"] == "cruise";
  }
  EXPECT_TRUE(cruised);
  EXPECT_NEAR(highestFt, 12000, 50);
  EXPECT_EQ(flight.Run("expect data R1 \"12000\"\n"), ScriptRunner::kOk) << flight.errors_.str();
}

// The simulator's UTC clock: seconds since midnight of the simulator's date, and as a clock shows
// them, cut to the whole second.
TEST(Flight, TheAircraftLineCarriesTheSimulatorsUtcClock) {
  ScriptedFlight flight;
  nlohmann::json line = flight.Aircraft();
  EXPECT_EQ(line["utc_s"], 0.0);
  EXPECT_EQ(line["utc"], "00:00:00");
  ASSERT_EQ(flight.Run("seconds 3725.5\n"), ScriptRunner::kOk) << flight.errors_.str();
  line = flight.Aircraft();
  EXPECT_EQ(line["utc_s"], 3725.5);
  EXPECT_EQ(line["utc"], "01:02:05");
  ASSERT_EQ(flight.Run("seconds 36000\n"), ScriptRunner::kOk) << flight.errors_.str();
  EXPECT_EQ(flight.Aircraft()["utc"], "11:02:05");
  // Many frames of 1/18 s add up to a hair under the second: the text agrees with utc_s.
  ASSERT_EQ(flight.Run("seconds 598.5\n"), ScriptRunner::kOk) << flight.errors_.str();
  line = flight.Aircraft();
  EXPECT_EQ(line["utc_s"], 40324.0);
  EXPECT_EQ(line["utc"], "11:12:04");
}

}  // namespace
}  // namespace corvela::sim

namespace corvela::sim {
namespace {

// The FMC's altitude through the autopilot altitude key event: climbed to at the profile's rate
// and held, then descended to at its descent rate; the 3° path to the runway still lands it.
TEST(Flight, TheSelectedAltitudeIsFlownToAndHeld) {
  ScriptedFlight flight;
  ASSERT_EQ(flight.Run("plan load \"" + kFlights + "/KSEA-KPDX.pln\"\nseconds 2\n"),
            ScriptRunner::kOk)
      << flight.errors_.str();
  StandInHost& host = flight.session_.host();
  host.TriggerKeyEvent(corvela::key_events::kApAltVarSetEnglish, 9000);
  ASSERT_EQ(host.autopilot().selectedAltitudeFeet(), 9000);
  ASSERT_EQ(flight.Run("autopilot on\nseconds 400\n"), ScriptRunner::kOk)
      << flight.errors_.str();
  nlohmann::json level = flight.Aircraft();
  EXPECT_EQ(level["alt_ft"], 9000.0) << level.dump();
  EXPECT_EQ(level["phase"], "cruise");

  host.TriggerKeyEvent(corvela::key_events::kApAltVarSetEnglish, 6000);
  ASSERT_EQ(flight.Run("seconds 20\n"), ScriptRunner::kOk);
  const nlohmann::json down = flight.Aircraft();
  EXPECT_EQ(down["phase"], "descent");
  EXPECT_NEAR(down["vs_fpm"].get<double>(),
              -host.autopilot().performance().DescentRateFpm(down["alt_ft"]), 1.0)
      << down.dump();
  ASSERT_EQ(flight.Run("seconds 120\n"), ScriptRunner::kOk);
  EXPECT_EQ(flight.Aircraft()["alt_ft"], 6000.0);

  // A lower selection than the field still ends on the runway, down the 3° path.
  ASSERT_EQ(flight.Run("fly until arrival within 7200\n"), ScriptRunner::kOk)
      << flight.errors_.str();
  EXPECT_EQ(flight.Aircraft()["phase"], "arrived");
}

}  // namespace
}  // namespace corvela::sim

namespace corvela::sim {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The flight log: each waypoint passed, the start of the descent and the touchdown, as JSON lines;
// and the check of the constraints a plan's waypoint altitudes give, as the FMC exports them.
TEST(Flight, TheFlightLogAndTheConstraintsCheck) {
  ScriptedFlight flight;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("corvela_flight_log_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string log = (folder / "log.jsonl").string();
  ASSERT_EQ(flight.Run("plan load \"" + kFlights +
                       "/KSEA-KPDX.pln\"\nseconds 2\nautopilot on\nrate 128\n"
                       "fly until arrival within 7200\nlog \"" + log + "\"\n"),
            ScriptRunner::kOk)
      << flight.errors_.str();
  std::ifstream in(log);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  std::vector<std::string> events;
  for (const nlohmann::json& line : lines) {
    events.push_back(line["event"].get<std::string>() + " " + line["ident"].get<std::string>());
  }
  // Descent starts with BTG active, before it is passed.
  EXPECT_EQ(events, (std::vector<std::string>{"waypoint SEA", "waypoint OLM", "descent BTG",
                                              "waypoint BTG", "touchdown KPDX"}));
  for (const char* key : {"utc_s", "utc", "alt_ft", "fuel_lb", "phase", "remaining_nm"}) {
    EXPECT_TRUE(lines.front().contains(key)) << key;
  }
  EXPECT_EQ(lines[1]["alt_ft"], 16000.0);

  std::ifstream source(kFlights + "/KSEA-KPDX.pln");
  const std::string plan((std::istreambuf_iterator<char>(source)), {});
  struct Case {
    const char* what;
    const char* olm;  // OLM's and BTG's altitudes in the constraint plan
    const char* btg;
    int status;
  };
  const Case cases[] = {
      {"met: at or above in the climb, at or below in the descent", "+015000.00", "+009000.00",
       ScriptRunner::kOk},
      {"too low in the climb", "+017000.00", "+009000.00", ScriptRunner::kExpectFailed},
      {"too high in the descent", "+015000.00", "+001000.00", ScriptRunner::kExpectFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string constrained = Replaced(
        plan, "W122° 54' 06.60\",+000000.00", std::string("W122° 54' 06.60\",") + c.olm);
    constrained = Replaced(constrained, "W122° 35' 29.53\",+000000.00",
                           std::string("W122° 35' 29.53\",") + c.btg);
    const std::filesystem::path file = folder / "constraints.pln";
    std::ofstream(file) << constrained;
    flight.errors_.str("");
    EXPECT_EQ(flight.Run("expect constraints met \"" + file.string() + "\"\n"), c.status)
        << flight.errors_.str() << flight.out_.str();
    if (c.status != ScriptRunner::kOk) {
      EXPECT_NE(flight.errors_.str().find("constraints not met at"), std::string::npos);
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace corvela::sim

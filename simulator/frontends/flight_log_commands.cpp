#include "frontends/flight_log_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "frontends/flight_commands.h"
#include "navdb/navdb.h"
#include "world/pln_file.h"

namespace corvela::sim {

namespace {

// The exported plan gives a constraint's altitude in feet, rounded; a crossing this close
// to it meets it.
constexpr double kMeetsWithinFt = 1;
// Where an "at" is met: within this of it.
constexpr double kAtWithinFt = 100;

constexpr std::array<const char*, 3> kEventNames = {"waypoint", "descent", "touchdown"};

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

std::string UtcText(double secondsOfDay) {
  const long whole = static_cast<long>(secondsOfDay);
  std::ostringstream text;
  text << std::setfill('0') << std::setw(2) << whole / 3600 << ':' << std::setw(2)
       << whole / 60 % 60 << ':' << std::setw(2) << whole % 60;
  return text.str();
}

void WriteLog(Session& session, const std::string& file) {
  std::ofstream out(file);
  if (!out) throw std::invalid_argument("cannot write the flight log to \"" + file + "\"");
  for (const FlightLogEntry& entry : session.host().flightLog().entries()) {
    out << FlightLogLine(entry) << "\n";
  }
}

// The newest plan the module exported into the documents folder.
std::filesystem::path NewestExport(Session& session) {
  const std::filesystem::path folder =
      session.host().DocumentsFolderForModule() / "Flight Simulator X Files";
  std::filesystem::path newest;
  std::filesystem::file_time_type newestTime{};
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.path().extension() != ".pln") continue;
    const auto time = item.last_write_time(error);
    if (newest.empty() || time > newestTime) {
      newest = item.path();
      newestTime = time;
    }
  }
  if (newest.empty()) throw FlightCheckFailed("no exported plan in " + folder.string());
  return newest;
}

// The log entry of the waypoint passed with that ident at or after `from`.
const FlightLogEntry* PassedWaypoint(const std::vector<FlightLogEntry>& entries,
                                     const std::string& ident, std::size_t& from) {
  for (std::size_t i = from; i < entries.size(); ++i) {
    const FlightLogEntry& entry = entries[i];
    const bool passed =
        entry.event == FlightLogEvent::kWaypoint || entry.event == FlightLogEvent::kTouchdown;
    if (passed && entry.ident == ident) {
      from = i + 1;
      return &entry;
    }
  }
  return nullptr;
}

// The constraint a procedure of the plan's departure or arrival airport puts on a fix at that
// altitude (the export gives the altitude alone; the lower one of a between): its kind and
// upper limit, from the route file the FMC inserted the procedure from. Nothing when no leg of
// those airports' procedures matches.
struct KnownConstraint {
  routes::Constraint kind = routes::Constraint::kNone;
  double upperFt = 0;
};

KnownConstraint ConstraintOf(const navdb::NavDatabase* database, const PlnDocument& plan,
                             const std::string& ident, double altitudeFt) {
  const routes::RouteFile* file = database != nullptr ? database->routes() : nullptr;
  if (file == nullptr) return {};
  for (const PlnWaypoint* airport : {&plan.waypoints.front(), &plan.waypoints.back()}) {
    for (std::uint32_t p : file->ProceduresOf(airport->ident)) {
      const routes::Procedure procedure = file->procedure(p);
      for (std::uint32_t t = procedure.firstTransition;
           t < procedure.firstTransition + procedure.transitionCount; ++t) {
        const routes::Transition transition = file->transition(t);
        for (std::uint32_t l = transition.firstLeg; l < transition.firstLeg + transition.legCount;
             ++l) {
          const routes::Leg leg = file->leg(l);
          if (leg.altitudeKind == routes::Constraint::kNone || leg.fix == routes::kNoPoint) continue;
          if (std::fabs(leg.altitude1Ft - altitudeFt) > kMeetsWithinFt) continue;
          if (file->point(leg.fix).ident != ident) continue;
          return {leg.altitudeKind, static_cast<double>(leg.altitude2Ft)};
        }
      }
    }
  }
  return {};
}

// Whether an altitude meets the constraint; of an unknown kind, at or above it in the climb and
// at or below it in the descent.
bool Meets(const KnownConstraint& known, double constraintFt, double altitudeFt, bool descent) {
  const bool above = altitudeFt >= constraintFt - kMeetsWithinFt;
  const bool below = altitudeFt <= constraintFt + kMeetsWithinFt;
  switch (known.kind) {
    case routes::Constraint::kAtOrAbove:
      return above;
    case routes::Constraint::kAtOrBelow:
      return below;
    case routes::Constraint::kBetween:
      return above && altitudeFt <= known.upperFt + kMeetsWithinFt;
    case routes::Constraint::kAt:
    case routes::Constraint::kNone:
      break;
  }
  return descent ? below : above;
}

constexpr std::array<const char*, 5> kKindNames = {"unknown", "at", "at or above", "at or below",
                                                   "between"};

void ExpectConstraintsMet(Session& session, const std::vector<std::string>& words,
                          std::ostream& out) {
  const std::filesystem::path file =
      words.size() == 4 ? std::filesystem::path(words[3]) : NewestExport(session);
  const PlnDocument plan = ReadPlnFile(file);
  const std::vector<FlightLogEntry>& entries = session.host().flightLog().entries();
  std::size_t from = 0;
  std::vector<std::string> unmet;
  for (const PlnWaypoint& waypoint : plan.waypoints) {
    // The airports' altitude is their elevation, no constraint.
    const double constraintFt = waypoint.world.altitudeFeet;
    if (!(constraintFt > 0) || waypoint.type == PlnWaypointType::kAirport) continue;
    const FlightLogEntry* passed = PassedWaypoint(entries, waypoint.ident, from);
    nlohmann::ordered_json line;
    line["ident"] = waypoint.ident;
    line["constraint_ft"] = Rounded(constraintFt, 0);
    bool met = false;
    if (passed != nullptr) {
      const bool descent = passed->afterDescentStart;
      const KnownConstraint known =
          ConstraintOf(session.host().navDatabase(), plan, waypoint.ident, constraintFt);
      met = Meets(known, constraintFt, passed->altitudeFt, descent);
      line["kind"] = kKindNames[static_cast<std::size_t>(known.kind)];
      line["alt_ft"] = Rounded(passed->altitudeFt, 0);
      line["in"] = descent ? "descent" : "climb";
      line["within_100_ft"] = std::fabs(passed->altitudeFt - constraintFt) <= kAtWithinFt;
    } else {
      line["alt_ft"] = nullptr;
    }
    line["met"] = met;
    out << line.dump() << "\n";
    if (!met) unmet.push_back(waypoint.ident);
  }
  if (!unmet.empty()) {
    std::string names;
    for (const std::string& ident : unmet) names += (names.empty() ? "" : ", ") + ident;
    throw FlightCheckFailed("constraints not met at " + names);
  }
}

}  // namespace

std::string FlightLogLine(const FlightLogEntry& entry) {
  nlohmann::ordered_json line;
  line["event"] = kEventNames[static_cast<std::size_t>(entry.event)];
  line["waypoint"] = entry.index;
  line["ident"] = entry.ident;
  const double utcSeconds = Rounded(entry.utcSeconds, 1);
  line["utc_s"] = utcSeconds;
  line["utc"] = UtcText(utcSeconds);
  line["alt_ft"] = Rounded(entry.altitudeFt, 1);
  line["fuel_lb"] = Rounded(entry.fuelLb, 1);
  line["phase"] = PhaseName(entry.phase);
  line["remaining_nm"] = Rounded(entry.remainingNm, 2);
  line["lat"] = Rounded(entry.position.latitudeDeg, 6);
  line["lon"] = Rounded(entry.position.longitudeDeg, 6);
  return line.dump();
}

bool RunFlightLogCommand(Session& session, const std::vector<std::string>& words,
                         std::ostream& out) {
  if (words[0] == "log") {
    if (words.size() != 2) throw std::invalid_argument("log FILE");
    WriteLog(session, words[1]);
    return true;
  }
  if (words[0] == "expect" && words.size() >= 2 && words[1] == "constraints") {
    if (words.size() < 3 || words.size() > 4 || words[2] != "met") {
      throw std::invalid_argument("expect constraints met [FILE.pln]");
    }
    ExpectConstraintsMet(session, words, out);
    return true;
  }
  return false;
}

}  // namespace corvela::sim

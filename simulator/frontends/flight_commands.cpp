#include "frontends/flight_commands.h"

#include "frontends/flight_log_commands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace corvela::sim {

namespace {

constexpr double kDefaultLimitSeconds = 43200;

[[noreturn]] void Malformed(const std::string& why) {
  throw std::invalid_argument(why);
}

// A finite number, the whole word; NaN, infinity and junk are refused.
double ParseFinite(const std::string& word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Malformed("\"" + word + "\" is not a number");
  }
  return value;
}

// To `decimals` places; dividing last gives the double nearest the decimal, which prints short.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

struct Until {
  std::string what;
  std::function<bool(Session&)> reached;
};

Until ParseUntil(const std::vector<std::string>& words) {
  const std::string& what = words[2];
  if (what == "arrival" && words.size() == 3) {
    return {"arrival", [](Session& s) { return s.flightPhase() == FlightPhase::kArrived; }};
  }
  if (what == "waypoint" && words.size() == 4) {
    const double index = ParseFinite(words[3]);
    if (index < 0 || index != std::trunc(index)) Malformed("a waypoint is a whole number from 0");
    return {"waypoint " + words[3], [index](Session& s) {
              return s.flightPlan().IsActive() &&
                     static_cast<double>(s.flightPlan().activeIndex()) >= index;
            }};
  }
  if (what == "remaining" && words.size() == 4) {
    const double miles = ParseFinite(words[3]);
    if (miles < 0) Malformed("remaining miles are 0 or more");
    return {"remaining " + words[3],
            [miles](Session& s) { return s.flightPlan().IsActive() && s.RemainingNm() <= miles; }};
  }
  Malformed("fly until arrival | waypoint N | remaining NM [within S]");
}

// A flight that can no longer change: the aircraft stands and nothing flies it.
bool IsStanding(Session& session) {
  return session.aircraft().onGround && !session.host().autopilot().engaged();
}

void FlyUntil(Session& session, std::vector<std::string> words) {
  double limitSeconds = kDefaultLimitSeconds;
  if (words.size() >= 5 && words[words.size() - 2] == "within") {
    limitSeconds = ParseFinite(words.back());
    if (limitSeconds <= 0) Malformed("within takes a number of seconds above 0");
    words.resize(words.size() - 2);
  }
  if (words.size() < 3 || words[1] != "until") {
    Malformed("fly until arrival | waypoint N | remaining NM [within S]");
  }
  const Until until = ParseUntil(words);
  // Frames, not simulator time: a paused clock still ends the wait.
  const long limitFrames = std::lround(limitSeconds * session.host().clock().framesPerSecond());
  for (long frame = 0;; ++frame) {
    if (until.reached(session)) return;
    const bool outOfFuel = session.flightPhase() == FlightPhase::kOutOfFuel;
    const bool standing = IsStanding(session);
    if (frame >= limitFrames || standing || outOfFuel) {
      std::ostringstream message;
      message << "fly until " << until.what << ": "
              << (outOfFuel  ? "the aircraft ran out of fuel and the flight stopped"
                  : standing ? "the aircraft stands and nothing flies it"
                             : std::to_string(std::lround(limitSeconds)) + " s passed first")
              << " (phase " << PhaseName(session.flightPhase()) << ", active waypoint "
              << session.flightPlan().activeIndex() << ")";
      throw FlightLimitPassed(message.str());
    }
    session.RunFrames(1);
  }
}

// The simulator's UTC clock as the simulator's ZULU TIME gives it: seconds since midnight.
double UtcSecondsOfDay(const Clock& clock) {
  const auto now = clock.Now();
  return std::chrono::duration<double>(now - std::chrono::floor<std::chrono::days>(now)).count();
}

// "HH:MM:SS", the seconds cut to the whole second as a clock shows them.
std::string UtcText(double secondsOfDay) {
  const long whole = static_cast<long>(secondsOfDay);
  std::ostringstream text;
  text << std::setfill('0') << std::setw(2) << whole / 3600 << ':' << std::setw(2)
       << whole / 60 % 60 << ':' << std::setw(2) << whole % 60;
  return text.str();
}

}  // namespace

std::string AircraftJson(Session& session) {
  const Aircraft& aircraft = session.aircraft();
  const FlightPlan& plan = session.flightPlan();
  nlohmann::ordered_json line;
  line["lat"] = Rounded(aircraft.latitude, 6);
  line["lon"] = Rounded(aircraft.longitude, 6);
  line["alt_ft"] = Rounded(aircraft.altitudeFeet, 1);
  line["heading"] = Rounded(aircraft.trueHeadingDeg, 1);
  line["gs_kt"] = Rounded(aircraft.groundSpeedKt, 1);
  line["vs_fpm"] = Rounded(aircraft.verticalSpeedFpm, 0);
  line["on_ground"] = aircraft.onGround;
  line["total_lb"] = Rounded(aircraft.totalWeightLb(), 1);
  line["fuel_lb"] = Rounded(aircraft.fuelWeightLb, 1);
  line["active_waypoint"] = plan.IsActive() ? static_cast<int>(plan.activeIndex()) : -1;
  line["active_ident"] = plan.IsActive() ? plan.waypoints()[plan.activeIndex()].ident : "";
  line["phase"] = PhaseName(session.flightPhase());
  // The clock sums frames of 1/18 s: both fields show the same tenth, never 604.0 and 00:10:03.
  const double utcSeconds = Rounded(UtcSecondsOfDay(session.host().clock()), 1);
  line["utc_s"] = utcSeconds;
  line["utc"] = UtcText(utcSeconds);
  return line.dump();
}

bool RunFlightCommand(Session& session, const std::vector<std::string>& words, std::ostream& out,
                      const std::function<void()>& openFirstWindow) {
  const std::string& command = words[0];
  if (RunFlightLogCommand(session, words, out)) return true;
  if (command == "aircraft" && words.size() == 1) {
    out << AircraftJson(session) << "\n";
  } else if (command == "autopilot") {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
      Malformed("autopilot on or autopilot off");
    }
    session.SetAutopilot(words[1] == "on");
  } else if (command == "fly") {
    openFirstWindow();
    FlyUntil(session, words);
  } else if (command == "rate") {
    if (words.size() != 2) Malformed("rate N, N from 1 to 128");
    const double rate = ParseFinite(words[1]);
    if (rate < kSlowestRate || rate > kFastestRate) Malformed("rate N, N from 1 to 128");
    session.host().clock().SetRate(rate);
  } else {
    return false;
  }
  return true;
}

}  // namespace corvela::sim

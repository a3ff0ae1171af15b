#include "frontends/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <vector>

#include "base/utf8.h"
#include "frontends/flight_commands.h"
#include "frontends/radio_readout.h"
#include "frontends/screen_json.h"
#include "frontends/screen_text.h"
#include "host/virtual_keys.h"
#include "render/screenshot.h"

namespace corvela::sim {

// A line that cannot be carried out (exit 2) or an expectation that failed (exit 1).
struct ScriptRunner::Failure {
  int status;
  std::string message;
};

namespace {

[[noreturn]] void Malformed(const std::string& why) {
  throw std::invalid_argument(why);
}

bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Words of a line; a word in double quotes may hold blanks, \" and \\, and \xHH for the
// character of that code (the box glyph of the B737 font is \x7f).
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i + 2 < line.size() && line[i] == 'x' && IsHexDigit(line[i + 1]) &&
            IsHexDigit(line[i + 2])) {
          word += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
          i += 3;
        } else if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) Malformed("unterminated quoted text");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

template <typename Number>
Number ParseNumber(const std::string& word) {
  Number value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    Malformed("\"" + word + "\" is not a number");
  }
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) Malformed("\"" + word + "\" is not a number");
  }
  return value;
}

// A weight in pounds: a finite number, not below 0.
double ParsePounds(const std::string& word) {
  double pounds = ParseNumber<double>(word);
  if (!std::isfinite(pounds) || pounds < 0) Malformed("\"" + word + "\" is not a weight in pounds");
  return pounds;
}

Look ParseLook(const std::string& word) {
  if (word == "airbus") return Look::kAirbus;
  if (word == "boeing") return Look::kBoeing;
  Malformed("\"" + word + "\" is not a look (airbus or boeing)");
}

// L1..L6 are line indexes 0-5, R1..R6 are 6-11.
int ParseRow(const std::string& word) {
  if (word.size() == 2 && (word[0] == 'L' || word[0] == 'R') && word[1] >= '1' && word[1] <= '6') {
    return (word[0] == 'R' ? 6 : 0) + (word[1] - '1');
  }
  Malformed("\"" + word + "\" is not a row (L1..L6, R1..R6)");
}

void RequireCount(const std::vector<std::string>& words, std::size_t least, std::size_t most) {
  if (words.size() < least || words.size() > most) {
    Malformed("wrong number of arguments for \"" + words[0] + "\"");
  }
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session, std::ostream& out, std::ostream& errors, Look look)
    : session_(session), out_(out), errors_(errors), look_(look) {}

int ScriptRunner::FirstWindow() {
  if (!windowOpened_) {
    windowOpened_ = true;
    if (session_.windows().empty()) session_.OpenWindow(look_);
  }
  if (session_.windows().empty()) throw SessionError("no window is open");
  return session_.windows().front().number;
}

int ScriptRunner::Run(std::istream& script, const std::string& fileName) {
  std::string line;
  int lineNumber = 0;
  while (std::getline(script, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      Execute(line);
    } catch (const Failure& failure) {
      errors_ << fileName << ":" << lineNumber << ": " << failure.message << "\n";
      return failure.status;
    } catch (const FlightLimitPassed& limit) {
      errors_ << fileName << ":" << lineNumber << ": " << limit.what() << "\n";
      return kExpectFailed;
    } catch (const FlightCheckFailed& check) {
      errors_ << fileName << ":" << lineNumber << ": " << check.what() << "\n";
      return kExpectFailed;
    } catch (const std::exception& error) {
      errors_ << fileName << ":" << lineNumber << ": " << error.what() << "\n";
      return kBadLine;
    }
  }
  return kOk;
}

namespace {

// The top of climb and of descent the FMC shows on the map, as ',"tc":[LAT,LON],"td":[...]';
// a point it does not show is left out.
std::string MapVerticalPointsJson(const MapDisplay& map) {
  std::ostringstream json;
  json << std::fixed << std::setprecision(4);
  if ((map.verticalPoints & kMapTopOfClimbShown) != 0) {
    json << R"(,"tc":[)" << map.topOfClimbLatitude << ',' << map.topOfClimbLongitude << ']';
  }
  if ((map.verticalPoints & kMapTopOfDescentShown) != 0) {
    json << R"(,"td":[)" << map.topOfDescentLatitude << ',' << map.topOfDescentLongitude << ']';
  }
  return json.str();
}

}  // namespace

void ScriptRunner::Execute(const std::string& line) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return;
  const std::string& command = words[0];
  // The flying commands live in their own file.
  if (RunFlightCommand(session_, words, out_, [this] { FirstWindow(); })) return;

  auto windowArgument = [&](std::size_t index) {
    return words.size() > index ? ParseNumber<int>(words[index]) : FirstWindow();
  };

  if (command == "look") {
    RequireCount(words, 2, 2);
    look_ = ParseLook(words[1]);
  } else if (command == "window") {
    RequireCount(words, 2, 3);
    if (words[1] == "open") {
      windowOpened_ = true;
      session_.OpenWindow(words.size() == 3 ? ParseLook(words[2]) : look_);
    } else if (words[1] == "close") {
      RequireCount(words, 3, 3);
      session_.CloseWindow(ParseNumber<int>(words[2]));
    } else if (words[1] == "hide" || words[1] == "show") {
      session_.SetFmcWindowVisible(words[1] == "show");
    } else {
      Malformed("unknown window command \"" + words[1] + "\"");
    }
  } else if (command == "frames") {
    RequireCount(words, 2, 2);
    FirstWindow();
    session_.RunFrames(ParseNumber<int>(words[1]));
  } else if (command == "seconds") {
    RequireCount(words, 2, 2);
    FirstWindow();
    session_.RunSeconds(ParseNumber<double>(words[1]));
  } else if (command == "type") {
    RequireCount(words, 2, 2);
    session_.Type(FirstWindow(), words[1]);
  } else if (command == "click") {
    RequireCount(words, 2, 2);
    session_.Click(FirstWindow(), words[1]);
  } else if (command == "lsk") {
    RequireCount(words, 2, 2);
    int row = ParseRow(words[1]);
    session_.Click(FirstWindow(),
                   std::string("LSK ") + char('1' + row % 6) + (row < 6 ? 'L' : 'R'));
  } else if (command == "clr" || command == "del") {
    RequireCount(words, 1, 1);
    session_.PressKeyCap(FirstWindow(), command == "clr" ? "CLR" : "DEL");
  } else if (command == "key") {
    RequireCount(words, 2, 2);
    FirstWindow();
    std::optional<std::uint32_t> key = VirtualKeyByName(words[1]);
    if (!key) Malformed("unknown key \"" + words[1] + "\"");
    session_.PressKey(*key);
  } else if (command == "aircraft") {
    RequireCount(words, 3, 5);
    session_.SetAircraftPosition(ParseNumber<double>(words[1]), ParseNumber<double>(words[2]));
    if (words.size() > 3) session_.host().aircraft().altitudeFeet = ParseNumber<double>(words[3]);
    if (words.size() > 4) session_.host().aircraft().onGround = ParseNumber<int>(words[4]) != 0;
  } else if (command == "plan") {
    RequireCount(words, 2, 3);
    if (words[1] == "load" && words.size() == 3) {
      session_.LoadFlightPlan(words[2]);
    } else if (words[1] == "clear" && words.size() == 2) {
      session_.ClearFlightPlan();
    } else if (words[1] == "active" && words.size() == 3) {
      session_.flightPlan().SetActiveIndex(ParseNumber<std::size_t>(words[2]));
    } else {
      Malformed("plan load FILE, plan clear or plan active N");
    }
  } else if (command == "radios") {
    RequireCount(words, 1, 1);
    out_ << RadiosJson(ReadRadios(session_.host())) << "\n";
  } else if (command == "weights") {
    RequireCount(words, 3, 3);
    Aircraft& aircraft = session_.host().aircraft();
    const double total = ParsePounds(words[1]);
    aircraft.fuelWeightLb = ParsePounds(words[2]);
    aircraft.zeroFuelWeightLb = total - aircraft.fuelWeightLb;
  } else if (command == "map") {
    RequireCount(words, 1, 3);
    MapDisplay& map = session_.host().mapDisplay();
    if (words.size() == 1) {
      out_ << R"({"mode":)" << map.mode << R"(,"centre":)" << map.centreWaypoint
           << MapVerticalPointsJson(map) << "}\n";
    } else if (words[1] == "mode" && words.size() == 3) {
      map.mode = ParseNumber<std::int32_t>(words[2]);
    } else {
      Malformed("map or map mode N");
    }
  } else if (command == "screenshot") {
    RequireCount(words, 2, 3);
    if (words.size() == 3 && words[2] == "map") {
      WriteMapScreenshot(session_, words[1]);
    } else {
      WriteScreenshot(session_, windowArgument(2), words[1]);
    }
  } else if (command == "screen") {
    RequireCount(words, 1, 2);
    out_ << FormatScreenText(session_.ReadScreen(windowArgument(1)));
  } else if (command == "dump") {
    RequireCount(words, 1, 2);
    int window = windowArgument(1);
    out_ << ScreenJson(session_.ReadScreen(window), GaugeName(session_.LookOf(window))) << "\n";
  } else if (command == "expect") {
    RequireCount(words, 3, 4);
    Screen screen = session_.ReadScreen(FirstWindow());
    std::string what = words[1];
    std::string actual;
    std::string expected = words.back();
    if ((what == "title" || what == "bottom") && words.size() == 3) {
      actual = what == "title" ? screen.title.text : screen.bottom.text;
    } else if ((what == "data" || what == "label") && words.size() == 4) {
      int row = ParseRow(words[2]);
      actual = what == "data" ? screen.data[row].text : screen.labels[row].text;
      what += " " + words[2];
    } else if (what == "page" && words.size() == 3) {
      if (!screen.boeing) Malformed("only the B737 CDU has a page number");
      actual = screen.pageNumber;
    } else if (what == "highlight" && words.size() == 3) {
      if (!screen.boeing) Malformed("only the B737 CDU has a highlighted line");
      actual = screen.highlight ? "on" : "off";
    } else if (what == "centre" && words.size() == 4) {
      int n = ParseNumber<int>(words[2]);
      if (n < 1 || n > 6) Malformed("centre lines are 1..6");
      if (screen.centre.empty()) Malformed("only the B737 CDU has centre lines");
      actual = screen.centre[n - 1].text;
      what += " " + words[2];
    } else {
      Malformed(
          "expect title|bottom|page \"TEXT\", expect highlight on|off, expect data|label ROW "
          "\"TEXT\" or expect centre N \"TEXT\"");
    }
    actual = Windows1252ToUtf8(actual);
    if (actual != expected) {
      std::ostringstream message;
      message << "expected " << what << " \"" << expected << "\" but it shows \"" << actual
              << "\"\n"
              << FormatScreenText(screen);
      throw Failure{kExpectFailed, message.str()};
    }
  } else {
    Malformed("unknown command \"" + command + "\"");
  }
}

}  // namespace corvela::sim

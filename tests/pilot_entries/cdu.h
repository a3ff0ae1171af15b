// Either look's CDU over the world database, the aircraft at Seattle-Tacoma, and the roads to
// the fields a pilot types into: the same case runs on the Airbus MCDU and on the B737 CDU.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/fmc.h"
#include "core/messages.h"
#include "session.h"
#include "world/plan_waypoints.h"
#include "world/world_database.h"

namespace corvela::sim::testing {

// KSEA's reference point.
inline constexpr double kKseaLatitude = 47.449889;
inline constexpr double kKseaLongitude = -122.311778;

// A facility key: the kind letter and region, the ident from the eighth character, 12 long.
inline std::string Key(std::string_view kindAndRegion, std::string_view ident) {
  std::string key(kindAndRegion);
  key.resize(7, ' ');
  key += ident;
  key.resize(12, ' ');
  return key;
}

// The keys to press on the way to a field, the last one the line-select key that enters it.
using Road = std::vector<std::string>;

inline const char* LookName(Look look) {
  return look == Look::kAirbus ? "Airbus" : "Boeing";
}

class Cdu {
 public:
  explicit Cdu(Look look) : look_(look), session_({.navData = EmbeddedNavData()}) {
    session_.SetAircraftPosition(kKseaLatitude, kKseaLongitude);
    session_.OpenWindow(look);
    session_.RunFrames(2);
  }

  Look look() const { return look_; }
  bool airbus() const { return look_ == Look::kAirbus; }
  Session& session() { return session_; }
  FMC& fmc() { return *session_.fmc(); }

  // KSEA SEA OLM BTG KPDX, SEA active.
  void FlySeattlePortland() {
    Fly({Key("A", "KSEA"), Key("VK1", "SEA"), Key("VK1", "OLM"), Key("VK1", "BTG"),
         Key("A", "KPDX")});
  }
  void Fly(std::initializer_list<std::string> keys) {
    PlanContents plan;
    for (const std::string& key : keys) {
      auto waypoint = WaypointOfKey(EmbeddedNavData().get(), key);
      if (!waypoint) ADD_FAILURE() << "no facility " << key;
      if (waypoint) plan.waypoints.push_back(*waypoint);
    }
    session_.flightPlan().Load(plan);
    session_.RunSeconds(3);
  }

  void Click(std::string_view tooltip) {
    session_.Click(1, tooltip);
    session_.RunFrames(1);
  }
  // "L1".."R6".
  void Lsk(std::string_view row) { Click(std::string("LSK ") + row[1] + row[0]); }
  void Type(std::string_view text) { session_.Type(1, text); }
  void ClearEntry() {
    fmc().message.Clear();
    fmc().scratchpad.Clear();
  }
  // Follows the road, typing the text before its last key, and lets searches and lookups end.
  void Enter(const Road& road, std::string_view text) {
    for (std::size_t i = 0; i + 1 < road.size(); ++i) Click(road[i]);
    ClearEntry();
    Type(text);
    Click(road.back());
    session_.RunSeconds(1);
  }
  void Go(const Road& road) {
    for (const std::string& key : road) Click(key);
  }

  Screen screen() { return session_.ReadScreen(1); }
  static int Index(std::string_view row) { return (row[0] == 'R' ? 6 : 0) + (row[1] - '1'); }
  std::string Data(std::string_view row) { return screen().data[Index(row)].text; }
  std::string Label(std::string_view row) { return screen().labels[Index(row)].text; }
  std::string Title() { return screen().title.text; }
  std::string Bottom() { return screen().bottom.text; }
  std::string Message() { return std::string(fmc().message.view()); }
  std::string Scratchpad() { return std::string(fmc().scratchpad.view()); }

  std::vector<std::string> PlanIdents() {
    std::vector<std::string> idents;
    for (const PlanWaypoint& waypoint : session_.flightPlan().waypoints()) {
      idents.push_back(waypoint.ident);
    }
    return idents;
  }

  // The match page of the look, and its rows (0-4).
  std::string MatchTitle() const { return airbus() ? "MULTIPLES" : "SELECT DESIRED WPT"; }
  std::string MatchIdent(int row) {
    Screen shown = screen();
    if (!airbus()) return shown.labels[row].text;
    const std::string& text = shown.data[row].text;
    return text.substr(0, text.find(' '));
  }
  // The match's distance as shown, without "NM" and blanks.
  std::string MatchDistance(int row) {
    Screen shown = screen();
    std::string text = airbus() ? shown.labels[row + 1].text : shown.data[row + 6].text;
    std::size_t first = text.find_first_not_of(' ');
    std::size_t end = text.find(" NM");
    return first == std::string::npos ? "" : text.substr(first, end - first);
  }

  // Roads to the fields.
  Road RouteRowBeforeSea() const {
    return airbus() ? Road{"F-PLN Page", "LSK 2L"} : Road{"ROUTE Page", "NEXT Page", "LSK 1R"};
  }
  Road DirectTo() const {
    return airbus() ? Road{"DIR TO Page", "LSK 1L"} : Road{"LEGS Page", "LSK 1L"};
  }
  Road DataVor() const {
    return airbus() ? Road{"DATA Page", "LSK 2L"} : Road{"MENU Page", "LSK 1R", "LSK 2L"};
  }
  Road DataNdb() const {
    return airbus() ? Road{"DATA Page", "LSK 3L"} : Road{"MENU Page", "LSK 1R", "LSK 3L"};
  }

 private:
  Look look_;
  Session session_;
};

inline const Look kBothLooks[] = {Look::kAirbus, Look::kBoeing};

// The message after an accepted entry: none, or the look's warning that the fuel predicted at
// the destination is below the reserve (a detour by Sydney or London is too long for the fuel).
inline bool AcceptedWithoutRefusal(const std::string& message) {
  return message.empty() || message == messages::kInsufficientFuel ||
         message == messages::kDestEfobBelowMin;
}

}  // namespace corvela::sim::testing

// A small world for the B737 pages, and a session with one B737 CDU on it.
//
// KAAA has 5 runway ends (ILS 110.30 on 16L, course 164); KBBB has 6 (ILS 109.50 on 19).
// The fixes WPA-WPE lie between them. FIVE names 5 facilities (two VORs, two NDBs, a fix) and
// SIX names 6 (three VORs, two NDBs, a fix).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/navdb.h"
#include "session.h"

namespace corvela::sim::testing {

std::shared_ptr<const navdb::NavDatabase> BoeingWorld();

class BoeingCdu {
 public:
  BoeingCdu();

  // Makes the plan of these keys the active plan (its second waypoint active) and lets the
  // mirror and the airport lookups take it in.
  void LoadPlan(const std::vector<std::string>& keys);
  // KAAA, WPA, WPB, WPC, WPD, WPE, KBBB.
  void LoadSevenEntryPlan();

  // Clicks a key by its tooltip, a line-select key by its row ("L1".."R6") or types text, and
  // runs a frame so that the screen shows the result.
  void Click(std::string_view tooltip);
  void Lsk(std::string_view row);
  void Type(std::string_view text);
  // "CLR" or "DEL".
  void Key(std::string_view cap);
  void Frames(int count) { session_.RunFrames(count); }

  Screen screen() { return session_.ReadScreen(1); }
  std::string Data(std::string_view row);
  std::string Label(std::string_view row);
  std::string Bottom() { return screen().bottom.text; }
  std::string Title() { return screen().title.text; }
  std::string PageNumber() { return screen().pageNumber; }
  // The idents of the active plan, in order.
  std::vector<std::string> PlanIdents();

  Session& session() { return session_; }

 private:
  Session session_;
};

int RowIndex(std::string_view row);

}  // namespace corvela::sim::testing

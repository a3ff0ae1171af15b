// A session over the world database with one CDU of either look, and plans made of ICAO keys:
// the route pages' airway and procedure entries as a pilot makes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace corvela::sim::testing {

class RouteCdu {
 public:
  // Exports go to the "Flight Simulator X Files" folder of `documents` when one is given.
  explicit RouteCdu(Look look, std::filesystem::path documents = {});

  // Makes the plan of these keys the active plan and lets the mirror take it in.
  void LoadPlan(const std::vector<std::string>& keys);

  void Click(std::string_view tooltip);
  void Lsk(std::string_view row);  // "L1".."R6"
  void Type(std::string_view text) { session_.Type(1, text); }
  void Clear();                    // CLR until the scratchpad is empty
  void Settle() { session_.RunSeconds(1); }

  std::string Data(std::string_view row) { return Screen().data[RowIndex(row)].text; }
  std::string Label(std::string_view row) { return Screen().labels[RowIndex(row)].text; }
  std::string Bottom() { return Screen().bottom.text; }
  std::string Title() { return Screen().title.text; }
  std::string PageNumber() { return Screen().pageNumber; }  // B737 only

  // The active plan's idents, and the airway of each waypoint as the FMC's route cache has it.
  std::vector<std::string> PlanIdents();
  std::vector<std::string> CachedAirways();

  Session& session() { return session_; }

  static int RowIndex(std::string_view row);

 private:
  sim::Screen Screen() { return session_.ReadScreen(1); }

  Session session_;
};

}  // namespace corvela::sim::testing

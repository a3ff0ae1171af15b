// The B737 DEPARTURES and ARRIVALS pages of airports spread over the route file, read page by
// page as a pilot reads them: every SID, STAR and approach the data hold listed once, the page
// count the runway lists' rule gives, and a procedure on the last page chosen by its key.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fmc.h"
#include "flightplan/procedure_choice.h"
#include "navdata/route_data.h"
#include "route_session.h"
#include "world/world_database.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

constexpr std::size_t kAirports = 40;
constexpr int kRowsPerPage = 5;
const char* const kLeftRows[] = {"L1", "L2", "L3", "L4", "L5"};
const char* const kRightRows[] = {"R1", "R2", "R3", "R4", "R5"};

std::string Trimmed(std::string text) {
  const std::string mark = "<ACT>";
  if (const auto at = text.find(mark); at != std::string::npos) text.erase(at, mark.size());
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

struct Columns {
  Idents left;
  Idents right;
  int pages = 0;
};

// Every page of the list on screen, from its first.
Columns ReadPages(RouteCdu& cdu) {
  Columns columns;
  const std::string count = cdu.PageNumber();
  columns.pages = std::stoi(count.substr(count.find('/') + 1));
  for (int page = 0; page < columns.pages; ++page) {
    for (const char* row : kLeftRows) {
      if (!cdu.Data(row).empty()) columns.left.push_back(Trimmed(cdu.Data(row)));
    }
    for (const char* row : kRightRows) {
      if (!cdu.Data(row).empty()) columns.right.push_back(Trimmed(cdu.Data(row)));
    }
    cdu.Click("NEXT Page");
  }
  return columns;
}

Idents Names(const std::vector<ProcedureOption>& options) {
  Idents names;
  for (const ProcedureOption& option : options) names.emplace_back(option.name.view());
  return names;
}

// As the runway lists count them: a full last page is followed by an empty one.
int PagesFor(std::size_t rows) {
  return static_cast<int>(rows / kRowsPerPage + 1);
}

// Presses the key of the row showing `text` on whichever page it is; false when none shows it.
bool PressRowShowing(RouteCdu& cdu, const std::string& text, const char* const (&rows)[5],
                     int pages) {
  for (int page = 0; page < pages; ++page) {
    for (const char* row : rows) {
      if (Trimmed(cdu.Data(row)) == text) {
        cdu.Lsk(row);
        return true;
      }
    }
    cdu.Click("NEXT Page");
  }
  return false;
}

TEST(ProcedurePagesSweep, DeparturesAndArrivalsListEveryProcedureOfTheData) {
  const auto world = EmbeddedNavData();
  RouteCdu cdu(Look::kBoeing);
  const routes::RouteFile* file = RouteData();
  ASSERT_NE(file, nullptr);
  std::vector<const navdb::Airport*> airports;
  for (const navdb::Airport& airport : world->airports()) {
    if (!file->ProceduresOf(airport.ident).empty()) airports.push_back(&airport);
  }
  const std::size_t step = std::max<std::size_t>(1, airports.size() / kAirports);
  int swept = 0;
  for (std::size_t i = step / 3; i < airports.size(); i += step) {
    const navdb::Airport& airport = *airports[i];
    const std::string key = "A      " + airport.ident;
    const std::string partner = airport.ident == "KBOI" ? "A      KGEG" : "A      KBOI";
    ++swept;

    cdu.LoadPlan({key, partner});
    cdu.Click("DEP/ARR Page");
    cdu.Lsk("L1");
    ASSERT_EQ(cdu.Title(), airport.ident + " DEPARTURES");
    const Idents sids = Names(ListSids(airport.ident));
    Columns departures = ReadPages(cdu);
    EXPECT_EQ(departures.left, sids.empty() ? Idents{"NONE"} : sids) << airport.ident;
    EXPECT_EQ(departures.pages, PagesFor(std::max(departures.left.size(), departures.right.size())))
        << airport.ident << " DEPARTURES";
    if (!sids.empty()) {
      // The last SID, by its key on its page: chosen, and alone on the list.
      ASSERT_TRUE(PressRowShowing(cdu, sids.back(), kLeftRows, departures.pages));
      EXPECT_EQ(std::string(ChosenIn(*cdu.session().fmc(), ProcedureSlot::kSid).name.view()),
                sids.back())
          << airport.ident;
      EXPECT_EQ(Trimmed(cdu.Data("L1")), sids.back()) << airport.ident;
    }

    cdu.LoadPlan({partner, key});
    cdu.Click("DEP/ARR Page");
    cdu.Lsk("R2");
    ASSERT_EQ(cdu.Title(), airport.ident + " ARRIVALS");
    const Idents stars = Names(ListStars(airport.ident));
    const Idents approaches = Names(ListApproaches(airport.ident));
    Columns arrivals = ReadPages(cdu);
    EXPECT_EQ(arrivals.left, stars.empty() ? Idents{"NONE"} : stars) << airport.ident;
    const Idents listed(arrivals.right.begin(),
                        arrivals.right.begin() +
                            static_cast<long>(std::min(approaches.size(), arrivals.right.size())));
    EXPECT_EQ(listed, approaches) << airport.ident;
    EXPECT_EQ(arrivals.pages, PagesFor(std::max(arrivals.left.size(), arrivals.right.size())))
        << airport.ident << " ARRIVALS";
    if (!approaches.empty()) {
      ASSERT_TRUE(PressRowShowing(cdu, approaches.back(), kRightRows, arrivals.pages));
      EXPECT_EQ(std::string(ChosenIn(*cdu.session().fmc(), ProcedureSlot::kApproach).name.view()),
                approaches.back())
          << airport.ident;
    }
  }
  EXPECT_GE(swept, 30);
}

}  // namespace
}  // namespace corvela::sim::testing

// Airways entered on the route pages of both looks over the world database and the module's
// route file: the fixes that go in (as the FAA's airway lists them), the airway each carries,
// and the entries refused with nothing changed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

#include "route_session.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

const std::vector<std::string> kSeaToPdx = {"A      KSEA", "VK1    SEA  ", "A      KPDX"};

// V23 from SEA southward to BTG, as NASR lists it (BTG ROARK COUGA MALAY ONALS MCKEN SEA).
const Idents kV23SeaToBtg = {"KSEA", "SEA",   "MCKEN", "ONALS", "MALAY",
                             "COUGA", "ROARK", "BTG",   "KPDX"};

// Boeing RTE page 2 of KSEA SEA KPDX: SEA on row 1, the empty row on row 2.
class BoeingOnRoutePage2 : public RouteCdu {
 public:
  BoeingOnRoutePage2() : RouteCdu(Look::kBoeing) {
    LoadPlan(kSeaToPdx);
    Click("ROUTE Page");
    Click("NEXT Page");
  }
};

TEST(BoeingAirways, AnAirwayHeldOnTheEmptyRowTakesItsExitAndFillsInItsFixes) {
  BoeingOnRoutePage2 cdu;
  cdu.Type("V23");
  cdu.Lsk("L2");
  EXPECT_EQ(cdu.Data("L2"), "V23");
  EXPECT_EQ(cdu.Data("R2"), "\x7f\x7f\x7f\x7f\x7f");
  EXPECT_EQ(cdu.Bottom(), "");
  cdu.Type("BTG");
  cdu.Lsk("R2");
  cdu.Settle();
  EXPECT_EQ(cdu.PlanIdents(), kV23SeaToBtg);
  EXPECT_EQ(cdu.CachedAirways(),
            Idents({"", "", "V23", "V23", "V23", "V23", "V23", "V23", ""}));
  // One row for the airway, shown by its exit fix; the empty row follows.
  EXPECT_EQ(cdu.Data("L1"), "DIRECT");
  EXPECT_EQ(cdu.Data("R1"), "SEA");
  EXPECT_EQ(cdu.Data("L2"), "V23");
  EXPECT_EQ(cdu.Data("R2"), "BTG");
  EXPECT_EQ(cdu.Data("L3"), "-----");
  EXPECT_EQ(cdu.Data("R3"), "-----");
  EXPECT_EQ(cdu.Bottom(), "");
}

TEST(BoeingAirways, AnAirwayTypedBesideAListedEntryFillsInTheFixesBeforeIt) {
  RouteCdu cdu(Look::kBoeing);
  cdu.LoadPlan({"A      KSEA", "VK1    SEA  ", "VK1    BTG  ", "A      KPDX"});
  cdu.Click("ROUTE Page");
  cdu.Click("NEXT Page");
  cdu.Type("V23");
  cdu.Lsk("L2");  // BTG's VIA: the airway from SEA to BTG
  cdu.Settle();
  EXPECT_EQ(cdu.PlanIdents(), kV23SeaToBtg);
  EXPECT_EQ(cdu.CachedAirways()[7], "V23");  // BTG itself
  EXPECT_EQ(cdu.Data("L2"), "V23");
}

// KSEA SEA, V23 to BTG, KPDX: RTE page 2 shows DIRECT SEA and V23 BTG, one row for the airway.
class BoeingWithV23ToBtg : public BoeingOnRoutePage2 {
 public:
  BoeingWithV23ToBtg() {
    Type("V23");
    Lsk("L2");
    Type("BTG");
    Lsk("R2");
    Settle();
  }
};

struct AirwayRowEdit {
  const char* name;
  const char* typed;  // null: DELETE
  const char* key;
  Idents plan;
  const char* via;  // the row's VIA and TO after the edit
  const char* to;
  const char* message;
};

// V495 and J1 join SEA and BTG too; V4 passes SEA but not BTG; OLM is not on V23.
const AirwayRowEdit kAirwayRowEdits[] = {
    {"another airway on VIA replaces the airway", "V495", "L2",
     {"KSEA", "SEA", "CIDUG", "ALDER", "TOUTL", "OKARE", "BTG", "KPDX"}, "V495", "BTG", ""},
    {"a jet route with fewer fixes", "J1", "L2", {"KSEA", "SEA", "ALDER", "BTG", "KPDX"}, "J1",
     "BTG", ""},
    {"DIRECT on VIA takes the airway's fixes out", "DIRECT", "L2", {"KSEA", "SEA", "BTG", "KPDX"},
     "DIRECT", "BTG", ""},
    {"a fix of the airway on TO is the new exit", "COUGA", "R2",
     {"KSEA", "SEA", "MCKEN", "ONALS", "MALAY", "COUGA", "KPDX"}, "V23", "COUGA", ""},
    {"DELETE on TO takes out the airway", nullptr, "R2", {"KSEA", "SEA", "KPDX"}, "-----",
     "-----", ""},
    {"an airway that misses the exit", "V4", "L2", kV23SeaToBtg, "V23", "BTG", "INVALID ENTRY"},
    {"an exit that is not on the airway", "OLM", "R2", kV23SeaToBtg, "V23", "BTG",
     "INVALID ENTRY"},
    {"an unknown airway", "V999", "L2", kV23SeaToBtg, "V23", "BTG", "NOT IN DATA BASE"},
};

TEST(BoeingAirways, EntriesOnAnAirwaysRowActOnTheWholeAirway) {
  for (const AirwayRowEdit& edit : kAirwayRowEdits) {
    BoeingWithV23ToBtg cdu;
    ASSERT_EQ(cdu.PlanIdents(), kV23SeaToBtg) << edit.name;
    if (edit.typed != nullptr) {
      cdu.Type(edit.typed);
    } else {
      cdu.PressKey("DEL");
    }
    cdu.Lsk(edit.key);
    cdu.Settle();
    EXPECT_EQ(cdu.PlanIdents(), edit.plan) << edit.name;
    EXPECT_EQ(cdu.Data("L1"), "DIRECT") << edit.name;
    EXPECT_EQ(cdu.Data("R1"), "SEA") << edit.name;
    EXPECT_EQ(cdu.Data("L2"), edit.via) << edit.name;
    EXPECT_EQ(cdu.Data("R2"), edit.to) << edit.name;
    EXPECT_EQ(cdu.Bottom(), edit.message) << edit.name;
  }
}

TEST(BoeingAirways, EachAirwayHasItsRowAndLegsListsEveryFix) {
  BoeingWithV23ToBtg cdu;
  cdu.Type("V448");
  cdu.Lsk("L3");
  cdu.Type("YKM");
  cdu.Lsk("R3");
  cdu.Settle();
  EXPECT_EQ(cdu.PlanIdents().size(), 9u + 8u);  // BTG on to YKM: DMAZH ... WIKIK YKM
  EXPECT_EQ(cdu.Data("L2"), "V23");
  EXPECT_EQ(cdu.Data("R2"), "BTG");
  EXPECT_EQ(cdu.Data("L3"), "V448");
  EXPECT_EQ(cdu.Data("R3"), "YKM");
  EXPECT_EQ(cdu.Data("L4"), "-----");
  EXPECT_EQ(cdu.PageNumber(), "2/2");
  cdu.Click("LEGS Page");
  EXPECT_EQ(cdu.Data("L2"), "MCKEN");
}

// V23 held on the empty row of KSEA SEA KPDX, its exit still to come.
class BoeingWithV23Held : public BoeingOnRoutePage2 {
 public:
  BoeingWithV23Held() {
    Type("V23");
    Lsk("L2");
  }
  bool Held() { return Data("L2") == "V23" && Data("R2") == "\x7f\x7f\x7f\x7f\x7f"; }
};

struct RouteChange {
  const char* name;
  void (*change)(BoeingWithV23Held&);
  bool stillHeld;
};

const RouteChange kRouteChanges[] = {
    {"another plan loaded",
     [](BoeingWithV23Held& cdu) {
       cdu.LoadPlan({"A      KSEA", "VK1    BTG  ", "A      KPDX"});
     },
     false},
    {"the route removed",
     [](BoeingWithV23Held& cdu) {
       cdu.session().flightPlan().Clear();
       cdu.Settle();
       cdu.LoadPlan(kSeaToPdx);
     },
     false},
    {"another destination on RTE page 1",
     [](BoeingWithV23Held& cdu) {
       cdu.Click("PREVIOUS Page");
       cdu.Type("KEUG");
       cdu.Lsk("R1");
       cdu.Settle();
       cdu.Settle();
     },
     false},
    {"another page shown and RTE again",
     [](BoeingWithV23Held& cdu) {
       cdu.Click("LEGS Page");
       cdu.Settle();
     },
     true},
};

TEST(BoeingAirways, AHeldAirwayGoesWithTheRouteItWasTypedOn) {
  for (const RouteChange& change : kRouteChanges) {
    BoeingWithV23Held cdu;
    ASSERT_TRUE(cdu.Held()) << change.name;
    change.change(cdu);
    cdu.Click("ROUTE Page");
    cdu.Click("NEXT Page");
    EXPECT_EQ(cdu.Held(), change.stillHeld) << change.name << ": " << cdu.Data("L2");
  }
}

struct Refusal {
  const char* name;
  const char* airway;
  const char* exit;  // null: refused already when the airway is typed
  const char* message;
};

const Refusal kRefusals[] = {
    {"unknown airway", "V999", nullptr, "NOT IN DATA BASE"},
    {"airway that misses SEA", "Q1", nullptr, "INVALID ENTRY"},
    {"exit not on the airway", "V23", "OLM", "INVALID ENTRY"},
    {"exit on the Hawaiian V4, not the mainland one", "V4", "HNL", "INVALID ENTRY"},
};

TEST(BoeingAirways, RefusedEntriesChangeNothing) {
  for (const Refusal& refusal : kRefusals) {
    BoeingOnRoutePage2 cdu;
    cdu.Type(refusal.airway);
    cdu.Lsk("L2");
    if (refusal.exit != nullptr) {
      ASSERT_EQ(cdu.Bottom(), "") << refusal.name;
      cdu.Type(refusal.exit);
      cdu.Lsk("R2");
    }
    cdu.Settle();
    EXPECT_EQ(cdu.Bottom(), refusal.message) << refusal.name;
    EXPECT_EQ(cdu.PlanIdents(), Idents({"KSEA", "SEA", "KPDX"})) << refusal.name;
  }
}

TEST(BoeingAirways, LegsAndTheExportCarryTheAirway) {
  BoeingOnRoutePage2 cdu;
  cdu.Type("V23");
  cdu.Lsk("L2");
  cdu.Type("BTG");
  cdu.Lsk("R2");
  cdu.Settle();
  cdu.Click("LEGS Page");
  // Row 1 is the active waypoint SEA; MCKEN follows on V23.
  EXPECT_EQ(cdu.Data("L2"), "MCKEN");
  EXPECT_NE(cdu.Label("L2").find("V23"), std::string::npos) << cdu.Label("L2");
}

TEST(BoeingAirways, TheExportWritesEachInsertedFixsAirway) {
  const auto documents = std::filesystem::temp_directory_path() /
                         ("corvela-airway-export-" + std::to_string(getpid()));
  std::filesystem::create_directories(documents / "Flight Simulator X Files");
  {
    RouteCdu cdu(Look::kBoeing, documents);
    cdu.LoadPlan(kSeaToPdx);
    cdu.Click("ROUTE Page");
    cdu.Click("NEXT Page");
    cdu.Type("V23");
    cdu.Lsk("L2");
    cdu.Type("BTG");
    cdu.Lsk("R2");
    cdu.Settle();
    cdu.Click("PREVIOUS Page");
    cdu.Lsk("L4");  // SAVE <ROUTE
    EXPECT_EQ(cdu.Bottom(), "FPLN EXPORTED");
  }
  std::ifstream file(documents / "Flight Simulator X Files" / "TOVAQ-KSEA to KPDX.pln");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::size_t airways = 0;
  for (std::size_t at = text.find("<ATCAirway>V23</ATCAirway>"); at != std::string::npos;
       at = text.find("<ATCAirway>V23</ATCAirway>", at + 1)) {
    ++airways;
  }
  EXPECT_EQ(airways, 6u);  // MCKEN ONALS MALAY COUGA ROARK BTG
  EXPECT_EQ(text.find("<ATCAirway>", text.find("<ATCWaypoint id=\"SEA\">")),
            text.find("<ATCAirway>V23"));  // SEA itself has none
  std::filesystem::remove_all(documents);
}

// A fix on V23 (the detail page of a VOR gives way to the VOR's data page).
const std::vector<std::string> kMckenToPdx = {"A      KSEA", "WK1    MCKEN", "A      KPDX"};

// Airbus: F-PLN row of MCKEN with nothing typed opens its detail page; R1 VIA, R2 TO.
TEST(AirbusAirways, TheDetailPageTakesAnAirwayAndItsExitAfterTheEntry) {
  RouteCdu cdu(Look::kAirbus);
  cdu.LoadPlan(kMckenToPdx);
  cdu.Click("F-PLN Page");
  cdu.Lsk("L2");  // MCKEN
  EXPECT_EQ(cdu.Label("R1"), "VIA");
  EXPECT_EQ(cdu.Label("R2"), "TO");
  cdu.Type("V23");
  cdu.Lsk("R1");
  EXPECT_EQ(cdu.Data("R1"), "V23");
  cdu.Type("BTG");
  cdu.Lsk("R2");
  cdu.Settle();
  EXPECT_EQ(cdu.Title(), "F-PLN");
  EXPECT_EQ(cdu.PlanIdents(),
            Idents({"KSEA", "MCKEN", "ONALS", "MALAY", "COUGA", "ROARK", "BTG", "KPDX"}));
  EXPECT_EQ(cdu.CachedAirways()[2], "V23");
  // F-PLN shows the airway of the leg from MCKEN before its course.
  EXPECT_EQ(cdu.Label("L3").substr(0, 5), "V23  ");
}

TEST(AirbusAirways, AnAirwayThatMissesTheEntryIsRefused) {
  RouteCdu cdu(Look::kAirbus);
  cdu.LoadPlan(kMckenToPdx);
  cdu.Click("F-PLN Page");
  cdu.Lsk("L2");
  cdu.Type("J5");
  cdu.Lsk("R1");
  EXPECT_EQ(cdu.Bottom(), "INVALID ENTRY");
  EXPECT_EQ(cdu.Data("R1"), "[     ]");
}

}  // namespace
}  // namespace corvela::sim::testing

// The procedures on the Airbus route entry detail pages over the world database and the module's
// route file: the SIDs of the departure runway and the STARs of the arrival on the right, their
// transitions once one is chosen, the approach that an arrival runway brings, and "NONE" where the
// file holds nothing (outside the US).
#include <gtest/gtest.h>

#include "core/fmc.h"
#include "flightplan/procedure_choice.h"
#include "navdata/performance_data.h"
#include "route_session.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

// The right column's five rows.
Idents RightColumn(RouteCdu& cdu) {
  Idents rows;
  for (const char* row : {"R1", "R2", "R3", "R4", "R5"}) rows.push_back(cdu.Data(row));
  return rows;
}

// The Airbus MCDU on a route of two airports, F-PLN shown.
class AirbusRoute : public RouteCdu {
 public:
  AirbusRoute(const char* departure, const char* arrival) : RouteCdu(Look::kAirbus) {
    // No predictions: F-PLN's rows are the route's entries, without tops of climb or descent.
    UsePerformanceFolder("/nonexistent/no-profiles");
    LoadPlan({std::string("A      ") + departure, std::string("A      ") + arrival});
    Settle();
    Click("F-PLN Page");
  }
  void OpenDeparture() {
    Click("F-PLN Page");
    Lsk("L1");
  }
  // The destination's row while the route fits F-PLN's five rows, the DEST line after that.
  void OpenArrival() {
    Click("F-PLN Page");
    const std::size_t entries = PlanIdents().size();
    Lsk(entries < 5 ? "L" + std::to_string(entries) : "L6");
  }
  // The runway's row on the detail page, scrolled to; false when it is not listed.
  bool ChooseRunway(const std::string& designation) {
    for (int scrolls = 0; scrolls < 12; ++scrolls) {
      for (const char* row : {"L1", "L2", "L3", "L4", "L5"}) {
        if (Data(row) != "<RW" + designation) continue;
        Lsk(row);
        Settle();
        return true;
      }
      Click("Scroll Up");
    }
    return false;
  }
  FMC& fmc() { return *session().fmc(); }
};

TEST(AirbusProcedures, TheDepartureListsTheSidsOfItsRunwayThenTheChosenOnesTransitions) {
  AirbusRoute cdu("KSEA", "KPDX");
  cdu.OpenDeparture();
  EXPECT_EQ(cdu.Title(), "KSEA DEPARTURE");
  EXPECT_EQ(cdu.Label("R1"), "SIDS");
  // Without a runway, every SID of the airport, by name.
  EXPECT_EQ(RightColumn(cdu), Idents({"BANGR9>", "ELMAA5>", "HAROB6>", "ISBRG1>", "JEFPO1>"}));
  ASSERT_TRUE(cdu.ChooseRunway("16L"));
  EXPECT_EQ(cdu.Title(), "F-PLN");  // a runway chosen goes back to F-PLN, as it always did
  cdu.OpenDeparture();
  // ISBRG1 and JEFPO1 leave from the 34s only.
  EXPECT_EQ(RightColumn(cdu), Idents({"BANGR9>", "ELMAA5>", "HAROB6>", "MONTN2>", "SUMMA2>"}));
  cdu.Lsk("R3");
  cdu.Settle();
  EXPECT_EQ(cdu.Title(), "KSEA DEPARTURE");
  EXPECT_EQ(RightColumn(cdu), Idents({"HAROB6", "ERAVE>", "FEPOT>", "HISKU>", "HQM>"}));
  EXPECT_EQ(cdu.Label("R2"), "TRANS");
  EXPECT_EQ(cdu.PlanIdents(),
            Idents({"KSEA", "(932)", "CAVOB", "RENBE", "RICHR", "EMRLD", "HAROB", "KPDX"}));
  cdu.Lsk("R4");  // HISKU, by way of FEPOT
  cdu.Settle();
  EXPECT_EQ(RightColumn(cdu), Idents({"HAROB6", "ERAVE>", "FEPOT>", "HISKU", "HQM>"}));
  EXPECT_EQ(cdu.PlanIdents(), Idents({"KSEA", "(932)", "CAVOB", "RENBE", "RICHR", "EMRLD", "HAROB",
                                      "FEPOT", "HISKU", "KPDX"}));
  // The chosen SID's key takes it out with its transition, and the list comes back.
  cdu.Lsk("R1");
  cdu.Settle();
  EXPECT_EQ(cdu.PlanIdents(), Idents({"KSEA", "KPDX"}));
  EXPECT_EQ(cdu.Data("R3"), "HAROB6>");
  EXPECT_EQ(cdu.Bottom(), "");
}

struct ArrivalRunway {
  const char* departure;
  const char* arrival;
  const char* runway;
  const char* approach;  // the one the runway brings; "" for none
};

// KPDX 10R has an ILS, a localizer and RNAV approaches; 21 only a localizer; 03 none. KEUG 34R
// has RNAV and RNP approaches.
const ArrivalRunway kArrivalRunways[] = {
    {"KSEA", "KPDX", "10R", "ILS10R"},
    {"KSEA", "KPDX", "21", "LOC21"},
    {"KSEA", "KEUG", "34R", "RNV34R"},
    {"KSEA", "KPDX", "03", ""},
};

TEST(AirbusProcedures, AnArrivalRunwayBringsItsApproachIlsFirstThenLocalizerThenRnav) {
  for (const ArrivalRunway& c : kArrivalRunways) {
    SCOPED_TRACE(c.runway);
    AirbusRoute cdu(c.departure, c.arrival);
    cdu.OpenArrival();
    ASSERT_TRUE(cdu.ChooseRunway(c.runway));
    EXPECT_EQ(cdu.fmc().arrivalRunway.view(), c.runway);
    const ChosenProcedure approach = ChosenIn(cdu.fmc(), ProcedureSlot::kApproach);
    EXPECT_EQ(approach.chosen ? approach.name.view() : "", c.approach);
    cdu.OpenArrival();
    const bool shown = *c.approach != '\0';
    EXPECT_EQ(cdu.Label("R1"), shown ? "APPR" : "STARS");
    if (shown) {
      EXPECT_EQ(cdu.Data("R1"), c.approach);
    }
    // The approach's fixes end at the runway, before the destination.
    const Idents plan = cdu.PlanIdents();
    ASSERT_GE(plan.size(), 2u);
    if (shown) {
      EXPECT_EQ(plan[plan.size() - 2], std::string("RW") + c.runway);
    }
  }
}

TEST(AirbusProcedures, TheArrivalListsItsStarsAndTheChosenOnesTransitions) {
  AirbusRoute cdu("KSEA", "KPDX");
  cdu.OpenArrival();
  EXPECT_EQ(cdu.Title(), "KPDX ARRIVAL");
  EXPECT_EQ(cdu.Label("R1"), "STARS");
  EXPECT_EQ(RightColumn(cdu), Idents({"HELNS6>", "HHOOD6>", "KRATR3>", "OCITY3>", "TMBRS4>"}));
  cdu.Lsk("R3");
  cdu.Settle();
  EXPECT_EQ(cdu.Title(), "KPDX ARRIVAL");  // still the arrival, with the STAR's fixes before it
  EXPECT_EQ(RightColumn(cdu), Idents({"KRATR3", "BUWZO>", "HELNS>", "", ""}));
  cdu.Lsk("R3");
  cdu.Settle();
  EXPECT_EQ(cdu.Data("R3"), "HELNS");
  EXPECT_EQ(cdu.PlanIdents(), Idents({"KSEA", "HELNS", "KRATR", "HYKER", "KPDX"}));
  // A runway then narrows nothing away from a STAR that serves it, and its approach follows.
  ASSERT_TRUE(cdu.ChooseRunway("10R"));
  cdu.OpenArrival();
  EXPECT_EQ(RightColumn(cdu), Idents({"ILS10R", "KRATR3", "BUWZO>", "HELNS", ""}));
  const Idents plan = cdu.PlanIdents();
  EXPECT_EQ(plan[1], "HELNS");
  EXPECT_EQ(plan[plan.size() - 2], "RW10R");
}

TEST(AirbusProcedures, AListLongerThanTheRowsScrolls) {
  AirbusRoute cdu("KSEA", "KPDX");
  cdu.OpenDeparture();
  EXPECT_TRUE(cdu.session().ReadScreen(1).scrollForward);
  for (int i = 0; i < 4; ++i) cdu.Click("Scroll Up");
  // Nine SIDs: the last four after four scrolls, beside the runways that are left.
  EXPECT_EQ(cdu.Data("R5"), "SUMMA2>");
  cdu.Lsk("R5");
  cdu.Settle();
  EXPECT_EQ(ChosenIn(cdu.fmc(), ProcedureSlot::kSid).name.view(), "SUMMA2");
}

TEST(AirbusProcedures, OutsideTheUsTheColumnSaysNone) {
  AirbusRoute cdu("EGLL", "EGKK");
  cdu.OpenDeparture();
  EXPECT_EQ(cdu.Title(), "EGLL DEPARTURE");
  EXPECT_EQ(cdu.Label("R1"), "SIDS");
  EXPECT_EQ(cdu.Data("R1"), "NONE");
  cdu.Lsk("R1");
  EXPECT_EQ(cdu.Bottom(), "");
  EXPECT_EQ(cdu.Title(), "EGLL DEPARTURE");
  cdu.OpenArrival();
  EXPECT_EQ(cdu.Label("R1"), "STARS");
  EXPECT_EQ(cdu.Data("R1"), "NONE");
  // The runways work as everywhere.
  ASSERT_TRUE(cdu.ChooseRunway("26L"));
  EXPECT_EQ(cdu.fmc().arrivalRunway.view(), "26L");
}

}  // namespace
}  // namespace corvela::sim::testing

// Which facility a typed ident means: a facility of exactly that ident is used at once; one whose
// ident only begins with the typed one, or several, go to the look's match page, nearest the
// aircraft first, and nothing is inserted, flown to or tuned until the pilot chooses. Airports
// are route waypoints like any facility; the radio and navaid pages keep to their navaids.
#include <string>
#include <vector>

#include "cdu.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

const Idents kSeattlePortland = {"KSEA", "SEA", "OLM", "BTG", "KPDX"};

// A road on either look to the field where the ident goes.
enum class Field { kRouteRow, kDirectTo, kVor1, kDataVor };

Road RoadTo(const Cdu& cdu, Field field) {
  switch (field) {
    case Field::kRouteRow:
      return cdu.RouteRowBeforeSea();
    case Field::kDirectTo:
      return cdu.DirectTo();
    case Field::kVor1:
      return {"RAD NAV Page", "LSK 1L"};
    case Field::kDataVor:
      return cdu.DataVor();
  }
  return {};
}

// The page RETURN leads back to, by its title.
std::string ReturnTitle(const Cdu& cdu, Field field) {
  switch (field) {
    case Field::kRouteRow:
      return cdu.airbus() ? "F-PLN" : "RTE";
    case Field::kDirectTo:
      return cdu.airbus() ? "DIR" : "ACT RTE   LEGS";
    case Field::kVor1:
      return "RADIO NAV";
    case Field::kDataVor:
      return "DATA";
  }
  return {};
}

struct PrefixCase {
  Field field;
  const char* typed;
  const char* found;  // the only facility whose ident begins with the typed one
  bool boeingToo;     // the B737 CDU has no radio page
};

// KOLM..., EGLL... have exact facilities since airports are route waypoints; AWAA is no
// facility's ident, AWAAY (a fix near Houston) is. AW is an NDB: among VORs only AWE
// (Asahikawa, Japan) begins with it.
const PrefixCase kPrefixCases[] = {
    {Field::kRouteRow, "AWAA", "AWAAY", true},
    {Field::kDirectTo, "AWAA", "AWAAY", true},
    {Field::kVor1, "AW", "AWE", false},
    {Field::kDataVor, "AW", "AWE", true},
};

TEST(PrefixOnlyAnswer, GoesToTheMatchPageAndNothingIsUsedUntilChosen) {
  for (Look look : kBothLooks) {
    for (const PrefixCase& c : kPrefixCases) {
      if (look == Look::kBoeing && !c.boeingToo) continue;
      SCOPED_TRACE(std::string(LookName(look)) + " " + c.typed);
      Cdu cdu(look);
      cdu.FlySeattlePortland();
      const std::uint32_t nav1Before = cdu.session().radios().nav1.frequencyHz;
      cdu.Enter(RoadTo(cdu, c.field), c.typed);

      EXPECT_EQ(cdu.Title(), cdu.MatchTitle());
      EXPECT_EQ(cdu.MatchIdent(0), c.found);
      EXPECT_NE(cdu.MatchDistance(0), "");
      EXPECT_EQ(cdu.MatchIdent(1), "");
      EXPECT_EQ(cdu.Message(), "");
      EXPECT_EQ(cdu.PlanIdents(), kSeattlePortland);
      EXPECT_EQ(cdu.session().radios().nav1.frequencyHz, nav1Before);

      cdu.Lsk("L6");  // RETURN
      cdu.session().RunSeconds(1);
      EXPECT_EQ(cdu.Title(), ReturnTitle(cdu, c.field));
      EXPECT_EQ(cdu.PlanIdents(), kSeattlePortland);
      EXPECT_EQ(cdu.session().radios().nav1.frequencyHz, nav1Before);
    }
  }
}

TEST(PrefixOnlyAnswer, IsUsedOnceChosen) {
  for (Look look : kBothLooks) {
    SCOPED_TRACE(LookName(look));
    Cdu cdu(look);
    cdu.FlySeattlePortland();
    cdu.Enter(cdu.RouteRowBeforeSea(), "AWAA");
    cdu.Lsk("L1");
    cdu.session().RunSeconds(1);
    EXPECT_EQ(cdu.PlanIdents(), (Idents{"KSEA", "AWAAY", "SEA", "OLM", "BTG", "KPDX"}));
  }
  Cdu airbus(Look::kAirbus);
  airbus.Enter({"RAD NAV Page", "LSK 1L"}, "AW");
  airbus.Lsk("L1");
  airbus.session().RunSeconds(1);
  EXPECT_EQ(airbus.session().radios().nav1.frequencyHz, 113'500'000u);
}

TEST(ExactAnswer, IsUsedAtOnce) {
  // OLM is one VOR; OLYMPIA's own ident among VORs, tuned without a page between.
  Cdu airbus(Look::kAirbus);
  airbus.Enter({"RAD NAV Page", "LSK 1L"}, "OLM");
  EXPECT_EQ(airbus.Title(), "RADIO NAV");
  EXPECT_EQ(airbus.session().radios().nav1.frequencyHz, 113'400'000u);
  // AW is exactly an NDB: the NDB lookup shows it at once.
  for (Look look : kBothLooks) {
    SCOPED_TRACE(LookName(look));
    Cdu cdu(look);
    cdu.Enter(cdu.DataNdb(), "AW");
    EXPECT_NE(cdu.Title(), cdu.MatchTitle());
    EXPECT_EQ(cdu.fmc().lookedUpNavaid.loaded != 0, true);
  }
}

TEST(MatchPages, ListTheNearestFirst) {
  // OLM: the VOR at Olympia (37 NM from KSEA) and the NDB at Olmedo, Ecuador (3,653 NM); the
  // database lists the NDB first.
  for (Look look : kBothLooks) {
    SCOPED_TRACE(LookName(look));
    Cdu cdu(look);
    cdu.FlySeattlePortland();
    cdu.Enter(cdu.RouteRowBeforeSea(), "OLM");
    ASSERT_EQ(cdu.Title(), cdu.MatchTitle());
    EXPECT_EQ(cdu.MatchIdent(0), "OLM");
    EXPECT_EQ(cdu.MatchDistance(0), "37");
    EXPECT_EQ(cdu.MatchDistance(1), "3653");
    const FMC& fmc = cdu.fmc();
    ASSERT_GE(fmc.matchCount, 2u);
    for (std::uint32_t i = 1; i < fmc.matchCount; ++i) {
      EXPECT_LE(fmc.identMatches[i - 1].distance, fmc.identMatches[i].distance);
    }
    EXPECT_EQ(fmc.identMatches[0].key.view(), Key("VK1", "OLM"));
    cdu.Lsk("L1");
    cdu.session().RunSeconds(1);
    EXPECT_EQ(cdu.PlanIdents(), (Idents{"KSEA", "OLM", "SEA", "OLM", "BTG", "KPDX"}));
  }
}

struct AirportCase {
  Field field;
  const char* typed;
  Idents plan;  // the active plan afterwards
};

TEST(AirportsAsRouteWaypoints, AreInsertedAndFlownDirectTo) {
  // EGLL was the fix EGLLE (Mississippi) and KOLM the fix KOLMN (2,282 NM away) when airports
  // were not searched; they are the airports.
  const AirportCase kCases[] = {
      {Field::kRouteRow, "EGLL", {"KSEA", "EGLL", "SEA", "OLM", "BTG", "KPDX"}},
      {Field::kRouteRow, "KOLM", {"KSEA", "KOLM", "SEA", "OLM", "BTG", "KPDX"}},
      {Field::kDirectTo, "KOLM", {}},
  };
  for (Look look : kBothLooks) {
    for (const AirportCase& c : kCases) {
      SCOPED_TRACE(std::string(LookName(look)) + " " + c.typed);
      Cdu cdu(look);
      cdu.FlySeattlePortland();
      cdu.Enter(RoadTo(cdu, c.field), c.typed);
      cdu.session().RunSeconds(1);
      EXPECT_TRUE(AcceptedWithoutRefusal(cdu.Message())) << cdu.Message();
      const auto& waypoints = cdu.session().flightPlan().waypoints();
      if (c.field == Field::kDirectTo) {
        const std::size_t active = cdu.session().flightPlan().activeIndex();
        ASSERT_LT(active + 1, waypoints.size());
        EXPECT_EQ(waypoints[active + 1].icaoKey, Key("A", "KOLM"));
      } else {
        EXPECT_EQ(cdu.PlanIdents(), c.plan);
        EXPECT_EQ(waypoints[1].icaoKey, Key("A", c.typed));
      }
    }
  }
}

TEST(AirportsAsRouteWaypoints, NotOnTheNavaidPages) {
  // KSEA is no VOR: the VOR pages do not take the airport.
  Cdu airbus(Look::kAirbus);
  const std::uint32_t nav1Before = airbus.session().radios().nav1.frequencyHz;
  airbus.Enter({"RAD NAV Page", "LSK 1L"}, "KSEA");
  EXPECT_EQ(airbus.session().radios().nav1.frequencyHz, nav1Before);
  EXPECT_NE(airbus.MatchIdent(0), "KSEA");
  for (Look look : kBothLooks) {
    SCOPED_TRACE(LookName(look));
    Cdu cdu(look);
    cdu.Enter(cdu.DataVor(), "KSEA");
    for (std::uint32_t i = 0; i < cdu.fmc().matchCount; ++i) {
      EXPECT_NE(cdu.fmc().identMatches[i].key.c_str()[0], 'A');
    }
  }
}

}  // namespace
}  // namespace corvela::sim::testing

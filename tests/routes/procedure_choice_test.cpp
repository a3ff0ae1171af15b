// SIDs, STARs and approaches of the module's route file chosen into the plan over the world
// database: what each path terminator of the FAA's legs becomes (the expected points below are
// the legs of the CIFP records, read in ../shared/navdata/raw/procedures.json.gz), the runways
// a procedure serves, same-named approaches, a choice replacing the one before, constraints, and
// the pages without procedures.
#include "flightplan/procedure_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/fmc.h"
#include "flightplan/route_annotations.h"
#include "flightplan/route_points.h"
#include "navdata/route_data.h"
#include "navdb/navdb.h"
#include "route_session.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;
using routes::Constraint;

struct AirportAt {
  const char* ident;
  double latitude;
  double longitude;
};

constexpr AirportAt kBoise = {"KBOI", 43.564, -116.223};
constexpr AirportAt kSpokane = {"KGEG", 47.62, -117.534};
constexpr AirportAt kPhoenix = {"KPHX", 33.434, -112.012};
constexpr AirportAt kLosAngeles = {"KLAX", 33.942, -118.408};
constexpr AirportAt kDetroit = {"KDTW", 42.212, -83.353};
constexpr AirportAt kColumbia = {"KCAE", 33.939, -81.119};
constexpr AirportAt kSanJuan = {"TJSJ", 18.439, -66.002};
constexpr AirportAt kAspen = {"KASE", 39.223, -106.869};
constexpr AirportAt kSeattle = {"KSEA", 47.449, -122.309};
constexpr AirportAt kPortland = {"KPDX", 45.589, -122.597};

std::string AirportKey(const char* ident) {
  return std::string("A      ") + ident;
}

// A B737 session parked at the origin with the plan origin, destination.
class ProcedureRoute : public RouteCdu {
 public:
  ProcedureRoute(AirportAt from, AirportAt to, std::filesystem::path documents = {})
      : RouteCdu(Look::kBoeing, std::move(documents)) {
    session().SetAircraftPosition(from.latitude, from.longitude);
    LoadPlan({AirportKey(from.ident), AirportKey(to.ident)});
  }

  corvela::FMC& fmc() { return *session().fmc(); }

  // The plan between origin and destination.
  Idents Between() {
    Idents idents = PlanIdents();
    if (idents.size() < 2) return {};
    return Idents(idents.begin() + 1, idents.end() - 1);
  }

  const RunwayEnd* End(const AirportRecord& airport, std::string_view designation) {
    for (std::uint32_t i = 0; i < airport.runwayEndCount; ++i) {
      if (airport.runwayEnds[i].designation == designation) return &airport.runwayEnds[i];
    }
    return nullptr;
  }

  void DepartFrom(std::string_view runway) {
    const RunwayEnd* end = End(fmc().departureAirport, runway);
    ASSERT_NE(end, nullptr) << runway;
    ChooseDepartureRunway(fmc(), *end);
  }

  void ArriveOn(std::string_view runway) {
    const RunwayEnd* end = End(fmc().arrivalAirport, runway);
    ASSERT_NE(end, nullptr) << runway;
    ChooseArrivalRunway(fmc(), *end);
  }

  // The note of the plan's waypoint of that ident, as the route cache has it.
  const RouteAnnotation* NoteOf(std::string_view ident) {
    Settle();
    for (std::uint32_t i = 0; i < fmc().waypointCount; ++i) {
      if (fmc().waypoints[i].ident == ident && fmc().routeAnnotations) {
        return fmc().routeAnnotations->Find(fmc().waypoints[i]);
      }
    }
    return nullptr;
  }
};

std::optional<std::uint32_t> Named(const std::vector<ProcedureOption>& options,
                                   std::string_view name) {
  for (const ProcedureOption& option : options) {
    if (option.name == name) return option.index;
  }
  return std::nullopt;
}

Idents Names(const std::vector<ProcedureOption>& options) {
  Idents names;
  for (const ProcedureOption& option : options) names.emplace_back(option.name.view());
  return names;
}

// One departure or arrival, and the points its legs become (arc points left out).
struct ProcedureCase {
  const char* name;
  AirportAt from;
  AirportAt to;
  const char* runway;      // departure runway of a SID, arrival runway of a STAR
  const char* procedure;   // as listed: "GOWEN4", "ILS03"
  const char* transition;  // null for none
  ProcedureSlot slot;      // kSid, kStar or kApproach
  Idents points;
};

const ProcedureCase kCases[] = {
    // RW10B: VA 3600 ft, VI, CF FIMGU; trunk IF FIMGU, TF BOI.
    {"VA and VI of an RWxxB transition",
     kBoise,
     kSpokane,
     "10L",
     "GOWEN4",
     nullptr,
     ProcedureSlot::kSid,
     {"(3600)", "(INTC)", "FIMGU", "BOI"}},
    // RW25L: VA 1550 ft, VD 9, VM 360, CF FORPE, TF SJN; ABQ: IF SJN, TF ABQ.
    {"VA, VD and VM, then an en-route transition",
     kPhoenix,
     kBoise,
     "25L",
     "SJN9",
     "ABQ",
     ProcedureSlot::kSid,
     {"(1550)", "(D9)", "(VECTOR)", "FORPE", "SJN", "ABQ"}},
    // RW07B: VA 640 ft, VM 071, DF JRGSN; trunk IF JRGSN, TF WNNDY; CSTRO: IF WNNDY, TF HEYJO,
    // TF CSTRO.
    {"VM then DF, three joining fixes",
     kLosAngeles,
     kPhoenix,
     "07L",
     "WNNDY3",
     "CSTRO",
     ProcedureSlot::kSid,
     {"(640)", "(VECTOR)", "JRGSN", "WNNDY", "HEYJO", "CSTRO"}},
    // REAPS: IF REAPS, TF SOLDE, TF DERSO, TF KOURT; trunk IF KOURT, TF BOLLS, TF EREXE; RW10B:
    // IF EREXE, TF GRZZY, TF LEAFS, TF ROWBI, TF KOLKE, FM KOLKE 282.
    {"a STAR's transition, trunk and runway transition ending in FM",
     kSpokane,
     kBoise,
     "10R",
     "KOURT4",
     "REAPS",
     ProcedureSlot::kStar,
     {"REAPS", "SOLDE", "DERSO", "KOURT", "BOLLS", "EREXE", "GRZZY", "LEAFS", "ROWBI", "KOLKE",
      "(VECTOR)"}},
    // YICUB: IF YICUB, VI 113, CF JEGDU; trunk IF JEGDU, CF CARUT, CF RW03.
    {"an ILS with an intercept to its final",
     kBoise,
     kSpokane,
     nullptr,
     "ILS03",
     "YICUB",
     ProcedureSlot::kApproach,
     {"YICUB", "(INTC)", "JEGDU", "CARUT", "RW03"}},
    // GEG: PI GEG (the procedure turn keeps its fix); then the trunk.
    {"a procedure turn",
     kBoise,
     kSpokane,
     nullptr,
     "ILS03",
     "GEG",
     ProcedureSlot::kApproach,
     {"GEG", "JEGDU", "CARUT", "RW03"}},
    // DIKAC: IF DIKAC, TF CIPSA, RF ZOVAM, RF HOBSI; trunk IF HOBSI, TF RW28L.
    {"RF arcs",
     kSpokane,
     kBoise,
     nullptr,
     "RNP28L-Z",
     "DIKAC",
     ProcedureSlot::kApproach,
     {"DIKAC", "CIPSA", "ZOVAM", "HOBSI", "RW28L"}},
    // Trunk IF PEVSE, CF MOTWN, CF CFDXT: the ILS that ends short of the runway.
    {"same-named approaches, the Y one",
     kBoise,
     kDetroit,
     nullptr,
     "ILS04L-Y",
     nullptr,
     ProcedureSlot::kApproach,
     {"PEVSE", "MOTWN", "CFDXT"}},
    {"same-named approaches, the Z one",
     kBoise,
     kDetroit,
     nullptr,
     "ILS04L-Z",
     nullptr,
     ProcedureSlot::kApproach,
     {"REGGE", "PAYED", "RW04L"}},
    // CAE: IF CAE, TF AGUVE, PI AGUVE; trunk IF CFFRW, CF AGUVE, CF RW11: AGUVE in to the
    // procedure turn, then again on the final.
    {"a fix passed twice",
     kBoise,
     kColumbia,
     nullptr,
     "ILS11",
     "CAE",
     ProcedureSlot::kApproach,
     {"CAE", "AGUVE", "CFFRW", "AGUVE", "RW11"}},
    // DDP: FC DDP 12.3 NM on 125, CF WESEN; trunk IF WESEN, CF JORIL, CF PATTY, CF JONIB. The
    // leg from DDP starts at DDP.
    {"a transition that starts with a leg from a fix",
     kBoise,
     kSanJuan,
     nullptr,
     "LOC08",
     "DDP",
     ProcedureSlot::kApproach,
     {"DDP", "(D12)", "WESEN", "JORIL", "PATTY", "JONIB"}},
    // RW33: CA 8238 ft, VM; ALS: IF KASE, DF ALS. The origin is not flown to again.
    {"an en-route transition that starts at the airport",
     kAspen,
     kBoise,
     "33",
     "ASPE7",
     "ALS",
     ProcedureSlot::kSid,
     {"(8238)", "(VECTOR)", "ALS"}},
};

bool Choose(ProcedureRoute& route, const ProcedureCase& c) {
  corvela::FMC& fmc = route.fmc();
  const bool sid = c.slot == ProcedureSlot::kSid;
  const std::string_view airport = sid ? c.from.ident : c.to.ident;
  const auto options = sid                              ? ListSids(airport)
                       : c.slot == ProcedureSlot::kStar ? ListStars(airport)
                                                        : ListApproaches(airport);
  const auto procedure = Named(options, c.procedure);
  if (!procedure) {
    ADD_FAILURE() << c.name << ": " << c.procedure << " not listed";
    return false;
  }
  const bool chosen = sid                              ? ChooseSid(fmc, *procedure)
                      : c.slot == ProcedureSlot::kStar ? ChooseStar(fmc, *procedure)
                                                       : ChooseApproach(fmc, *procedure);
  if (!chosen || c.transition == nullptr) return chosen;
  const auto transition = Named(ListTransitions(*procedure), c.transition);
  if (!transition) {
    ADD_FAILURE() << c.name << ": " << c.transition << " not listed";
    return false;
  }
  return sid                              ? ChooseSidTransition(fmc, *transition)
         : c.slot == ProcedureSlot::kStar ? ChooseStarTransition(fmc, *transition)
                                          : ChooseApproachTransition(fmc, *transition);
}

Idents WithoutArcPoints(Idents idents) {
  std::erase(idents, "(ARC)");
  return idents;
}

TEST(ProcedureChoice, EachPathTerminatorBecomesItsPoints) {
  for (const ProcedureCase& c : kCases) {
    ProcedureRoute route(c.from, c.to);
    if (c.runway != nullptr) {
      if (c.slot == ProcedureSlot::kSid) {
        route.DepartFrom(c.runway);
      } else {
        route.ArriveOn(c.runway);
      }
    }
    ASSERT_TRUE(Choose(route, c)) << c.name << ": " << route.fmc().message.c_str();
    route.Settle();
    EXPECT_EQ(WithoutArcPoints(route.Between()), c.points) << c.name;
  }
}

TEST(ProcedureChoice, ArcsGoInAsPointsAlongTheArc) {
  ProcedureRoute route(kSpokane, kBoise);
  ASSERT_TRUE(Choose(route, kCases[6]));
  route.Settle();
  const Idents between = route.Between();
  // Three RF legs (CIPSA-ZOVAM, ZOVAM-HOBSI) turn through points of their own.
  EXPECT_GE(std::count(between.begin(), between.end(), "(ARC)"), 2)
      << ::testing::PrintToString(between);
  // Every arc point lies between the fixes it joins, within the arc's reach of them.
  const auto& plan = route.session().flightPlan().waypoints();
  for (std::size_t i = 1; i + 1 < plan.size(); ++i) {
    if (plan[i].ident != "(ARC)") continue;
    const Position at{plan[i].position.latitudeDeg, plan[i].position.longitudeDeg};
    const Position before{plan[i - 1].position.latitudeDeg, plan[i - 1].position.longitudeDeg};
    const Position after{plan[i + 1].position.latitudeDeg, plan[i + 1].position.longitudeDeg};
    const float chord = corvela::FMC::DistanceNm(before, after);
    EXPECT_LT(corvela::FMC::DistanceNm(at, before), chord + 0.5f);
    EXPECT_LT(corvela::FMC::DistanceNm(at, after), chord + 0.5f);
  }
}

TEST(ProcedureChoice, RunwayLegsEndAtTheAirportDatasThreshold) {
  ProcedureRoute route(kBoise, kSpokane);
  ASSERT_TRUE(Choose(route, kCases[4]));
  route.Settle();
  const RunwayEnd* end = route.End(route.fmc().arrivalAirport, "03");
  ASSERT_NE(end, nullptr);
  for (const auto& waypoint : route.session().flightPlan().waypoints()) {
    if (waypoint.ident != "RW03") continue;
    EXPECT_NEAR(waypoint.position.latitudeDeg, end->latitude, 1e-4);
    EXPECT_NEAR(waypoint.position.longitudeDeg, end->longitude, 1e-4);
  }
}

TEST(ProcedureChoice, ComputedAltitudePointsLieAlongTheCourseAtAStandardClimb) {
  ProcedureRoute route(kBoise, kSpokane);
  route.DepartFrom("10L");
  ASSERT_TRUE(Choose(route, kCases[0]));
  route.Settle();
  const auto& plan = route.session().flightPlan().waypoints();
  ASSERT_EQ(plan[1].ident, "(3600)");
  const RunwayEnd* end = route.End(route.fmc().departureAirport, "10L");
  const Position threshold{end->latitude, end->longitude};
  const Position point{plan[1].position.latitudeDeg, plan[1].position.longitudeDeg};
  // From the field's elevation (2871 ft) to 3600 ft at 500 ft per NM: 1.5 NM.
  EXPECT_NEAR(corvela::FMC::DistanceNm(threshold, point), 1.5, 0.2);
  EXPECT_GT(point.longitude, threshold.longitude);  // eastward, on 102
}

TEST(ProcedureChoice, ConstraintsAreKeptInTheAnnotations) {
  ProcedureRoute route(kSpokane, kBoise);
  route.ArriveOn("10R");
  ASSERT_TRUE(Choose(route, kCases[3]));
  struct Expected {
    const char* ident;
    Constraint altitudeKind;
    int altitude;
    Constraint speedKind;
    int speed;
  };
  const Expected expected[] = {
      {"REAPS", Constraint::kAtOrAbove, 24000, Constraint::kNone, 0},
      {"KOURT", Constraint::kAtOrAbove, 12500, Constraint::kNone, 0},
      // The trunk gives EREXE its speed, the runway transition its altitude again.
      {"EREXE", Constraint::kAtOrAbove, 9600, Constraint::kAtOrBelow, 250},
      {"KOLKE", Constraint::kNone, 0, Constraint::kAtOrBelow, 210},
  };
  for (const Expected& e : expected) {
    const RouteAnnotation* note = route.NoteOf(e.ident);
    ASSERT_NE(note, nullptr) << e.ident;
    EXPECT_EQ(note->altitudeKind, e.altitudeKind) << e.ident;
    if (e.altitudeKind != Constraint::kNone) {
      EXPECT_EQ(note->altitude1Ft, e.altitude) << e.ident;
    }
    EXPECT_EQ(note->speedKind, e.speedKind) << e.ident;
    if (e.speedKind != Constraint::kNone) {
      EXPECT_EQ(note->speedKt, e.speed) << e.ident;
    }
  }
  // A fix passed twice keeps each pass's constraint: at or above 2200 ft in to the procedure
  // turn, the glide slope's 2100 ft on the final.
  ProcedureRoute twice(kBoise, kColumbia);
  ASSERT_TRUE(Choose(twice, kCases[9]));
  twice.Settle();
  std::vector<const RouteAnnotation*> aguve;
  for (std::uint32_t i = 0; i < twice.fmc().waypointCount; ++i) {
    if (twice.fmc().waypoints[i].ident == std::string_view("AGUVE")) {
      aguve.push_back(twice.fmc().routeAnnotations->Find(twice.fmc().waypoints.get(), i));
    }
  }
  ASSERT_EQ(aguve.size(), 2u);
  ASSERT_TRUE(aguve[0] && aguve[1]);
  EXPECT_EQ(aguve[0]->altitudeKind, Constraint::kAtOrAbove);
  EXPECT_EQ(aguve[0]->altitude1Ft, 2200);
  EXPECT_EQ(aguve[1]->altitude1Ft, 2100);
  // The pilot deletes the first pass: the second keeps its own constraint, not the deleted one's.
  std::uint32_t first = 0;
  while (!(twice.fmc().waypoints[first].ident == std::string_view("AGUVE"))) ++first;
  twice.fmc().deleteArmed = true;
  twice.fmc().InsertWaypointEntry(first);
  twice.Settle();
  const RouteAnnotation* kept = nullptr;
  for (std::uint32_t i = 0; i < twice.fmc().waypointCount; ++i) {
    if (twice.fmc().waypoints[i].ident == std::string_view("AGUVE")) {
      ASSERT_EQ(kept, nullptr) << "one AGUVE left";
      kept = twice.fmc().routeAnnotations->Find(twice.fmc().waypoints.get(), i);
      ASSERT_NE(kept, nullptr);
    }
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->altitude1Ft, 2100);
  // A glide-slope altitude is at or above.
  ProcedureRoute ils(kBoise, kSpokane);
  ASSERT_TRUE(Choose(ils, kCases[4]));
  const RouteAnnotation* jegdu = ils.NoteOf("JEGDU");
  ASSERT_NE(jegdu, nullptr);
  EXPECT_EQ(jegdu->altitudeKind, Constraint::kAtOrAbove);
  EXPECT_EQ(jegdu->altitude1Ft, 4400);
}

TEST(ProcedureChoice, RunwayTransitionsServeTheirRunways) {
  // The session points the linked module at the route file.
  ProcedureRoute route(kLosAngeles, kPhoenix);
  // WNNDY3: RW06L, RW06R and RW07B (07L and 07R); nothing from the west runways.
  const auto wnndy = Named(ListSids("KLAX"), "WNNDY3");
  ASSERT_TRUE(wnndy);
  struct Served {
    const char* runway;
    bool served;
  };
  const Served served[] = {{"06L", true}, {"06R", true},  {"07L", true}, {"07R", true},
                           {"07", false}, {"24L", false}, {"25R", false}};
  for (const Served& s : served) {
    EXPECT_EQ(ProcedureServesRunway(*wnndy, s.runway), s.served) << s.runway;
    EXPECT_EQ(Named(ListSids("KLAX", s.runway), "WNNDY3").has_value(), s.served) << s.runway;
  }
  Idents runways;
  for (std::uint32_t j : RunwaysServedBy(*wnndy, route.fmc().departureAirport)) {
    runways.emplace_back(route.fmc().departureAirport.runwayEnds[j].designation.view());
  }
  std::sort(runways.begin(), runways.end());
  EXPECT_EQ(runways, Idents({"06L", "06R", "07L", "07R"}));
}

TEST(ProcedureChoice, SameNamedApproachesAreToldApartByTheirIdentifier) {
  RouteCdu cdu(Look::kBoeing);  // points the linked module at the route file
  EXPECT_EQ(Names(ListApproaches("KDTW", "04L")),
            Idents({"ILS04L-Y", "ILS04L-Z", "LOC04L", "RNV04L-Y", "RNV04L-Z", "RNP04L-U",
                    "RNP04L-W", "RNP04L-X"}));
  // "VOR RWY 08" twice, as S08 and V08: the identifiers differ in their first letter.
  EXPECT_EQ(Names(ListApproaches("KPNS", "08")), Idents({"RNV08", "VOR08-S", "VOR08-V"}));
  const Idents boise = Names(ListApproaches("KBOI", "28L"));
  EXPECT_NE(std::find(boise.begin(), boise.end(), "RNP28L-X"), boise.end());
  EXPECT_NE(std::find(boise.begin(), boise.end(), "RNP28L-Z"), boise.end());
}

TEST(ProcedureChoice, ChoosingAnApproachChoosesItsRunwayAndIls) {
  ProcedureRoute route(kBoise, kSpokane);
  ASSERT_TRUE(Choose(route, kCases[4]));
  const RunwayEnd* end = route.End(route.fmc().arrivalAirport, "03");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(route.fmc().arrivalRunway.view(), "03");
  EXPECT_GT(end->approachFrequency, 108.0);
  EXPECT_FLOAT_EQ(route.fmc().ilsFrequency, static_cast<float>(end->approachFrequency));
  EXPECT_EQ(route.fmc().ilsCourse, static_cast<int>(std::lround(end->heading)) % 360);
  EXPECT_EQ(ChosenIn(route.fmc(), ProcedureSlot::kApproach).name.view(), "ILS03");
}

TEST(ProcedureChoice, AChoiceReplacesTheOneBeforeAndItsConstraints) {
  ProcedureRoute route(kBoise, kSpokane);
  route.DepartFrom("10L");
  ASSERT_TRUE(Choose(route, kCases[0]));  // GOWEN4
  route.Settle();
  ASSERT_NE(route.NoteOf("FIMGU"), nullptr);
  // Another SID of the same runway.
  const auto others = ListSids("KBOI", "10L");
  std::optional<std::uint32_t> other;
  for (const ProcedureOption& option : others) {
    if (option.name != std::string_view("GOWEN4")) other = option.index;
  }
  ASSERT_TRUE(other);
  ASSERT_TRUE(ChooseSid(route.fmc(), *other));
  route.Settle();
  const Idents after = route.Between();
  EXPECT_EQ(std::count(after.begin(), after.end(), "FIMGU"), 0) << ::testing::PrintToString(after);
  EXPECT_EQ(std::count(after.begin(), after.end(), "(3600)"), 0);
  EXPECT_FALSE(after.empty());
  // The approach side is untouched by the departure's choices, and the other way round.
  ASSERT_TRUE(Choose(route, kCases[5]));  // ILS03 via GEG
  route.Settle();
  const Idents both = route.Between();
  EXPECT_EQ(Idents(both.end() - 4, both.end()), Idents({"GEG", "JEGDU", "CARUT", "RW03"}));
  EXPECT_EQ(Idents(both.begin(), both.begin() + static_cast<long>(after.size())), after);
  // Another transition of the same approach replaces the first.
  ASSERT_TRUE(Choose(route, kCases[4]));  // ILS03 via YICUB
  route.Settle();
  const Idents yicub = route.Between();
  EXPECT_EQ(Idents(yicub.end() - 5, yicub.end()),
            Idents({"YICUB", "(INTC)", "JEGDU", "CARUT", "RW03"}));
  EXPECT_EQ(std::count(yicub.begin(), yicub.end(), "GEG"), 0);
  // Taking the SID out leaves the approach.
  ClearProcedure(route.fmc(), ProcedureSlot::kSid);
  route.Settle();
  EXPECT_EQ(route.Between(), Idents({"YICUB", "(INTC)", "JEGDU", "CARUT", "RW03"}));
  EXPECT_FALSE(ChosenIn(route.fmc(), ProcedureSlot::kSid).chosen);
}

TEST(ProcedureChoice, ARunwayTheSidDoesNotServeTakesItOut) {
  ProcedureRoute route(kLosAngeles, kPhoenix);
  route.DepartFrom("07L");
  ASSERT_TRUE(Choose(route, kCases[2]));
  route.DepartFrom("25R");
  route.Settle();
  EXPECT_EQ(route.Between(), Idents{});
  EXPECT_FALSE(ChosenIn(route.fmc(), ProcedureSlot::kSid).chosen);
  EXPECT_FALSE(ChosenIn(route.fmc(), ProcedureSlot::kSidTransition).chosen);
}

TEST(ProcedureChoice, ARunwayTypedOnRteFitsTheSidsRunwayTransition) {
  ProcedureRoute route(kBoise, kSpokane);
  route.DepartFrom("10L");
  ASSERT_TRUE(Choose(route, kCases[0]));  // GOWEN4 by RW10B
  route.Click("ROUTE Page");
  route.Type("28R");
  route.Lsk("L3");
  route.Settle();
  EXPECT_EQ(route.fmc().departureRunway.view(), "28R");
  // RW28B: CA 3271 ft, VI 172, CF FIMGU.
  EXPECT_EQ(route.Between(), Idents({"(3271)", "(INTC)", "FIMGU", "BOI"}));
}

// An older simulator database may lack a fix's key; its module then adds nothing and says
// nothing. The fix goes in by its position, and the note is on it, not on its neighbour.
TEST(ProcedureChoice, AFixTheSimulatorsDatabaseLacksGoesInByItsPosition) {
  ProcedureRoute route(kBoise, kSpokane);
  PointToInsert fix;
  fix.point.ident = "FIMGU";
  fix.point.region = "ZZ";  // no such key
  fix.point.kind = routes::PointKind::kFix;
  fix.point.latitude = 43.6;
  fix.point.longitude = -116.0;
  fix.note.altitudeKind = Constraint::kAtOrAbove;
  fix.note.altitude1Ft = 5300;
  EXPECT_EQ(InsertRoutePoints(route.fmc(), 1, {fix}), 1u);
  route.Settle();
  EXPECT_EQ(route.PlanIdents(), Idents({"KBOI", "FIMGU", "KGEG"}));
  const auto& plan = route.session().flightPlan().waypoints();
  EXPECT_NEAR(plan[1].position.latitudeDeg, 43.6, 1e-6);
  const RouteAnnotation* note = route.NoteOf("FIMGU");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->altitude1Ft, 5300);
  EXPECT_EQ(route.NoteOf("KGEG"), nullptr);
}

TEST(ProcedureChoice, ANewRouteForgetsTheChoices) {
  ProcedureRoute route(kBoise, kSpokane);
  ASSERT_TRUE(Choose(route, kCases[4]));
  route.LoadPlan({AirportKey("KBOI"), AirportKey("KGEG")});
  route.Settle();
  EXPECT_FALSE(ChosenIn(route.fmc(), ProcedureSlot::kApproach).chosen);
  EXPECT_EQ(route.fmc().routeAnnotations->size(), 0u);
}

// ASPE7 has no common legs: without a runway it inserts nothing, and a new route to other
// airports must still forget it.
TEST(ProcedureChoice, ANewRouteForgetsAChoiceThatInsertedNothing) {
  ProcedureRoute route(kAspen, kBoise);
  const auto aspen = Named(ListSids("KASE"), "ASPE7");
  ASSERT_TRUE(aspen);
  ASSERT_TRUE(ChooseSid(route.fmc(), *aspen));
  route.Settle();
  ASSERT_EQ(route.Between(), Idents{});
  route.LoadPlan({AirportKey("KBOI"), AirportKey("KGEG")});
  route.Settle();
  EXPECT_FALSE(ChosenIn(route.fmc(), ProcedureSlot::kSid).chosen);
  route.Click("DEP/ARR Page");
  route.Lsk("L1");
  EXPECT_EQ(route.Title(), "KBOI DEPARTURES");
  EXPECT_NE(route.Data("L1"), "NONE");
  EXPECT_NE(route.Data("R1"), "");
}

TEST(ProcedureChoice, TheExportWritesEachConstrainedWaypointsAltitude) {
  const auto documents = std::filesystem::temp_directory_path() /
                         ("corvela-procedure-export-" + std::to_string(getpid()));
  std::filesystem::create_directories(documents / "Flight Simulator X Files");
  {
    ProcedureRoute route(kSpokane, kBoise, documents);
    route.ArriveOn("10R");
    ASSERT_TRUE(Choose(route, kCases[3]));
    route.Settle();
    ASSERT_TRUE(route.fmc().ExportFlightPlan());
  }
  std::ifstream file(documents / "Flight Simulator X Files" / "TOVAQ-KGEG to KBOI.pln");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const auto positionOf = [&](const std::string& ident) {
    const std::size_t block = text.find("<ATCWaypoint id=\"" + ident + "\">");
    const std::size_t start = text.find("<WorldPosition>", block);
    return text.substr(start, text.find("</WorldPosition>", start) - start);
  };
  EXPECT_NE(positionOf("REAPS").find(",+024000.00"), std::string::npos) << positionOf("REAPS");
  EXPECT_NE(positionOf("EREXE").find(",+009600.00"), std::string::npos) << positionOf("EREXE");
  EXPECT_NE(positionOf("KOLKE").find(",+000000.00"), std::string::npos) << positionOf("KOLKE");
  std::filesystem::remove_all(documents);
}

TEST(ProcedureChoice, TheExportWritesEachPassOfAFixPassedTwice) {
  const auto documents = std::filesystem::temp_directory_path() /
                         ("corvela-procedure-twice-" + std::to_string(getpid()));
  const auto folder = documents / "Flight Simulator X Files";
  std::filesystem::create_directories(folder);
  {
    ProcedureRoute route(kBoise, kColumbia, documents);
    ASSERT_TRUE(Choose(route, kCases[9]));  // ILS11 via CAE
    route.Settle();
    ASSERT_TRUE(route.fmc().ExportFlightPlan());
  }
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path());
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  Idents altitudes;
  for (std::size_t block = text.find("<ATCWaypoint id=\"AGUVE\">"); block != std::string::npos;
       block = text.find("<ATCWaypoint id=\"AGUVE\">", block + 1)) {
    const std::size_t start = text.find("<WorldPosition>", block);
    const std::size_t end = text.find("</WorldPosition>", start);
    altitudes.push_back(text.substr(end - 10, 10));
  }
  EXPECT_EQ(altitudes, Idents({"+002200.00", "+002100.00"}));
  std::filesystem::remove_all(documents);
}

// Outside the US the pages say NONE; without the route file a procedure asked for is not in
// the data base, and the runways still work.
TEST(ProcedurePages, NoProceduresOutsideTheUsAndNoneWithoutTheFile) {
  {
    RouteCdu cdu(Look::kBoeing);
    cdu.session().SetAircraftPosition(51.47, -0.454);
    cdu.LoadPlan({AirportKey("EGLL"), AirportKey("LFPG")});
    cdu.Click("DEP/ARR Page");
    cdu.Lsk("L1");
    EXPECT_EQ(cdu.Title(), "EGLL DEPARTURES");
    EXPECT_EQ(cdu.Label("L1"), "SIDS");
    EXPECT_EQ(cdu.Data("L1"), "NONE");
    EXPECT_EQ(cdu.Label("R1"), "RUNWAYS");
    EXPECT_NE(cdu.Data("R1"), "");
    cdu.Lsk("R1");
    EXPECT_EQ(cdu.Data("R1").substr(0, 5), "<ACT>");
  }
  {
    RouteCdu cdu(Look::kBoeing);
    corvela::ReloadRouteFile("/nonexistent/Corvela_Routes.dat");
    cdu.LoadPlan({AirportKey("KSEA"), AirportKey("KPDX")});
    EXPECT_FALSE(ChooseSid(*cdu.session().fmc(), 0));
    EXPECT_EQ(cdu.session().fmc()->message.view(), "NOT IN DATA BASE");
    cdu.Clear();
    cdu.Click("DEP/ARR Page");
    cdu.Lsk("R2");
    EXPECT_EQ(cdu.Title(), "KPDX ARRIVALS");
    EXPECT_EQ(cdu.Label("L1"), "STARS");
    cdu.Lsk("L1");
    EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE");
    cdu.Clear();
    // Every runway is there to choose, with its ILS.
    EXPECT_EQ(cdu.Label("R1"), "RUNWAYS");
    cdu.Lsk("R5");
    EXPECT_EQ(cdu.Data("R5"), "<ACT> 10R");
    EXPECT_GT(cdu.session().fmc()->ilsFrequency, 108.0f);
    corvela::ReloadRouteFile(navdb::NavDatabase::DefaultFolder() / routes::kRouteFileName);
  }
}

// KLAS has ten SIDs: the last, chosen on the second page, stands alone on the first, where the
// narrowed list starts again.
TEST(ProcedurePages, AChoiceOnALaterPageShowsOnTheFirst) {
  RouteCdu cdu(Look::kBoeing);
  cdu.session().SetAircraftPosition(36.08, -115.15);
  cdu.LoadPlan({AirportKey("KLAS"), AirportKey("KBOI")});
  cdu.Click("DEP/ARR Page");
  cdu.Lsk("L1");
  ASSERT_EQ(cdu.Title(), "KLAS DEPARTURES");
  ASSERT_EQ(ListSids("KLAS").size(), 10u);
  cdu.Click("NEXT Page");
  EXPECT_EQ(cdu.PageNumber().substr(0, 2), "2/");
  EXPECT_EQ(cdu.Data("L5"), "RATPK3");
  cdu.Lsk("L5");
  EXPECT_EQ(cdu.PageNumber().substr(0, 2), "1/");
  EXPECT_EQ(cdu.Data("L1"), "RATPK3 <ACT>");
}

// The B737 pages narrow: a chosen SID leaves only its runways, a chosen approach offers its
// transitions under it.
TEST(ProcedurePages, DeparturesAndArrivalsNarrowAndOfferTransitions) {
  RouteCdu cdu(Look::kBoeing);
  cdu.session().SetAircraftPosition(kLosAngeles.latitude, kLosAngeles.longitude);
  cdu.LoadPlan({AirportKey("KLAX"), AirportKey("KBOI")});
  cdu.Click("DEP/ARR Page");
  cdu.Lsk("L1");
  ASSERT_EQ(cdu.Title(), "KLAX DEPARTURES");
  // Find WNNDY3 on the pages and choose it.
  bool found = false;
  for (int page = 0; page < 12 && !found; ++page) {
    for (const char* row : {"L1", "L2", "L3", "L4", "L5"}) {
      if (cdu.Data(row) == "WNNDY3") {
        cdu.Lsk(row);
        found = true;
        break;
      }
    }
    if (!found) cdu.Click("NEXT Page");
  }
  ASSERT_TRUE(found);
  // The chosen SID alone with its transitions: the list is back on one page.
  EXPECT_EQ(cdu.PageNumber(), "1/1");
  EXPECT_EQ(cdu.Data("L1"), "WNNDY3 <ACT>");
  EXPECT_EQ(cdu.Label("L2"), "TRANS");
  Idents runways;
  for (const char* row : {"R1", "R2", "R3", "R4", "R5"}) runways.push_back(cdu.Data(row));
  EXPECT_EQ(runways, Idents({" 06L", " 06R", " 07L", " 07R", ""}));
  // The SID's key again takes it out: every SID and runway is back.
  cdu.Lsk("L1");
  EXPECT_NE(cdu.Data("L2"), "");
  EXPECT_NE(cdu.Label("L2"), "TRANS");

  cdu.Click("DEP/ARR Page");
  cdu.Lsk("R2");
  ASSERT_EQ(cdu.Title(), "KBOI ARRIVALS");
  EXPECT_EQ(cdu.Label("R1"), "APPROACHES");
  EXPECT_EQ(cdu.Data("R1"), " ILS10R");
  cdu.Lsk("R1");
  EXPECT_EQ(cdu.Data("R1"), "<ACT> ILS10R");
  EXPECT_EQ(cdu.session().fmc()->arrivalRunway.view(), "10R");
  EXPECT_EQ(cdu.Label("R2"), "TRANS");
}

// Each choice's key again takes out what it put in, on both sides, the inner choices first: the
// slot empties and the route is what it was before the choice.
TEST(ProcedurePages, EachChoiceComesOutByItsKeyAgain) {
  ProcedureRoute cdu(kSeattle, kPortland);
  const auto rowShowing = [&](std::string_view name) -> std::string {
    for (const char* row : {"L1", "L2", "L3", "L4", "L5", "R1", "R2", "R3", "R4", "R5"}) {
      if (cdu.Data(row).find(name) != std::string::npos) return row;
    }
    return "";
  };
  struct Step {
    ProcedureSlot slot;
    std::string name;
    std::uint32_t waypointsBefore;
  };
  std::vector<Step> steps;
  // Chooses `name` on the page shown and keeps what the route was before.
  const auto choose = [&](ProcedureSlot slot, std::string_view name) {
    ASSERT_FALSE(name.empty());
    const std::string row = rowShowing(name);
    ASSERT_NE(row, "") << name;
    const std::uint32_t before = cdu.fmc().waypointCount;
    cdu.Lsk(row);
    cdu.Settle();
    ASSERT_TRUE(ChosenIn(cdu.fmc(), slot).chosen) << name;
    steps.push_back({slot, std::string(name), before});
  };
  const auto firstTransitionOf = [&](ProcedureSlot slot) {
    const auto transitions = ListTransitions(ChosenIn(cdu.fmc(), slot).index);
    return transitions.empty() ? std::string() : std::string(transitions.front().name.view());
  };
  // Takes the choices out, the last first, on the page `page` opens.
  const auto takeOut = [&](std::string_view page) {
    while (!steps.empty()) {
      const Step step = steps.back();
      steps.pop_back();
      cdu.Click("DEP/ARR Page");
      cdu.Lsk(page);
      const std::string row = rowShowing(step.name + " <ACT>").empty()
                                  ? rowShowing("<ACT> " + step.name)
                                  : rowShowing(step.name + " <ACT>");
      ASSERT_NE(row, "") << step.name;
      cdu.Lsk(row);
      cdu.Settle();
      EXPECT_FALSE(ChosenIn(cdu.fmc(), step.slot).chosen) << step.name;
      EXPECT_EQ(cdu.fmc().waypointCount, step.waypointsBefore) << step.name;
    }
  };

  cdu.Click("DEP/ARR Page");
  cdu.Lsk("L1");
  ASSERT_EQ(cdu.Title(), "KSEA DEPARTURES");
  cdu.Lsk(rowShowing("16L"));
  choose(ProcedureSlot::kSid, "ELMAA5");
  choose(ProcedureSlot::kSidTransition, firstTransitionOf(ProcedureSlot::kSid));
  takeOut("L1");

  cdu.Click("DEP/ARR Page");
  cdu.Lsk("R2");
  ASSERT_EQ(cdu.Title(), "KPDX ARRIVALS");
  // An approach with transitions first: the runway it chooses stays when it goes, and with the
  // runway the STAR's runway transition.
  std::string approach;
  for (const ProcedureOption& option : ListApproaches("KPDX")) {
    if (!ListTransitions(option.index).empty()) {
      approach = ApproachDisplayName(option.index).view();
      break;
    }
  }
  choose(ProcedureSlot::kApproach, approach);
  choose(ProcedureSlot::kApproachTransition, firstTransitionOf(ProcedureSlot::kApproach));
  choose(ProcedureSlot::kStar, "HELNS6");
  choose(ProcedureSlot::kStarTransition, firstTransitionOf(ProcedureSlot::kStar));
  takeOut("R2");
}

}  // namespace
}  // namespace corvela::sim::testing

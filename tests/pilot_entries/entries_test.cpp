// Entries a field cannot mean are refused with the page's message and the text kept, never
// stored wrapped or clipped; the formats pilots type on either aircraft are read; typing ends
// the CLR (DELETE) state, so the scratchpad shows what the next key will use.
#include <functional>
#include <string>
#include <vector>

#include "cdu.h"

namespace corvela::sim::testing {
namespace {

constexpr const char* kOutOfRange = "ENTRY OUT OF RANGE";
constexpr const char* kFormatError = "FORMAT ERROR";
constexpr const char* kInvalid = "INVALID ENTRY";

// What a field holds, read back after an entry.
using Reading = std::function<double(Cdu&)>;

double Nav1Mhz(Cdu& cdu) {
  return cdu.session().radios().nav1.frequencyHz / 1e6;
}
double Adf1Khz(Cdu& cdu) {
  return cdu.session().radios().adf1.frequencyHz / 1e3;
}
double Adf2Khz(Cdu& cdu) {
  return cdu.session().radios().adf2.frequencyHz / 1e3;
}
double Nav1Course(Cdu& cdu) {
  return cdu.session().radios().nav1.courseDeg;
}
double IlsMhz(Cdu& cdu) {
  return cdu.fmc().ilsFrequency;
}
double IlsCourse(Cdu& cdu) {
  return cdu.fmc().ilsCourse;
}
double CostIndex(Cdu& cdu) {
  return cdu.fmc().costIndex;
}
double CruiseFeet(Cdu& cdu) {
  return cdu.fmc().cruiseAltitude;
}
double FlightNumberLength(Cdu& cdu) {
  return static_cast<double>(cdu.fmc().flightNumber.Length());
}

struct EntryCase {
  Look look;
  Road road;
  const char* typed;
  Reading field;
  const char* message;  // empty: accepted
  double stored;        // what the field holds when accepted
};

const Road kAirbusVor1 = {"RAD NAV Page", "LSK 1L"};
const Road kAirbusCourse1 = {"RAD NAV Page", "LSK 2L"};
const Road kAirbusIls = {"RAD NAV Page", "LSK 3L"};
const Road kAirbusIlsCourse = {"RAD NAV Page", "LSK 4L"};
const Road kAirbusAdf1 = {"RAD NAV Page", "LSK 5L"};
const Road kAirbusAdf2 = {"RAD NAV Page", "LSK 5R"};
const Road kAirbusFlightNumber = {"INIT Page", "LSK 3L"};
const Road kAirbusCostIndex = {"INIT Page", "LSK 5L"};
const Road kAirbusCruise = {"INIT Page", "LSK 6L"};
const Road kBoeingCostIndex = {"MENU Page", "LSK 3L", "LSK 5L"};
const Road kBoeingCruise = {"MENU Page", "LSK 3L", "LSK 1R"};
const Road kBoeingFlightNumber = {"ROUTE Page", "LSK 2R"};
const Road kBoeingIls = {"MENU Page", "LSK 1R", "LSK 1R"};
const Road kBoeingIlsCourse = {"MENU Page", "LSK 1R", "LSK 2R"};

const std::vector<EntryCase>& EntryCases() {
  static const std::vector<EntryCase> kCases = {
      // VOR and ILS: 108.00-117.95 MHz on the 0.05 MHz raster.
      {Look::kAirbus, kAirbusVor1, "112.34", Nav1Mhz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusVor1, "113.4ABC", Nav1Mhz, kFormatError, 0},
      {Look::kAirbus, kAirbusVor1, "118", Nav1Mhz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusVor1, "107.95", Nav1Mhz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusVor1, "117.95", Nav1Mhz, "", 117.95},
      {Look::kAirbus, kAirbusVor1, "108", Nav1Mhz, "", 108.0},
      {Look::kAirbus, kAirbusVor1, "113.15", Nav1Mhz, "", 113.15},
      {Look::kAirbus, kAirbusIls, "112.34", IlsMhz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusIls, "110.3X", IlsMhz, kFormatError, 0},
      {Look::kAirbus, kAirbusIls, "110.30", IlsMhz, "", 110.3},
      {Look::kBoeing, kBoeingIls, "112.34", IlsMhz, kOutOfRange, 0},
      {Look::kBoeing, kBoeingIls, "113.4ABC", IlsMhz, kOutOfRange, 0},
      {Look::kBoeing, kBoeingIls, "109.55", IlsMhz, "", 109.55},
      // ADF: 190-1750 kHz.
      {Look::kAirbus, kAirbusAdf1, "2000", Adf1Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf1, "99999", Adf1Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf1, "189.9", Adf1Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf1, "0", Adf1Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf1, "350.55", Adf1Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf1, "1750", Adf1Khz, "", 1750},
      {Look::kAirbus, kAirbusAdf1, "190", Adf1Khz, "", 190},
      {Look::kAirbus, kAirbusAdf2, "1751", Adf2Khz, kOutOfRange, 0},
      {Look::kAirbus, kAirbusAdf2, "1234.5", Adf2Khz, "", 1234.5},
      // Courses: 0-360.
      {Look::kAirbus, kAirbusCourse1, "999", Nav1Course, kOutOfRange, 0},
      {Look::kAirbus, kAirbusCourse1, "361", Nav1Course, kOutOfRange, 0},
      {Look::kAirbus, kAirbusCourse1, "90X", Nav1Course, kFormatError, 0},
      {Look::kAirbus, kAirbusCourse1, "360", Nav1Course, "", 0},
      {Look::kAirbus, kAirbusCourse1, "275", Nav1Course, "", 275},
      {Look::kAirbus, kAirbusIlsCourse, "400", IlsCourse, kOutOfRange, -1},
      {Look::kAirbus, kAirbusIlsCourse, "164", IlsCourse, "", 164},
      {Look::kBoeing, kBoeingIlsCourse, "400", IlsCourse, kOutOfRange, -1},
      {Look::kBoeing, kBoeingIlsCourse, "360", IlsCourse, "", 0},
      // Cost index: 0-999 on the Airbus, 0-500 on the B737.
      {Look::kAirbus, kAirbusCostIndex, "99999", CostIndex, kOutOfRange, 50},
      {Look::kAirbus, kAirbusCostIndex, "1000", CostIndex, kOutOfRange, 50},
      {Look::kAirbus, kAirbusCostIndex, "ABC", CostIndex, kFormatError, 50},
      {Look::kAirbus, kAirbusCostIndex, "999", CostIndex, "", 999},
      {Look::kAirbus, kAirbusCostIndex, "0", CostIndex, "", 0},
      {Look::kBoeing, kBoeingCostIndex, "99999", CostIndex, kInvalid, 50},
      {Look::kBoeing, kBoeingCostIndex, "501", CostIndex, kInvalid, 50},
      {Look::kBoeing, kBoeingCostIndex, "500", CostIndex, "", 500},
      {Look::kBoeing, kBoeingCostIndex, "0", CostIndex, "", 0},
      // Cruise level: up to the ceiling, FL410, on both looks; "FL350" as pilots type it.
      {Look::kAirbus, kAirbusCruise, "999", CruiseFeet, kOutOfRange, 33000},
      {Look::kAirbus, kAirbusCruise, "FL420", CruiseFeet, kOutOfRange, 33000},
      {Look::kAirbus, kAirbusCruise, "41100", CruiseFeet, kOutOfRange, 33000},
      {Look::kAirbus, kAirbusCruise, "FLX", CruiseFeet, kFormatError, 33000},
      {Look::kAirbus, kAirbusCruise, "FL410", CruiseFeet, "", 41000},
      {Look::kAirbus, kAirbusCruise, "350", CruiseFeet, "", 35000},
      {Look::kAirbus, kAirbusCruise, "37000", CruiseFeet, "", 37000},
      {Look::kBoeing, kBoeingCruise, "999", CruiseFeet, kInvalid, 33000},
      {Look::kBoeing, kBoeingCruise, "FL1000", CruiseFeet, kInvalid, 33000},
      {Look::kBoeing, kBoeingCruise, "FL350", CruiseFeet, "", 35000},
      {Look::kBoeing, kBoeingCruise, "41000", CruiseFeet, "", 41000},
      {Look::kBoeing, kBoeingCruise, "410", CruiseFeet, "", 41000},
      // Flight number: 7 characters on the Airbus, 10 on the B737.
      {Look::kAirbus, kAirbusFlightNumber, "ABC1234X", FlightNumberLength, kFormatError, 0},
      {Look::kAirbus, kAirbusFlightNumber, "ABC1234", FlightNumberLength, "", 7},
      {Look::kBoeing, kBoeingFlightNumber, "ABCDE123456", FlightNumberLength, kInvalid, 0},
      {Look::kBoeing, kBoeingFlightNumber, "ABCDE12345", FlightNumberLength, "", 10},
  };
  return kCases;
}

TEST(FieldEntries, OutsideTheFieldAreRefusedAndKept) {
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(std::string(LookName(c.look)) + " " + c.road.back() + " " + c.typed);
    Cdu cdu(c.look);
    const double before = c.field(cdu);
    cdu.Enter(c.road, c.typed);
    if (*c.message != '\0') {
      EXPECT_EQ(cdu.Message(), c.message);
      EXPECT_EQ(cdu.Scratchpad(), c.typed);
      EXPECT_DOUBLE_EQ(c.field(cdu), before);
    } else {
      EXPECT_EQ(cdu.Message(), "");
      EXPECT_EQ(cdu.Scratchpad(), "");
      EXPECT_NEAR(c.field(cdu), c.stored, 1e-4);
    }
  }
}

TEST(FieldEntries, ABearingAboveThreeSixtyIsRefused) {
  for (Look look : kBothLooks) {
    for (const char* typed : {"SEA/400/10", "SEA/361/10", "SEA400/10"}) {
      SCOPED_TRACE(std::string(LookName(look)) + " " + typed);
      Cdu cdu(look);
      cdu.FlySeattlePortland();
      const auto before = cdu.PlanIdents();
      cdu.Enter(cdu.RouteRowBeforeSea(), typed);
      EXPECT_EQ(cdu.Message(), kOutOfRange);
      EXPECT_EQ(cdu.Scratchpad(), typed);
      EXPECT_EQ(cdu.PlanIdents(), before);
    }
  }
}

struct FormatCase {
  const char* typed;
  const char* ident;  // of the waypoint made, before its number
  double latitude, longitude;
};

TEST(PilotFormats, AreReadOnBothLooks) {
  // SEA lies at 47.435373, -122.309616; SEA360/0 is SEA itself, KSEA360/0 the airport.
  const FormatCase kCases[] = {
      {"N4700.0W12300.0", "WPT-", 47.0, -123.0},
      {"N4726.5W12218.3", "WPT-", 47.441667, -122.305},
      {"S3351E15112", "WPT-", -33.85, 151.2},
      {"4700.0N/12300.0W", "WPT-", 47.0, -123.0},
      {"4726.5N/12218.3W", "WPT-", 47.441667, -122.305},
      {"N47 26.5/W122 18.3", "WPT-", 47.441667, -122.305},
      {"SEA360/0", "SEA", 47.435373, -122.309616},
      {"SEA/360/0", "SEA", 47.435373, -122.309616},
      {"KSEA360/0", "KSEA", kKseaLatitude, kKseaLongitude},  // an airport as the place
  };
  for (Look look : kBothLooks) {
    for (const FormatCase& c : kCases) {
      SCOPED_TRACE(std::string(LookName(look)) + " " + c.typed);
      Cdu cdu(look);
      cdu.FlySeattlePortland();
      cdu.Enter(cdu.RouteRowBeforeSea(), c.typed);
      EXPECT_TRUE(AcceptedWithoutRefusal(cdu.Message())) << cdu.Message();
      const auto& waypoints = cdu.session().flightPlan().waypoints();
      ASSERT_EQ(waypoints.size(), 6u);
      EXPECT_EQ(waypoints[1].ident.substr(0, std::string(c.ident).size()), c.ident);
      EXPECT_NEAR(waypoints[1].position.latitudeDeg, c.latitude, 1e-4);
      EXPECT_NEAR(waypoints[1].position.longitudeDeg, c.longitude, 1e-4);
    }
  }
}

TEST(PilotFormats, BeyondACoordinateAreRefused) {
  for (Look look : kBothLooks) {
    for (const char* typed : {"N9100.0W12300.0", "N4760.0W12300.0", "4700.0N/18100.0W"}) {
      SCOPED_TRACE(std::string(LookName(look)) + " " + typed);
      Cdu cdu(look);
      cdu.FlySeattlePortland();
      cdu.Enter(cdu.RouteRowBeforeSea(), typed);
      EXPECT_EQ(cdu.Message(), kOutOfRange);
      EXPECT_EQ(cdu.Scratchpad(), typed);
      EXPECT_EQ(cdu.session().flightPlan().waypoints().size(), 5u);
    }
  }
}

TEST(ClearState, TypingEndsItSoTheNextKeyInsertsWhatIsShown) {
  struct Case {
    Look look;
    const char* key;    // CLR on the Airbus, DEL on the B737
    const char* shown;  // the bottom line while the state is on
  };
  const Case kCases[] = {{Look::kAirbus, "CLR", "CLR"}, {Look::kBoeing, "DEL", "DELETE"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(LookName(c.look));
    Cdu cdu(c.look);
    cdu.FlySeattlePortland();
    const Road road = cdu.RouteRowBeforeSea();
    for (std::size_t i = 0; i + 1 < road.size(); ++i) cdu.Click(road[i]);
    cdu.session().PressKeyCap(1, c.key);
    cdu.session().RunFrames(1);
    EXPECT_EQ(cdu.Bottom(), c.shown);
    cdu.Type("BTG");
    cdu.session().RunFrames(1);
    EXPECT_FALSE(cdu.fmc().deleteArmed);
    EXPECT_EQ(cdu.Bottom(), "BTG");
    cdu.Click(road.back());
    cdu.session().RunSeconds(1);
    EXPECT_EQ(cdu.PlanIdents(),
              (std::vector<std::string>{"KSEA", "BTG", "SEA", "OLM", "BTG", "KPDX"}));
  }
}

}  // namespace
}  // namespace corvela::sim::testing

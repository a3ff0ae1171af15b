// The radios as the gauge meets them in a session: key events sent through the host table
// tune them, the token variables and the ADF aircraft variable show them, and the idents of
// the stations heard come through tokens 47, 56 and the two ADF ident expressions.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "hostapi/sim_host.h"
#include "navdb/fixture_database.h"
#include "session.h"
#include "world/radio_reception.h"

namespace corvela::sim {
namespace {

namespace key_events = corvela::key_events;
namespace tokens = corvela::tokens;

// Near 47N 122W: VOR SEA 116.80 and, 2 degrees north (120 NM), VOR NOR on the same frequency;
// VOR FAR on 113.00 150 NM south; NDB ABC 350.5 kHz; KAAA's ILS 16L (IAAA 110.30), whose
// antenna stands at the far end 46.99N.
std::shared_ptr<const navdb::NavDatabase> RadioWorld() {
  static const auto world = [] {
    navdb::testing::FixtureDatabase files;
    files.set("navaids.csv",
              "kind,ident,region,type,name,latitude,longitude,elevation_m,frequency_hz\n"
              "V,SEA,K1,VORTAC,SEATTLE,47.435373,-122.309616,106.2,116800000\n"
              "V,NOR,K1,VOR,NORTH,49.435373,-122.309616,10.0,116800000\n"
              "V,FAR,K1,VOR,FAR,44.500000,-122.000000,10.0,113000000\n"
              "N,ABC,K1,NDB,ABC BEACON,47.100000,-122.100000,,350500\n"
              "N,XYZ,K1,NDB,XYZ BEACON,47.000000,-120.000000,,1234500\n");
    return std::make_shared<const navdb::NavDatabase>(navdb::NavDatabase::Load(files.write()));
  }();
  return world;
}

class RadioSession : public ::testing::Test {
 protected:
  Session session_{{.navData = RadioWorld()}};

  void Send(std::uint32_t event, std::uint32_t value) {
    session_.host().table().TriggerKeyEvent(event, value);
  }

  double Token(std::int32_t id) {
    corvela::TokenVariable variable{id};
    session_.host().table().ReadTokenVariable(&variable);
    return variable.value;
  }

  std::string IdentToken(std::int32_t id) {
    corvela::TokenVariable variable{id};
    session_.host().table().ReadTokenVariable(&variable);
    const auto* text = reinterpret_cast<const char*>(variable.pointerWord);
    return text != nullptr ? text : "<null>";
  }

  std::string Expression(const char* expression) {
    const char* text = nullptr;
    session_.host().table().ExecuteCalculatorCode(expression, nullptr, nullptr, &text);
    return text != nullptr ? text : "<null>";
  }

  double AdfActiveFrequency(std::int32_t index, const char* units = "khz") {
    const auto& host = session_.host().table();
    return host.ReadAircraftVariable(host.AircraftVariableByName("ADF ACTIVE FREQUENCY"),
                                     host.UnitsByName(units), index);
  }
};

TEST_F(RadioSession, KeyEventsShowInTheTokensAndAreStillLogged) {
  Send(key_events::kNav1Set, 0x1310);
  Send(key_events::kNav2Set, 0x0800);
  Send(key_events::kVor1Set, 164);
  Send(key_events::kVor2Set, 12);
  Send(key_events::kAdfHighSet, 0x2345);
  Send(key_events::kAdf2CompleteSet, 0x03505000);
  EXPECT_EQ(Token(tokens::kNav1Frequency), 0x1310);
  EXPECT_EQ(Token(tokens::kNav2Frequency), 0x0800);
  EXPECT_EQ(Token(tokens::kNav1Course), 164);
  EXPECT_EQ(Token(tokens::kNav2Course), 12);
  EXPECT_EQ(Token(16), 0x234);
  EXPECT_EQ(Token(18), 0x105);
  EXPECT_DOUBLE_EQ(AdfActiveFrequency(2), 350.5);
  EXPECT_DOUBLE_EQ(AdfActiveFrequency(1), 1234.5);
  EXPECT_DOUBLE_EQ(AdfActiveFrequency(2, "mhz"), 0.3505);
  EXPECT_EQ(session_.KeyEvents().size(), 6u);
  EXPECT_EQ(session_.KeyEvents().front(), (KeyEvent{key_events::kNav1Set, 0x1310}));
}

TEST_F(RadioSession, NothingTunedHearsNothing) {
  session_.SetAircraftPosition(47.4, -122.3);
  EXPECT_EQ(IdentToken(tokens::kNav1Ident), "");
  EXPECT_EQ(IdentToken(tokens::kNav2Ident), "");
  EXPECT_EQ(Expression("(A:ADF IDENT:1, string)"), "");
  EXPECT_EQ(Expression("(A:ADF IDENT:2, string)"), "");
  EXPECT_EQ(Expression("(A:NO SUCH THING, string)"), "<null>");
}

// A module that passes no text at all gets nothing back, as for a name the host does not know.
TEST_F(RadioSession, NoNameAtAllIsNoneKnown) {
  EXPECT_EQ(Expression(nullptr), "<null>");
  EXPECT_EQ(session_.host().table().AircraftVariableByName(nullptr), 0);
}

struct HeardCase {
  const char* what;
  double latitudeDeg, longitudeDeg;
  std::uint32_t event, value;
  std::int32_t identToken;  // 0: ask the ADF expression instead
  const char* adfExpression;
  const char* heard;
};

void PrintTo(const HeardCase& c, std::ostream* out) {
  *out << c.what;
}

class StationHeard : public RadioSession, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(StationHeard, TheNearestStationOnTheFrequencyInRange) {
  const HeardCase& c = GetParam();
  session_.SetAircraftPosition(c.latitudeDeg, c.longitudeDeg);
  Send(c.event, c.value);
  const std::string heard =
      c.identToken != 0 ? IdentToken(c.identToken) : Expression(c.adfExpression);
  EXPECT_EQ(heard, c.heard) << c.what;
}

constexpr const char* kAdf1 = "(A:ADF IDENT:1, string)";
constexpr const char* kAdf2 = "(A:ADF IDENT:2, string)";

INSTANTIATE_TEST_SUITE_P(
    Radios, StationHeard,
    ::testing::Values(
        HeardCase{"VOR near", 47.4, -122.3, key_events::kNav1Set, 0x1680, tokens::kNav1Ident,
                  nullptr, "SEA"},
        HeardCase{"nearer of two on one frequency", 49.0, -122.3, key_events::kNav2Set, 0x1680,
                  tokens::kNav2Ident, nullptr, "NOR"},
        HeardCase{"VOR beyond 130 NM", 47.4, -122.3, key_events::kNav1Set, 0x1300,
                  tokens::kNav1Ident, nullptr, ""},
        HeardCase{"VOR within 130 NM", 46.4, -122.0, key_events::kNav1Set, 0x1300,
                  tokens::kNav1Ident, nullptr, "FAR"},
        HeardCase{"localizer within 30 NM", 46.8, -122.0, key_events::kNav1Set, 0x1030,
                  tokens::kNav1Ident, nullptr, "IAAA"},
        HeardCase{"localizer beyond 30 NM", 46.4, -122.0, key_events::kNav1Set, 0x1030,
                  tokens::kNav1Ident, nullptr, ""},
        HeardCase{"NDB on ADF 1", 47.4, -122.3, key_events::kAdfSet, 0x3505, 0, kAdf1, "ABC"},
        HeardCase{"NDB on ADF 2", 47.4, -122.3, key_events::kAdf2CompleteSet, 0x03505000, 0, kAdf2,
                  "ABC"},
        HeardCase{"NDB above 1000 kHz", 47.0, -120.5, key_events::kAdfHighSet, 0x2345, 0, kAdf1,
                  "XYZ"},
        HeardCase{"NDB beyond 75 NM", 48.5, -122.1, key_events::kAdfSet, 0x3505, 0, kAdf1, ""},
        HeardCase{"ADF 1 tuned, ADF 2 not", 47.4, -122.3, key_events::kAdfSet, 0x3505, 0, kAdf2,
                  ""}));

TEST_F(RadioSession, TheIdentFollowsTheAircraft) {
  Send(key_events::kNav1Set, 0x1680);
  session_.SetAircraftPosition(47.4, -122.3);
  EXPECT_EQ(IdentToken(tokens::kNav1Ident), "SEA");
  session_.SetAircraftPosition(49.3, -122.3);
  EXPECT_EQ(IdentToken(tokens::kNav1Ident), "NOR");
  session_.SetAircraftPosition(52.0, -122.3);
  EXPECT_EQ(IdentToken(tokens::kNav1Ident), "");
}

TEST(RadioReception, RangesAreThoseTheStandInAnnounces) {
  EXPECT_EQ(kVorReceptionNm, 130.0);
  EXPECT_EQ(kLocalizerReceptionNm, 30.0);
  EXPECT_EQ(kNdbReceptionNm, 75.0);
}

}  // namespace
}  // namespace corvela::sim

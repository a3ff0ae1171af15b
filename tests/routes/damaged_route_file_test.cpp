// A route file that is damaged or missing beside the module: IDENT says so, airway and procedure
// entries are refused with "NOT IN DATA BASE", and the rest of the FMC works as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/fmc.h"
#include "navdata/performance_data.h"
#include "navdata/route_data.h"
#include "navdb/navdb.h"
#include "route_session.h"

namespace corvela::sim::testing {
namespace {

std::filesystem::path CommittedFile() {
  return navdb::NavDatabase::DefaultFolder() / routes::kRouteFileName;
}

// Points the module at another file for one test, and back at the committed one after it.
class OtherRouteFile {
 public:
  explicit OtherRouteFile(const std::filesystem::path& path) { corvela::ReloadRouteFile(path); }
  ~OtherRouteFile() { corvela::ReloadRouteFile(CommittedFile()); }
};

using Bytes = std::vector<char>;

// The committed file's bytes spoiled one way.
void FlipOneBit(Bytes& bytes) {
  bytes[bytes.size() / 3] ^= 0x10;  // one bit of one leg
}
void Truncate(Bytes& bytes) {
  bytes.resize(bytes.size() * 2 / 3);
}
void WrongVersion(Bytes& bytes) {
  bytes[8] = 2;  // the format version follows the 8-byte magic
}
void Empty(Bytes& bytes) {
  bytes.clear();
}

std::filesystem::path SpoiltCopy(void (*spoil)(Bytes&)) {
  std::ifstream in(CommittedFile(), std::ios::binary);
  Bytes bytes{std::istreambuf_iterator<char>(in), {}};
  spoil(bytes);
  const auto path = std::filesystem::temp_directory_path() /
                    ("corvela-damaged-routes-" + std::to_string(getpid()) + ".dat");
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct Case {
  const char* name;
  void (*spoil)(Bytes&);  // null: no file at all
  const char* identText;
};

const Case kCases[] = {
    {"one bit flipped", FlipOneBit, "DAMAGED"},
    {"truncated", Truncate, "DAMAGED"},
    {"another version", WrongVersion, "DAMAGED"},
    {"empty", Empty, "DAMAGED"},
    {"missing", nullptr, "MISSING"},
};

// The spoilt file of a case, taken away after the test.
class CaseFile {
 public:
  explicit CaseFile(const Case& c)
      : path_(c.spoil != nullptr ? SpoiltCopy(c.spoil)
                                 : std::filesystem::path("/nonexistent/Corvela_Routes.dat")),
        spoilt_(c.spoil != nullptr) {}
  ~CaseFile() {
    if (spoilt_) std::filesystem::remove(path_);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool spoilt_;
};

TEST(RouteFileBesideTheModule, AWrongFileIsRefusedAndEverythingElseWorks) {
  for (const Case& c : kCases) {
    const CaseFile file(c);
    {
      // After the session: a linked module's session points it at the committed file.
      RouteCdu cdu(Look::kBoeing);
      OtherRouteFile other(file.path());
      EXPECT_EQ(corvela::RouteData(), nullptr) << c.name;
      cdu.Click("INIT REF Page");
      cdu.Lsk("L6");
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Title(), "IDENT") << c.name;
      EXPECT_EQ(cdu.Data("L3"), c.identText) << c.name;

      cdu.LoadPlan({"A      KSEA", "VK1    SEA  ", "A      KPDX"});
      cdu.Click("ROUTE Page");
      cdu.Click("NEXT Page");
      cdu.Type("V23");
      cdu.Lsk("L2");
      EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE") << c.name;
      cdu.Clear();
      // A waypoint by ident still goes in.
      cdu.Type("BTG");
      cdu.Lsk("R2");
      cdu.Settle();
      EXPECT_EQ(cdu.PlanIdents(), std::vector<std::string>({"KSEA", "SEA", "BTG", "KPDX"}))
          << c.name;

      // DEPARTURES: a SID asked for is not in the data base; the runways are chosen as ever.
      cdu.Click("DEP/ARR Page");
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Title(), "KSEA DEPARTURES") << c.name;
      EXPECT_EQ(cdu.Label("L1"), "SIDS") << c.name;
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE") << c.name;
      cdu.Clear();
      EXPECT_EQ(cdu.Label("R1"), "RUNWAYS") << c.name;
      cdu.Lsk("R1");
      EXPECT_EQ(cdu.Data("R1").substr(0, 5), "<ACT>") << c.name;
      EXPECT_FALSE(cdu.session().fmc()->departureRunway.Empty()) << c.name;

      // ARRIVALS: a STAR asked for is not in the data base; a runway still brings its ILS.
      cdu.Click("DEP/ARR Page");
      cdu.Lsk("R2");
      EXPECT_EQ(cdu.Title(), "KPDX ARRIVALS") << c.name;
      EXPECT_EQ(cdu.Label("L1"), "STARS") << c.name;
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE") << c.name;
      cdu.Clear();
      EXPECT_EQ(cdu.Label("R1"), "RUNWAYS") << c.name;
      cdu.Lsk("R5");
      EXPECT_EQ(cdu.Data("R5"), "<ACT> 10R") << c.name;
      EXPECT_EQ(cdu.session().fmc()->arrivalRunway.view(), "10R") << c.name;
      EXPECT_FLOAT_EQ(cdu.session().fmc()->ilsFrequency, 110.5f) << c.name;
      cdu.Settle();
      EXPECT_EQ(cdu.PlanIdents(), std::vector<std::string>({"KSEA", "SEA", "BTG", "KPDX"}))
          << c.name;
    }
  }
  EXPECT_NE(corvela::RouteData(), nullptr);
}

// The Airbus departure and arrival pages: the procedures' column asks for the file, the runways
// on the left are chosen as ever.
TEST(RouteFileBesideTheModule, WithoutItTheAirbusRunwaysWorkAndAProcedureIsRefused) {
  for (const Case& c : kCases) {
    const CaseFile file(c);
    {
      RouteCdu cdu(Look::kAirbus);
      // No predictions: F-PLN's rows are the route's entries, without tops of climb or descent.
      UsePerformanceFolder("/nonexistent/no-profiles");
      OtherRouteFile other(file.path());
      cdu.LoadPlan({"A      KSEA", "A      KPDX"});
      cdu.Click("F-PLN Page");
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Title(), "KSEA DEPARTURE") << c.name;
      EXPECT_EQ(cdu.Label("R1"), "SIDS") << c.name;
      EXPECT_EQ(cdu.Data("R1"), "") << c.name;
      cdu.Lsk("R1");
      EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE") << c.name;
      EXPECT_EQ(cdu.Title(), "KSEA DEPARTURE") << c.name;
      cdu.Clear();
      cdu.Lsk("L1");
      EXPECT_EQ(cdu.Title(), "F-PLN") << c.name;
      EXPECT_EQ(cdu.Data("L1"), "KSEA" + std::string(cdu.session().fmc()->departureRunway.view()))
          << c.name;
      // The arrival runway with its ILS, and no approach's legs: the plan keeps its two airports.
      cdu.Lsk("L2");
      EXPECT_EQ(cdu.Title(), "KPDX ARRIVAL") << c.name;
      cdu.Lsk("L5");
      cdu.Settle();
      EXPECT_EQ(cdu.session().fmc()->arrivalRunway.view(), "10R") << c.name;
      EXPECT_FLOAT_EQ(cdu.session().fmc()->ilsFrequency, 110.5f) << c.name;
      EXPECT_EQ(cdu.PlanIdents(), std::vector<std::string>({"KSEA", "KPDX"})) << c.name;
    }
  }
  EXPECT_NE(corvela::RouteData(), nullptr);
}

// The Airbus route entry detail page: an airway asked for is not in the data base, and the page
// and the plan stay as they were.
TEST(RouteFileBesideTheModule, WithoutItTheAirbusAirwayIsRefused) {
  for (const Case& c : kCases) {
    const CaseFile file(c);
    RouteCdu cdu(Look::kAirbus);
    OtherRouteFile other(file.path());
    cdu.LoadPlan({"A      KSEA", "WK1    MCKEN", "A      KPDX"});
    cdu.Click("F-PLN Page");
    cdu.Lsk("L2");  // MCKEN's detail page
    EXPECT_EQ(cdu.Label("R1"), "VIA") << c.name;
    cdu.Type("V23");
    cdu.Lsk("R1");
    EXPECT_EQ(cdu.Bottom(), "NOT IN DATA BASE") << c.name;
    EXPECT_EQ(cdu.Data("R1"), "[     ]") << c.name;
    cdu.Clear();
    cdu.Settle();
    EXPECT_EQ(cdu.PlanIdents(), std::vector<std::string>({"KSEA", "MCKEN", "KPDX"})) << c.name;
  }
  EXPECT_NE(corvela::RouteData(), nullptr);
}

}  // namespace
}  // namespace corvela::sim::testing

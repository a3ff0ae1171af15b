// A route file that is damaged or missing beside the module: IDENT says so, airway and procedure
// entries are refused with "NOT IN DATA BASE", and the rest of the FMC works as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/fmc.h"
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

std::filesystem::path DamagedCopy() {
  std::ifstream in(CommittedFile(), std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  bytes[bytes.size() / 3] ^= 0x10;  // one bit of one leg
  const auto path = std::filesystem::temp_directory_path() /
                    ("corvela-damaged-routes-" + std::to_string(getpid()) + ".dat");
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct Case {
  const char* name;
  bool damaged;  // else missing
  const char* identText;
};

const Case kCases[] = {
    {"damaged", true, "DAMAGED"},
    {"missing", false, "MISSING"},
};

TEST(RouteFileBesideTheModule, AWrongFileIsRefusedAndEverythingElseWorks) {
  for (const Case& c : kCases) {
    const std::filesystem::path path =
        c.damaged ? DamagedCopy() : std::filesystem::path("/nonexistent/Corvela_Routes.dat");
    {
      // After the session: a linked module's session points it at the committed file.
      RouteCdu cdu(Look::kBoeing);
      OtherRouteFile other(path);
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
    }
    if (c.damaged) std::filesystem::remove(path);
  }
  EXPECT_NE(corvela::RouteData(), nullptr);
}

// The Airbus departure and arrival pages: the procedures' column asks for the file, the runways
// on the left are chosen as ever.
TEST(RouteFileBesideTheModule, WithoutItTheAirbusRunwaysWorkAndAProcedureIsRefused) {
  for (const Case& c : kCases) {
    const std::filesystem::path path =
        c.damaged ? DamagedCopy() : std::filesystem::path("/nonexistent/Corvela_Routes.dat");
    {
      RouteCdu cdu(Look::kAirbus);
      OtherRouteFile other(path);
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
    if (c.damaged) std::filesystem::remove(path);
  }
  EXPECT_NE(corvela::RouteData(), nullptr);
}

}  // namespace
}  // namespace corvela::sim::testing

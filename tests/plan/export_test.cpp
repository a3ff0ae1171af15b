// The FMC's flight-plan export into the stand-in's documents folder, and the round trip: the
// exported file loaded back as the stand-in's plan gives the same route and runways, and the
// same file when exported again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/fmc.h"
#include "gps/gps_fixture.h"
#include "plan_world.h"
#include "session.h"

namespace corvela::sim::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultTitle = "TOVAQ-KSEA to KLAX.pln";
constexpr const char* kExportFailed = "EXPORT FAILED";
constexpr std::uint32_t kExportLine = 5;

class ExportTest : public ::testing::Test {
 protected:
  ExportTest() : documents_(temporary_.path() / "Documents") {}

  void SetUp() override { StartSession(documents_); }

  void StartSession(const fs::path& documents) {
    session_.reset();
    session_ = std::make_unique<Session>(
        SessionOptions{.navData = PlanWorld(), .documentsFolder = documents});
    session_->SetAircraftPosition(kSeattleLatitude, kSeattleLongitude);
    window_ = session_->OpenWindow(Look::kAirbus);
  }

  // KSEA, SEA, KLAX built through the GPS module, cruising at 35000 ft, mirrored by the FMC.
  void BuildRoute() {
    GpsClient client(session_->host().gps());
    for (const auto& [key, index] :
         {std::pair{"A      KSEA", 0}, std::pair{"A      KLAX", 1}, std::pair{"VK1    SEA", 1}}) {
      client.SetText("FlightPlanNewWaypointICAO", key);
      client.SetNumber("FlightPlanAddWaypoint", index);
    }
    client.SetNumber("FlightPlanCruisingAltitude", 10668);
    Mirror();
  }
  // Long enough for the mirror and both airport lookups it starts.
  void Mirror() { session_->RunSeconds(2); }

  FMC& Fmc() { return *session_->fmc(); }
  fs::path Folder() const { return documents_ / "Flight Simulator X Files"; }

  TemporaryFolder temporary_;
  fs::path documents_;
  std::unique_ptr<Session> session_;
  int window_ = 0;
};

TEST_F(ExportTest, TheRouteIsWrittenAsTheGoldenFile) {
  BuildRoute();
  ASSERT_TRUE(Fmc().planActive);
  ASSERT_EQ(Fmc().waypointCount, 3u);
  ASSERT_EQ(Fmc().cruiseAltitude, 35000);
  Fmc().departureRunway.Set("16L");
  ASSERT_TRUE(Fmc().ExportFlightPlan());

  ASSERT_EQ(PlanFilesUnder(temporary_.path()), std::vector<fs::path>{Folder() / kDefaultTitle});
  const std::string written = ReadFile(Folder() / kDefaultTitle);
  EXPECT_EQ(written, ReadFile(GoldenFile(kDefaultTitle)));
  for (const char* line :
       {"\t\t<Title>KSEA to KLAX</Title>\r\n", "\t\t<Descr>TOVAQ - KSEA/16L, KLAX</Descr>\r\n",
        "\t\t<DeparturePosition>16L</DeparturePosition>\r\n",
        "\t\t<CruisingAlt>35000</CruisingAlt>\r\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line;
  }
  std::size_t blocks = 0;
  for (auto at = written.find("<ATCWaypoint id="); at != std::string::npos;
       at = written.find("<ATCWaypoint id=", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 3u);
}

TEST_F(ExportTest, TheScratchpadNamesTheFileButNotTheRoute) {
  BuildRoute();
  session_->Type(window_, "MYPLAN");
  ASSERT_EQ(Fmc().scratchpad.view(), "MYPLAN");
  Fmc().DataPageCommand(kExportLine);
  EXPECT_EQ(Fmc().message.view(), "FPLN EXPORTED");
  EXPECT_TRUE(Fmc().scratchpad.Empty());
  ASSERT_EQ(PlanFilesUnder(temporary_.path()), std::vector<fs::path>{Folder() / "MYPLAN.pln"});
  const std::string written = ReadFile(Folder() / "MYPLAN.pln");
  EXPECT_NE(written.find("<Title>KSEA to KLAX</Title>"), std::string::npos);
  EXPECT_NE(written.find("<Descr>TOVAQ - KSEA, KLAX</Descr>"), std::string::npos);
}

TEST_F(ExportTest, AnUnsafeTitleIsRefusedAndWritesNothing) {
  BuildRoute();
  for (const char* title : {"../x", "a/b", "c:x", "a*b", "..", "a\\b"}) {
    Fmc().scratchpad.Set(title);
    Fmc().message.Clear();
    Fmc().DataPageCommand(kExportLine);
    EXPECT_EQ(Fmc().message.view(), kExportFailed) << title;
    EXPECT_EQ(Fmc().scratchpad.view(), title);
    EXPECT_TRUE(PlanFilesUnder(temporary_.path()).empty()) << title;
  }
}

TEST_F(ExportTest, WithoutARouteNothingIsWrittenAndTheDataPageSaysExportFailed) {
  Mirror();
  EXPECT_FALSE(Fmc().ExportFlightPlan());
  EXPECT_EQ(Fmc().message.view(), "NO ROUTE");  // the export's own message...
  Fmc().DataPageCommand(kExportLine);
  EXPECT_EQ(Fmc().message.view(), kExportFailed);  // ...which the data page replaces
  EXPECT_TRUE(PlanFilesUnder(temporary_.path()).empty());
}

TEST_F(ExportTest, AFolderThatCannotBeMadeFailsTheExport) {
  // The documents folder is a regular file: nothing can be created in it.
  WriteFile(documents_, "not a folder");
  StartSession(documents_);
  BuildRoute();
  Fmc().DataPageCommand(kExportLine);
  EXPECT_EQ(Fmc().message.view(), kExportFailed);
  EXPECT_TRUE(PlanFilesUnder(temporary_.path()).empty());
}

TEST_F(ExportTest, AReadOnlyFolderFailsTheExport) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  BuildRoute();
  fs::create_directories(Folder());
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  Fmc().DataPageCommand(kExportLine);
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(Fmc().message.view(), kExportFailed);
  EXPECT_TRUE(PlanFilesUnder(temporary_.path()).empty());
}

TEST_F(ExportTest, AnExportedPlanLoadsBackWithItsRunwaysAndExportsTheSameFile) {
  BuildRoute();
  Fmc().departureRunway.Set("16L");
  Fmc().arrivalRunway.Set("25R");
  ASSERT_TRUE(Fmc().ExportFlightPlan());
  const fs::path file = Folder() / kDefaultTitle;
  const std::string first = ReadFile(file);

  session_->ClearFlightPlan();
  session_->RunSeconds(1);
  EXPECT_FALSE(Fmc().planActive);
  // A new FMC knows nothing of the runways: they can only come from the file.
  session_->CloseAllWindows();
  window_ = session_->OpenWindow(Look::kAirbus);
  ASSERT_TRUE(Fmc().departureRunway.Empty());

  session_->LoadFlightPlan(file);
  Mirror();
  ASSERT_TRUE(Fmc().planActive);
  ASSERT_EQ(Fmc().waypointCount, 3u);
  EXPECT_EQ(Fmc().waypoints[0].ident.view(), "KSEA");
  EXPECT_EQ(Fmc().waypoints[1].ident.view(), "SEA");
  EXPECT_EQ(Fmc().waypoints[1].icao.view(), "VK1    SEA  ");
  EXPECT_EQ(Fmc().waypoints[2].ident.view(), "KLAX");
  EXPECT_EQ(Fmc().departureRunway.view(), "16L");
  EXPECT_EQ(Fmc().arrivalRunway.view(), "25R");
  EXPECT_EQ(Fmc().cruiseAltitude, 35000);
  EXPECT_EQ(Fmc().departureAirport.ident.view(), "KSEA");
  EXPECT_EQ(Fmc().arrivalAirport.ident.view(), "KLAX");

  ASSERT_TRUE(Fmc().ExportFlightPlan());
  EXPECT_EQ(ReadFile(file), first);
}

}  // namespace
}  // namespace corvela::sim::testing

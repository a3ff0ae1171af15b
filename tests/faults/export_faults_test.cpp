// The FMC's flight-plan export when the disk fails it: every write, close and rename of the
// exported file made to fail in turn (file_fault_shim.c, loaded with LD_PRELOAD). The file is
// either the one there before or the whole new one, and the FMC says "EXPORT FAILED" for every
// failure that left the old one.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "core/fmc.h"
#include "gps/gps_fixture.h"
#include "plan/plan_world.h"
#include "session.h"

namespace corvela::sim::testing {
namespace {

namespace fs = std::filesystem;
using ArmFunction = void (*)(const char*, int, const char*);
using InjectedFunction = int (*)();

constexpr std::uint32_t kExportLine = 5;

TEST(ExportFaults, EveryFailingWriteCloseAndRenameKeepsTheOldFileAndSaysExportFailed) {
  auto arm = reinterpret_cast<ArmFunction>(dlsym(RTLD_DEFAULT, "CorvelaFaultArm"));
  auto injected = reinterpret_cast<InjectedFunction>(dlsym(RTLD_DEFAULT, "CorvelaFaultInjected"));
  ASSERT_TRUE(arm != nullptr && injected != nullptr) << "run with LD_PRELOAD=libfile_fault_shim.so";
  TemporaryFolder temporary;
  const fs::path documents = temporary.path() / "Documents";
  Session session(SessionOptions{.navData = PlanWorld(), .documentsFolder = documents});
  session.SetAircraftPosition(kSeattleLatitude, kSeattleLongitude);
  int window = session.OpenWindow(Look::kAirbus);
  GpsClient client(session.host().gps());
  for (const auto& [key, index] :
       {std::pair{"A      KSEA", 0}, std::pair{"A      KLAX", 1}, std::pair{"VK1    SEA", 1}}) {
    client.SetText("FlightPlanNewWaypointICAO", key);
    client.SetNumber("FlightPlanAddWaypoint", index);
  }
  session.RunSeconds(2);
  FMC& fmc = *session.fmc();
  const fs::path folder = documents / "Flight Simulator X Files";
  const fs::path file = folder / "MYPLAN.pln";
  auto exportPlan = [&] {
    fmc.message.Clear();
    session.Type(window, "MYPLAN");
    fmc.DataPageCommand(kExportLine);
    return std::string(fmc.message.view());
  };
  ASSERT_EQ(exportPlan(), "FPLN EXPORTED");
  const std::string updated = ReadFile(file);
  const std::string old = "<?xml version=\"1.0\"?>\r\n<SimBase.Document/>\r\n";
  int trials = 0;
  for (const char* call : {"fwrite", "fclose", "rename"}) {
    for (int nth = 1;; ++nth) {
      WriteFile(file, old);
      arm(call, nth, ".pln");
      const std::string message = exportPlan();
      const bool failed = injected() != 0;
      arm("", 0, "");
      if (!failed) {
        EXPECT_EQ(message, "FPLN EXPORTED") << call << " " << nth;
        EXPECT_GE(nth, 2) << call << ": the export made no such call";
        EXPECT_EQ(ReadFile(file), updated) << call;
        break;
      }
      ++trials;
      EXPECT_EQ(message, "EXPORT FAILED") << call << " " << nth;
      EXPECT_EQ(ReadFile(file), old) << call << " " << nth;
      std::vector<fs::path> names;
      for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
      EXPECT_EQ(names, std::vector<fs::path>{"MYPLAN.pln"}) << call << " " << nth;
      fmc.scratchpad.Clear();
    }
  }
  std::printf("%d injected failures of the export\n", trials);
  EXPECT_GE(trials, 3);
}

}  // namespace
}  // namespace corvela::sim::testing

// The stand-in loads the module file the way a simulator does, and refuses broken modules with
// a message naming what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "host/gauge_module.h"
#include "session.h"

namespace corvela::sim {
namespace {

TEST(ModuleLoader, RunsTheBuiltModuleThroughItsExports) {
  Session session({}, GaugeModule::Open(CORVELA_MODULE_PATH));
  ASSERT_NE(session.module().FindGauge("Airbus MCDU"), nullptr);
  ASSERT_NE(session.module().FindGauge("B737 CDU"), nullptr);
  EXPECT_EQ(session.module().exports().linkage->gauges[0], session.module().FindGauge("B737 CDU"));

  int airbus = session.OpenWindow(Look::kAirbus);
  int boeing = session.OpenWindow(Look::kBoeing);
  session.Click(airbus, "INIT Page");  // off MENU, whose prompt holds the message line
  session.Type(airbus, "KSEA/");
  session.RunFrames(2);
  EXPECT_EQ(session.ReadScreen(boeing).bottom.text, "KSEA/");
  EXPECT_EQ(session.fmc(), nullptr);  // a loaded file shows only its exports
  EXPECT_NE(session.NamedVariable("TOVAQ_PRESENCE"), 0);
  session.CloseAllWindows();
  EXPECT_EQ(session.NamedVariable("TOVAQ_PRESENCE"), 0);
}

struct BrokenCase {
  const char* path;
  const char* message;
};

TEST(ModuleLoader, RefusesBrokenModulesNamingTheFault) {
  const BrokenCase cases[] = {
      {"/nonexistent/libCorvela.so", "cannot load gauge module /nonexistent/libCorvela.so"},
      {IMPORT_TABLE_ONLY_PATH, "lacks the export Linkage"},
      {WRONG_RECORD_ID_PATH, "ImportTable has the record id 16, not 15"},
  };
  for (const BrokenCase& c : cases) {
    try {
      GaugeModule::Open(c.path);
      ADD_FAILURE() << c.path << " was accepted";
    } catch (const ModuleError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace corvela::sim

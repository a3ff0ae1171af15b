// The script front end: its commands, its exit statuses and its JSON screen.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frontends/script.h"
#include "host/gauge_lifecycle.h"
#include "session.h"

namespace corvela::sim {
namespace {

struct ScriptResult {
  int status;
  std::string out;
  std::string errors;
};

ScriptResult RunScript(const std::string& text) {
  Session session;
  std::istringstream script(text);
  std::ostringstream out, errors;
  ScriptRunner runner(session, out, errors);
  int status = runner.Run(script, "test.txt");
  return {status, out.str(), errors.str()};
}

TEST(ScriptRunner, PassingExpectationsExitZero) {
  ScriptResult run = RunScript(
      "# a comment\n"
      "type \"AB 1\"\n"
      "expect bottom \"AB 1\"\n"
      "lsk R6\n"
      "click \"MENU Page\"\n"
      "frames 2\n");
  EXPECT_EQ(run.status, ScriptRunner::kOk) << run.errors;
}

TEST(ScriptRunner, AFailedExpectationPrintsTheScreenAndExitsOne) {
  ScriptResult run = RunScript("type AB\nexpect bottom \"AC\"\n");
  EXPECT_EQ(run.status, ScriptRunner::kExpectFailed);
  EXPECT_NE(run.errors.find("test.txt:2: expected bottom \"AC\" but it shows \"AB\""),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("|AB"), std::string::npos) << run.errors;
}

TEST(ScriptRunner, MalformedLinesExitTwoNamingFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames x\n", "test.txt:1: \"x\" is not a number"},
      {"\nfly now\n", "test.txt:2: unknown command \"fly\""},
      {"type ~\n", "test.txt:1: the Airbus MCDU has no key \"~\""},
      {"del\n", "test.txt:1: the Airbus MCDU has no key \"DEL\""},
      {"expect data L7 \"X\"\n", "test.txt:1: \"L7\" is not a row"},
      {"click \"NO SUCH\n", "test.txt:1: unterminated quoted text"},
      {"window close 4\n", "test.txt:1: no window 4"},
      {"key F13\n", "test.txt:1: unknown key \"F13\""},
      {"map mode x\n", "test.txt:1: \"x\" is not a number"},
      {"map zoom 2\n", "test.txt:1: map or map mode N"},
  };
  for (const auto& [script, message] : cases) {
    ScriptResult run = RunScript(script);
    EXPECT_EQ(run.status, ScriptRunner::kBadLine) << script;
    EXPECT_NE(run.errors.find(message), std::string::npos) << script << " gave " << run.errors;
  }
}

TEST(ScriptRunner, DumpIsOneJsonObjectOfWhatThePilotSees) {
  ScriptResult run = RunScript("look boeing\ntype AB\ndump\n");
  ASSERT_EQ(run.status, ScriptRunner::kOk) << run.errors;
  nlohmann::json screen = nlohmann::json::parse(run.out);
  EXPECT_EQ(screen["gauge"], "B737 CDU");
  EXPECT_EQ(screen["bottom"]["text"], "AB");
  EXPECT_EQ(screen["bottom"]["color"], "0x006EFF6E");
  EXPECT_EQ(screen["labels"].size(), 12u);
  EXPECT_EQ(screen["centre"].size(), 6u);
  EXPECT_EQ(screen["keyboard"], false);
  EXPECT_TRUE(screen.contains("pageNumber"));
  EXPECT_FALSE(screen.contains("scroll"));
}

TEST(ScriptRunner, WindowsOpenCloseAndHide) {
  ScriptResult run = RunScript(
      "window open boeing\n"
      "window open airbus\n"
      "type X\n"
      "dump 2\n"
      "window close 1\n"
      "window hide\n"
      "window show\n");
  ASSERT_EQ(run.status, ScriptRunner::kOk) << run.errors;
  nlohmann::json screen = nlohmann::json::parse(run.out);
  EXPECT_EQ(screen["gauge"], "Airbus MCDU");
  EXPECT_EQ(screen["bottom"]["text"], "X");
  EXPECT_TRUE(screen.contains("scroll"));
}

// The moving-map gauge's record: the script sets its mode, the FMC sees it through the shared
// data and moves its centre waypoint, and the script prints both.
TEST(ScriptRunner, MapSetsTheModeAndShowsWhatTheFmcWrote) {
  Session session;
  std::ostringstream out, errors;
  ScriptRunner runner(session, out, errors);
  std::istringstream first("map\nmap mode 2\nframes 1\n");
  ASSERT_EQ(runner.Run(first, "test.txt"), ScriptRunner::kOk) << errors.str();

  auto* shared = static_cast<std::byte*>(corvela::SharedData());
  ASSERT_NE(shared, nullptr);
  std::int32_t mode = 0;
  std::memcpy(&mode, shared + 52, sizeof mode);
  EXPECT_EQ(mode, 2);
  const std::int32_t centre = 7;
  std::memcpy(shared + 84, &centre, sizeof centre);

  std::istringstream second("map\n");
  ASSERT_EQ(runner.Run(second, "test.txt"), ScriptRunner::kOk) << errors.str();
  EXPECT_EQ(out.str(), "{\"mode\":0,\"centre\":0}\n{\"mode\":2,\"centre\":7}\n");
}

}  // namespace
}  // namespace corvela::sim

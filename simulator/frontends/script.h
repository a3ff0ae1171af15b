// The script front end: runs a command file headless against a session and prints screens.
// It is the interface of the scenario tests, documented in the README.
//
//   ScriptRunner runner(session, std::cout, std::cerr);
//   int status = runner.Run(file, "flight.txt");  // 0 ok, 1 an expect failed, 2 a bad line
#pragma once

#include <iosfwd>
#include <string>

#include "session.h"

namespace corvela::sim {

class ScriptRunner {
 public:
  static constexpr int kOk = 0;
  static constexpr int kExpectFailed = 1;
  static constexpr int kBadLine = 2;

  ScriptRunner(Session& session, std::ostream& out, std::ostream& errors,
               Look look = Look::kAirbus);

  int Run(std::istream& script, const std::string& fileName);

 private:
  struct Failure;
  void Execute(const std::string& line);
  int FirstWindow();

  Session& session_;
  std::ostream& out_;
  std::ostream& errors_;
  Look look_;
  bool windowOpened_ = false;
};

}  // namespace corvela::sim

#pragma once
// The stand-in with the real database, a loaded route and the FMC in a window of either look,
// made afresh for each input so that every finding replays alone.

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mouse_map.h"
#include "session.h"

namespace corvela::fuzz {

class SessionHarness {
 public:
  explicit SessionHarness(sim::Look look) {
    session_ = std::make_unique<sim::Session>(sim::SessionOptions{.documentsFolder = Documents()});
    session_->SetAircraftPosition(47.449, -122.309);
    session_->LoadFlightPlan(CORVELA_FUZZ_ROUTE);
    window_ = session_->OpenWindow(look);
    session_->RunFrames(40);  // the route mirrored, its airports looked up
    for (const sim::MouseTarget& target : session_->Window(window_).mouseMap->targets()) {
      if (target.tooltip == "Keyboard") continue;  // reached through its key caps
      targets_.push_back(&target);
    }
  }

  sim::Session& session() { return *session_; }
  int window() const { return window_; }
  // The gauge's mouse areas other than the keyboard: line-select, page, brightness, ...
  const std::vector<const sim::MouseTarget*>& targets() const { return targets_; }

  void Click(std::size_t target) {
    session_->ClickAt(window_, targets_[target % targets_.size()]->box.Centre());
  }

 private:
  static std::string Documents() {
    return "/tmp/corvela-fuzz-documents-" + std::to_string(::getpid());
  }

  std::unique_ptr<sim::Session> session_;
  int window_ = 0;
  std::vector<const sim::MouseTarget*> targets_;
};

}  // namespace corvela::fuzz

#pragma once
// The stand-in with the real database, a loaded route and the FMC in a window of either look. One
// session serves every input of the process: each input ends by restarting it (the FMC made
// anew, a new host: clock, aircraft, GPS module, radios, variables) and clearing the documents
// folder, so that every input starts as the first one did and every finding replays alone. What
// does not change between inputs is made once: the world database (the session's default), the
// module attached with its bitmaps, and the route read from its file and resolved in the
// database.
//
// The restart comes at the end rather than the start so that an input frees what it allocated:
// libFuzzer runs an input that leaves more allocations than it found a second time and then
// scans the heap for a leak. With the restart at the start (the input's FMC and host kept until
// the next input) that was every input that allocated more than the one before it, and the
// leak it looked for was only the session's.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "host/mouse_map.h"
#include "session.h"
#include "world/plan_from_pln.h"

namespace corvela::fuzz {

class SessionHarness {
 public:
  // The simulator runs this long before the FMC's window opens, as a pilot opens it into a
  // running simulator: the FMC mirrors the route on its first frame, not half a second later.
  // Frames without a gauge window are cheap.
  static constexpr double kSecondsBeforeWindow = 0.5;
  // Frames after the window opens: the route mirrored and its two airports asked for and
  // answered (the GPS module answers two frames after a question).
  static constexpr int kSettleFrames = 3;

  explicit SessionHarness(sim::Look look) : session_(SharedSession()) {
    session_.SetAircraftPosition(47.449, -122.309);
    session_.flightPlan().Load(Route(session_));
    session_.RunSeconds(kSecondsBeforeWindow);
    window_ = session_.OpenWindow(look);
    session_.RunFrames(kSettleFrames);
    for (const sim::MouseTarget& target : session_.Window(window_).mouseMap->targets()) {
      if (target.tooltip == "Keyboard") continue;  // reached through its key caps
      targets_.push_back(&target);
    }
  }

  ~SessionHarness() {
    session_.Restart();
    std::error_code ignored;
    std::filesystem::remove_all(Documents().path, ignored);  // plans the input exported
  }
  SessionHarness(const SessionHarness&) = delete;
  SessionHarness& operator=(const SessionHarness&) = delete;

  sim::Session& session() { return session_; }
  int window() const { return window_; }
  // The gauge's mouse areas other than the keyboard: line-select, page, brightness, ...
  const std::vector<const sim::MouseTarget*>& targets() const { return targets_; }

  void Click(std::size_t target) {
    session_.ClickAt(window_, targets_[target % targets_.size()]->box.Centre());
  }

 private:
  // A folder of this process's own, removed when the process ends.
  struct DocumentsFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("corvela-fuzz-documents-" + std::to_string(::getpid()));
    ~DocumentsFolder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const DocumentsFolder& Documents() {
    static const DocumentsFolder folder;
    return folder;
  }
  // Never destroyed: at exit the stand-in's own statics (its pool of pixels) may be gone before
  // a static session would close its windows into them.
  static sim::Session& SharedSession() {
    static sim::Session* const session =
        new sim::Session(sim::SessionOptions{.documentsFolder = Documents().path});
    return *session;
  }
  // The plan file read and resolved once; each input loads a copy.
  static const sim::PlanContents& Route(sim::Session& session) {
    static const sim::PlanContents route =
        sim::PlanFromPln(sim::ReadPlnFile(CORVELA_FUZZ_ROUTE), session.host().navDatabase());
    return route;
  }

  sim::Session& session_;
  int window_ = 0;
  std::vector<const sim::MouseTarget*> targets_;
};

}  // namespace corvela::fuzz

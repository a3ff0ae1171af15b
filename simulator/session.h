// The C++ API that tests and front ends drive: a stand-in host with the gauge module's FMC,
// stepped a frame at a time.
//
//   Session session;
//   session.CreateFmc(Look::kAirbus);
//   session.SetAircraftPosition(47.45, -122.31);
//   session.RunSeconds(1.0);
//   Screen screen = session.ReadScreen();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "host/stand_in_host.h"

namespace corvela {
class FMC;
}

namespace corvela::sim {

enum class Look { kAirbus, kBoeing };

struct ScreenText {
  std::string text;
  corvela::Color color = 0;         // as the page set it
  corvela::Color displayColor = 0;  // scaled by the brightness: what the gauge shows
};

struct Screen {
  ScreenText title;
  std::array<ScreenText, 12> data;
  std::array<ScreenText, 12> labels;
  ScreenText bottom;               // only its text and display colour are meaningful
  std::vector<ScreenText> centre;  // Boeing only: six lines in their data line's display colour
};

struct SessionOptions {
  double framesPerSecond = 18.0;
};

class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void CreateFmc(Look look);
  void DestroyFmc();
  bool HasFmc() const { return fmc_ != nullptr; }
  Look look() const { return look_; }

  void RunFrames(int count);
  void RunSeconds(double seconds);
  double ElapsedSeconds() const { return host_.clock().elapsedSeconds(); }

  void SetAircraftPosition(double latitude, double longitude);

  Screen ReadScreen() const;
  double NamedVariable(const std::string& name) const { return host_.NamedVariable(name); }
  const std::vector<KeyEvent>& KeyEvents() const { return host_.keyEvents(); }
  // Lines the module wrote to its debug output since the session began.
  const std::vector<std::string>& LogLines() const;

  StandInHost& host() { return host_; }
  // For assertions on state the screen does not show.
  corvela::FMC* fmc() { return fmc_.get(); }

 private:
  mutable StandInHost host_;
  std::unique_ptr<corvela::FMC> fmc_;
  Look look_ = Look::kAirbus;
};

}  // namespace corvela::sim

// The C++ API that tests and front ends drive: the stand-in host with the gauge module loaded,
// panel windows showing its gauges, stepped a frame at a time, worked with the mouse and the
// keyboard, and read back from the gauges' string elements.
//
//   Session session;                      // the module linked into this program
//   int window = session.OpenWindow(Look::kAirbus);
//   session.Click(window, "INIT Page");
//   session.Type(window, "KSEA/KPDX");
//   session.RunSeconds(1.0);
//   Screen screen = session.ReadScreen(window);
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/colors.h"
#include "host/gauge_module.h"
#include "host/gauge_roles.h"
#include "host/panel.h"
#include "host/screen.h"
#include "host/stand_in_host.h"
#include "linked_module.h"
#include "world/aircraft_performance.h"
#include "world/flight_phase.h"
#include "world/pln_file.h"

namespace corvela {
class FMC;
}

namespace corvela::sim {

enum class Look { kAirbus, kBoeing };

std::string_view GaugeName(Look look);

// A command the session cannot carry out: no such window, key or area.
class SessionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A session's options are its host's settings (host/stand_in_host.h).
using SessionOptions = HostSettings;

class Session {
 public:
  explicit Session(SessionOptions options = {}, GaugeModule module = LinkedModule());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The stand-in's aircraft flies from the performance profile of this look's aircraft (the
  // look of the first window opened, the Airbus until then); the built-in figures when the
  // profile cannot be read, with the reason in aircraftProblem(). Each look's profile is read
  // once a session: it is part of the module's installation, which a session does not change.
  void FlyAircraftOf(Look look);
  const std::string& aircraftProblem() const { return aircraftProblem_; }

  // Back to the state the session had when made, without loading anything again: the windows
  // closed, the module's state reset (its FMC gone) and a new stand-in host with the same
  // options (clock, aircraft, GPS module, radios, variables, key events); the module stays
  // attached and the navigation data loaded. A fuzz target runs many inputs through one session
  // this way, each as if alone.
  void Restart();

  // Panel windows, numbered 1, 2, ... in the order of opening.
  int OpenWindow(Look look);
  void CloseWindow(int window);
  void CloseAllWindows();
  const std::vector<PanelWindow>& windows() const { return panel_.windows(); }
  Look LookOf(int window) const;
  // The pilot closes or reopens the FMC's panel window; nothing disconnects.
  void SetFmcWindowVisible(bool visible);
  bool IsFmcWindowVisible() const;

  void RunFrames(int count);
  void RunSeconds(double seconds);
  double ElapsedSeconds() const { return host_->clock().elapsedSeconds(); }

  // Puts the aircraft there by hand; what the autopilot was flying is forgotten.
  void SetAircraftPosition(double latitude, double longitude);
  const Aircraft& aircraft() const { return host_->aircraft(); }
  // On the ground at the active plan's first waypoint, nose toward the second; nothing without
  // a plan.
  void ParkAtDeparture();
  // On the ground `true` lines up and starts the take-off roll; see Autopilot.
  void SetAutopilot(bool engaged) { host_->SetAutopilot(engaged); }
  FlightPhase flightPhase() const { return host_->autopilot().phase(); }
  // To the end of the active plan as the GPS module reckons it; 0 without a plan.
  double RemainingNm();

  // The simulator's active flight plan, as its GPS module holds it.
  FlightPlan& flightPlan() { return host_->gps().flightPlan(); }
  // Makes a flight-plan file (.pln) the active plan. Throws PlnError naming the file, the line
  // and the problem; the active plan is then left as it was.
  void LoadFlightPlan(const std::filesystem::path& file);
  void ClearFlightPlan();
  Radios& radios() { return host_->radios(); }

  // Mouse: the area with that tooltip ("Brightness -" and "Brightness +" for the two halves of
  // the brightness area), or a point on the gauge.
  void Click(int window, std::string_view tooltip);
  void ClickAt(int window, corvela::PixelPoint point);
  // Clicks the keyboard cells that type the text; a character without a key is an error.
  void Type(int window, std::string_view text);
  // The key with that cap: "CLR", "DEL" (Boeing), or one character.
  void PressKeyCap(int window, std::string_view cap);

  // Computer keyboard: a key down and up through the keyboard hooks. True when a hook took it.
  bool PressKey(std::uint32_t virtualKey);
  // Keys that reached the simulator because no hook took them.
  const std::vector<std::uint32_t>& KeysReachingSimulator() const { return keysReachingSimulator_; }

  Screen ReadScreen(int window = 1);

  double NamedVariable(const std::string& name) const { return host_->NamedVariable(name); }
  const std::vector<KeyEvent>& KeyEvents() const { return host_->keyEvents(); }
  // Lines the module wrote to its debug output.
  const std::vector<std::string>& LogLines() const { return host_->moduleLog(); }

  StandInHost& host() { return *host_; }
  GaugeModule& module() { return module_; }
  const PanelWindow& Window(int window) const;
  // For assertions on state the screen does not show; null when the module is a loaded file.
  corvela::FMC* fmc();

 private:
  corvela::GaugeHeader* Gauge(Look look) const;
  const MouseTarget& TargetByTooltip(int window, std::string_view tooltip) const;

  SessionOptions options_;
  std::optional<StandInHost> host_;  // always engaged; optional only so that Restart makes anew
  GaugeModule module_;
  Panel panel_;
  std::vector<std::uint32_t> keysReachingSimulator_;
  std::string aircraftProblem_;
  // Each look's aircraft as read from its profile, with the reason when it could not be read.
  struct LoadedAircraft {
    AircraftPerformance performance;
    std::string problem;
  };
  std::array<std::optional<LoadedAircraft>, 2> aircraftOfLook_;
};

}  // namespace corvela::sim

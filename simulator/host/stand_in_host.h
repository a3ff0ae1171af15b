// The stand-in simulator's side of the gauge API: token and named variables, key events,
// calculator expressions, aircraft variables, panel window visibility, the radios and the GPS
// module over the navigation data. One host is current at a time, as in a simulator; its table
// is what ImportTable receives.
//
//   StandInHost host;                 // becomes the current host; the embedded navigation data
//   ImportTable.host = &host.table();
//   host.aircraft().latitude = 47.45;
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gps/gps_module_emulation.h"
#include "host/flight_log.h"
#include "host/keyboard_hooks.h"
#include "host/published_runways.h"
#include "hostapi/sim_host.h"
#include "navdb/navdb.h"
#include "world/aircraft.h"
#include "world/autopilot.h"
#include "world/clock.h"
#include "world/map_display.h"
#include "world/radios.h"
#include "world/world_database.h"

namespace corvela::sim {

struct KeyEvent {
  std::uint32_t event;
  std::uint32_t value;
  bool operator==(const KeyEvent&) const = default;
};

// The receivers whose heard station has an ident text.
enum class RadioSlot { kNav1, kNav2, kAdf1, kAdf2, kCount };

// What a stand-in host (and a Session, whose options these are) is set up with.
struct HostSettings {
  double framesPerSecond = 18.0;
  // The navigation database; null: the embedded default, loaded once per process when first
  // needed. Tests pass small fixture databases.
  std::shared_ptr<const navdb::NavDatabase> navData;
  // Frames between writing a facility's key to the GPS module and its data being readable.
  int gpsLatencyFrames = kDefaultGpsLatencyFrames;
  // The simulator's date, for the magnetic variation.
  std::chrono::year_month_day date = kDefaultSimulatorDate;
  // The user's documents folder, where the FMC exports flight plans (into its "Flight
  // Simulator X Files" folder); empty: the desktop's (XDG) documents folder. Tests use a
  // temporary one.
  std::filesystem::path documentsFolder;
  // The aircraft has a moving-map gauge that publishes its record as shared data
  // (mapDisplay()).
  bool mapGauge = true;
};

class StandInHost {
 public:
  explicit StandInHost(HostSettings settings = {});
  ~StandInHost();
  StandInHost(const StandInHost&) = delete;
  StandInHost& operator=(const StandInHost&) = delete;

  // The host whose table the module is calling; null when none.
  static StandInHost* Current();

  corvela::SimHost& table() { return table_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Aircraft& aircraft() { return aircraft_; }
  const Aircraft& aircraft() const { return aircraft_; }
  Autopilot& autopilot() { return autopilot_; }
  const Autopilot& autopilot() const { return autopilot_; }
  // One frame of the world: the clock, then, unless paused, the aircraft.
  void AdvanceWorld();
  // The waypoints passed, the start of the descent and the touchdown of the last flight.
  const FlightLog& flightLog() const { return flightLog_; }
  // The autopilot on or off, with the runways the FMC published.
  void SetAutopilot(bool engaged);
  // The departure and arrival runways the FMC published, as the autopilot flies them.
  RunwaySource& publishedRunways() { return publishedRunways_; }
  GpsModuleEmulation& gps() { return gps_; }
  Radios& radios() { return radios_; }
  const Radios& radios() const { return radios_; }
  // The moving-map gauge's record; published only when the settings give the aircraft one.
  MapDisplay& mapDisplay() { return mapDisplay_; }
  const MapDisplay& mapDisplay() const { return mapDisplay_; }
  // Null when there are no navigation data.
  const navdb::NavDatabase* navDatabase() const { return navData_.Get(); }
  KeyboardHooks& keyboardHooks() { return keyboardHooks_; }

  // The documents folder the module exports flight plans into; the simulator's files folder
  // inside it is created on the way, as an installed simulator would have. Empty when unknown.
  std::filesystem::path DocumentsFolderForModule();

  // What the module wrote to its debug output, oldest first.
  std::vector<std::string>& moduleLog() { return moduleLog_; }
  const std::vector<std::string>& moduleLog() const { return moduleLog_; }

  // From the magnetic model at the aircraft's position and the simulator's date; 0 without data.
  double MagneticVariationDeg() const;
  // The ident of the station that receiver hears, empty when none; the text stays valid until
  // the same receiver is asked again.
  const char* HeardIdentText(RadioSlot slot);

  // Named panel variables, as other gauges of the aircraft see them.
  std::int32_t RegisterNamedVariable(const std::string& name);
  bool HasNamedVariable(const std::string& name) const;
  double NamedVariable(const std::string& name) const;
  double NamedVariable(std::int32_t id) const;
  void SetNamedVariable(std::int32_t id, double value);
  // Changes whenever a named variable is made or written.
  std::uint64_t namedVariableGeneration() const { return namedVariableGeneration_; }

  // Every key event the module sent, oldest first; radio events also tune the radios, the
  // autopilot altitude event selects the altitude the autopilot flies to.
  const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
  void TriggerKeyEvent(std::uint32_t event, std::uint32_t value);

  void SetPanelWindowVisible(std::int32_t windowIdent, bool visible);
  bool IsPanelWindowVisible(std::int32_t windowIdent) const;

  // Shared data that another gauge of the aircraft registered under a name; none by default.
  void PublishSharedData(const std::string& name, void* record);
  void* SharedData(const std::string& name) const;

  void ReadTokenVariable(corvela::TokenVariable& variable);
  // Text result of an expression, or null when the host does not know the expression.
  const char* EvaluateTextExpression(std::string_view expression);
  std::int32_t UnitsByName(const std::string& units) const;
  std::int32_t AircraftVariableByName(std::string_view variable) const;
  double ReadAircraftVariable(std::int32_t variable, std::int32_t units, std::int32_t index) const;

 private:
  corvela::SimHost table_{};
  Clock clock_;
  Aircraft aircraft_;
  Autopilot autopilot_;
  FlightLog flightLog_;
  PublishedRunways publishedRunways_{*this};
  NavData navData_;
  Radios radios_;
  MapDisplay mapDisplay_;
  std::array<std::string, static_cast<std::size_t>(RadioSlot::kCount)> heardIdents_;
  GpsModuleEmulation gps_;
  KeyboardHooks keyboardHooks_;
  std::vector<std::string> moduleLog_;
  std::filesystem::path documentsFolder_;  // empty until the default is looked up
  std::vector<std::string> namedVariableNames_;
  std::vector<double> namedVariableValues_;
  std::uint64_t namedVariableGeneration_ = 0;
  std::vector<KeyEvent> keyEvents_;
  std::map<std::int32_t, bool> windowVisible_;
  std::map<std::string, void*> sharedData_;
  StandInHost* previous_;
};

}  // namespace corvela::sim

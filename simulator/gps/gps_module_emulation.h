// The stand-in for the simulator's GPS module: the panel, aircraft and value objects the gauge
// reaches through the host, answering the properties over a navigation database. Facility data
// become readable `latencyFrames` frames after their key is written (AdvanceFrame counts them);
// an unknown property has id 0, reads 0 or null and ignores writes.
//
//   GpsModuleEmulation gps(database, 2);
//   gps.values()->SetText(id("WaypointVorICAO"), "VK1    SEA");
//   gps.AdvanceFrame(); gps.AdvanceFrame();   // WaypointVorIdent now reads "SEA"
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gps/gps_state.h"
#include "gps/properties.h"
#include "navdata/gps_module.h"
#include "navdb/navdb.h"

namespace corvela::sim {

class GpsModuleEmulation {
 public:
  // Null: the embedded default, loaded the first time a facility is looked up.
  explicit GpsModuleEmulation(std::shared_ptr<const navdb::NavDatabase> database = nullptr,
                              int latencyFrames = kDefaultGpsLatencyFrames);

  corvela::GpsPanel* panel() { return &panel_; }
  corvela::GpsAircraft* aircraft() { return &aircraft_; }
  corvela::GpsValues* values() { return &values_; }

  // One simulator frame has passed: pending facility requests come one frame nearer.
  void AdvanceFrame() { state_.AdvanceFrame(); }

  const navdb::NavDatabase* database() const { return state_.database(); }

  // The simulator's active flight plan, which the FlightPlan properties read and edit.
  FlightPlan& flightPlan() { return state_.flightPlan; }
  const FlightPlan& flightPlan() const { return state_.flightPlan; }
  // Where the plan's remaining distances start and which date its magnetic courses are for;
  // both must outlive the module.
  void AttachWorld(const Aircraft& aircraft, const Clock& clock) {
    state_.aircraft = &aircraft;
    state_.clock = &clock;
  }

  // The text stays valid until the same property is read again; null when the property has no
  // text.
  const char* ReadText(Property property);
  double ReadNumber(Property property) const;
  void WriteText(Property property, std::string_view text);
  void WriteNumber(Property property, double value);

 private:
  class Panel final : public corvela::GpsPanel {
   public:
    void Placeholder0() override {}
    void Placeholder1() override {}
    void Placeholder2() override {}
    void Placeholder3() override {}
    void Placeholder4() override {}
    std::int32_t CORVELA_HOSTCALL GetPropertyId(const char* name, std::int32_t* id) override;
  };

  class Values final : public corvela::GpsValues {
   public:
    explicit Values(GpsModuleEmulation& module) : module_(module) {}
    void Placeholder0() override {}
    void Placeholder1() override {}
    void Placeholder2() override {}
    void Placeholder3() override {}
    std::int32_t CORVELA_HOSTCALL GetText(std::int32_t id, const char** text) override;
    std::int32_t CORVELA_HOSTCALL GetNumber(std::int32_t id, double* value) override;
    std::int32_t CORVELA_HOSTCALL SetText(std::int32_t id, const char* text) override;
    std::int32_t CORVELA_HOSTCALL SetNumber(std::int32_t id, double value) override;

   private:
    GpsModuleEmulation& module_;
  };

  class AircraftObject final : public corvela::GpsAircraft {
   public:
    explicit AircraftObject(Values& values) : values_(values) {}
    void Placeholder0() override {}
    void Placeholder1() override {}
    void Placeholder2() override {}
    corvela::GpsValues* CORVELA_HOSTCALL GetValues() override { return &values_; }

   private:
    Values& values_;
  };

  static Property PropertyOfId(std::int32_t id);

  Panel panel_;
  Values values_{*this};
  AircraftObject aircraft_{values_};
  GpsState state_;
  // One text per property, so a text read stays put while the caller copies it.
  std::array<std::string, GpsState::kPropertyCount> textsRead_;
};

}  // namespace corvela::sim

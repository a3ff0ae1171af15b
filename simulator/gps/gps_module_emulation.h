// The stand-in for the simulator's GPS module: the panel, aircraft and value objects the gauge
// reaches through the host. Reads of a property give what was last written to it (texts empty
// and numbers 0 until then); an unknown property reads 0 or null and ignores writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gps/properties.h"
#include "navdata/gps_module.h"

namespace corvela::sim {

class GpsModuleEmulation {
 public:
  GpsModuleEmulation();

  corvela::GpsPanel* panel() { return &panel_; }
  corvela::GpsAircraft* aircraft() { return &aircraft_; }
  corvela::GpsValues* values() { return &values_; }

  const std::string& Text(Property property) const;
  double Number(Property property) const;
  void SetText(Property property, std::string text);
  void SetNumber(Property property, double value);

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

  static bool IsKnown(std::int32_t id);

  Panel panel_;
  Values values_{*this};
  AircraftObject aircraft_{values_};
  std::array<std::string, static_cast<std::size_t>(Property::kCount)> texts_;
  std::array<double, static_cast<std::size_t>(Property::kCount)> numbers_{};
};

}  // namespace corvela::sim

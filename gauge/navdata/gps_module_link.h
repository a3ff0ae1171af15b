// The FMC's one way into the GPS module: property access by name, and facility requests that a
// poll completes some frames later.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "navdata/gps_module.h"

namespace corvela {

class GpsModuleLink {
 public:
  // Pending request kinds.
  enum Pending : std::int32_t { kNone = 0, kAirport = 1, kVor = 2, kNdb = 3, kFacility = 4 };

  // Obtains the module's panel, aircraft and value objects from the host.
  GpsModuleLink();
  ~GpsModuleLink();
  GpsModuleLink(const GpsModuleLink&) = delete;
  GpsModuleLink& operator=(const GpsModuleLink&) = delete;

  double GetNumber(const char* property);
  // The text belongs to the GPS module: copy it at once.
  const char* GetString(const char* property);
  void SetNumber(const char* property, double value);
  void SetString(const char* property, const char* text);

 private:
  std::int32_t PropertyId(const char* property);

  GpsAircraft* aircraft_ = nullptr;
  GpsPanel* panel_ = nullptr;
  GpsValues* values_ = nullptr;
  std::int32_t pending_ = kNone;
  const void* result_ = nullptr;
  AirportRecord airport_;
  NavaidRecord navaid_;
};

}  // namespace corvela

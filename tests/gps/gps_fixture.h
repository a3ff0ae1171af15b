// A small world for the GPS module emulation, and a client that reaches the module the way the
// gauge does: the property's id by name from the panel object, then the value object.
//
// The world: airport KAAA with runways 16L-34R (ILS on 16L), 16R-34L and 09 (one end), two
// frequencies; airport ABC; VORs ABC (regions K2 and K1) and SEA; NDB ABC; fixes ABC and
// ABCDE. ABC is thus an airport, two VORs, an NDB and a fix.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gps/gps_module_emulation.h"
#include "navdb/navdb.h"

namespace corvela::sim::testing {

std::shared_ptr<const navdb::NavDatabase> GpsWorld();

class GpsClient {
 public:
  explicit GpsClient(GpsModuleEmulation& gps) : gps_(gps) {}

  std::int32_t Id(std::string_view name);
  std::optional<std::string> Text(std::string_view name);  // nullopt for a null text
  double Number(std::string_view name);
  void SetText(std::string_view name, std::string_view text);
  void SetNumber(std::string_view name, double value);

 private:
  GpsModuleEmulation& gps_;
};

}  // namespace corvela::sim::testing

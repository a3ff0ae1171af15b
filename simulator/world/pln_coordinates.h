// The coordinates of a flight-plan file: `N47° 26' 59.99",W122° 18' 36.00",+000000.00`
// (hemisphere letter, whole degrees, the degree sign, minutes, seconds; then the altitude in
// feet, which may be left off).
//
//   std::optional<WorldPosition> p = ParseWorldPosition("N47° 26' 59.99\",W122° 18' 36.00\"");
//   p->position.latitudeDeg == 47.449997...
#pragma once

#include <optional>
#include <string_view>

#include "navdb/records.h"

namespace corvela::sim {

struct WorldPosition {
  navdb::Position position;
  double altitudeFeet = 0;
};

// nullopt when the text is not such a position or a part is out of range (latitude above 90,
// longitude above 180, minutes or seconds of 60 or more).
std::optional<WorldPosition> ParseWorldPosition(std::string_view text);

}  // namespace corvela::sim

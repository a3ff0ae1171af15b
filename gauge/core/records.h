// The records the FMC keeps: facilities read from the GPS module, ident search matches and the
// mirrored flight plan. Plain data; the subsystems that fill them say what each field means.
#pragma once

#include <cstdint>

#include "base/fixed_text.h"

namespace corvela {

// Degrees, north and east positive.
struct Position {
  double latitude = 0;
  double longitude = 0;
};

struct RunwayEnd {
  FixedText<16> designation;  // one half of the GPS runway designation, such as 27L
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;
  double heading = 0;  // magnetic, degrees
  double lengthMetres = 0;
  double widthMetres = 0;
  FixedText<8> approachLabel;    // "ILS" and the like, empty when none
  double approachFrequency = 0;  // MHz, 0 when none
};

struct AirportFrequency {
  FixedText<24> name;    // upper case
  double frequency = 0;  // MHz
};

inline constexpr int kMaxRunwayEnds = 50;
inline constexpr int kMaxAirportFrequencies = 50;

struct AirportRecord {
  FixedText<16> ident;
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;
  std::uint32_t runwayEndCount = 0;
  RunwayEnd runwayEnds[kMaxRunwayEnds];
  std::uint32_t frequencyCount = 0;
  AirportFrequency frequencies[kMaxAirportFrequencies];
  std::uint8_t loaded = 0;  // 1 once a poll has filled it
};

struct NavaidRecord {
  FixedText<16> icao;
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;
  double frequency = 0;  // MHz for a VOR, kHz for an NDB, 0 otherwise
  std::uint8_t loaded = 0;
};

struct IdentMatch {
  FixedText<16> key;   // ICAO key: kind letter first, ident from index 7
  float distance = 0;  // nautical miles from the aircraft
  double latitude = 0;
  double longitude = 0;
  double elevation = 0;
  double frequency = 0;
};

inline constexpr int kMaxIdentMatches = 100;

// Waypoint types of the GPS module's flight plan.
enum WaypointType : std::int32_t {
  kWaypointAirport = 1,
  kWaypointIntersection = 2,
  kWaypointVor = 3,
  kWaypointNdb = 4,
  kWaypointUser = 5,
};

struct RouteWaypoint {
  FixedText<50> ident;
  FixedText<20> icao;
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;  // feet
  std::int32_t type = 0;
  FixedText<20> airway;   // airway of the leg that ends here
  float legCourse = 0;    // magnetic, of the leg that leaves this waypoint
  float legDistance = 0;  // nautical miles, of the leg that leaves this waypoint
};

}  // namespace corvela

// Facility records of the navigation database. Units are in the names; positions are degrees,
// north and east positive; headings are true unless named otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvela::navdb {

struct Position {
  double latitudeDeg = 0.0;
  double longitudeDeg = 0.0;
};

// The kind letter that starts an ICAO key.
enum class FacilityKind : char { Airport = 'A', Vor = 'V', Ndb = 'N', Waypoint = 'W' };

// A localizer (ILS, LOC, LDA or SDF) serving one runway end.
struct Localizer {
  std::string ident;  // "ISNQ"
  std::string label;  // three letters: "ILS", "LOC", "LDA" or "SDF"
  std::uint32_t frequencyHz = 0;
  std::optional<double> courseMagneticDeg;  // as published; absent in some sources
  Position antennaPosition;  // beyond the far end (the sources give no antenna position)
};

struct RunwayEnd {
  std::string designation;  // "16L"
  Position threshold;       // derived from the runway centre when the source has none
  bool thresholdKnown = false;
  double elevationMetres = 0.0;
  double trueHeadingDeg = 0.0;
  // Null when the end has none, as most have: held apart, it takes no room in the others.
  std::unique_ptr<Localizer> localizer;
};

// One runway as the GPS module lists it: "16L-34R", or "36" when only one end is usable.
struct Runway {
  std::string designation;
  Position centre;  // between the two thresholds; a one-end runway: its threshold or the airport
  double lengthMetres = 0.0;
  double widthMetres = 0.0;     // 0 when the source gives none
  std::vector<RunwayEnd> ends;  // one or two, first end first
};

struct CommFrequency {
  std::string type;  // short code as the source writes it: "TWR", "GND", "ATIS", "CTAF", ...
  std::string name;  // "Seattle Tower"
  std::uint32_t frequencyHz = 0;
};

struct Airport {
  std::string ident;
  std::string name;
  Position position;
  double elevationMetres = 0.0;
  std::string country;  // ISO 3166 code
  std::vector<Runway> runways;
  std::vector<CommFrequency> frequencies;
};

// A VOR (kind Vor: VOR, VORDME, VORTAC, DME) or an NDB (kind Ndb: NDB, NDBDME).
struct Navaid {
  FacilityKind kind = FacilityKind::Vor;
  std::string ident;
  std::string region;  // two characters, or empty when unknown
  std::string type;
  std::string name;
  Position position;
  double elevationMetres = 0.0;  // 0 when the source gives none
  std::uint32_t frequencyHz = 0;
};

struct Fix {
  std::string ident;
  std::string region;
  Position position;
};

}  // namespace corvela::navdb

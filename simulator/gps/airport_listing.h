// An airport as the GPS module lists it: each runway once ("16L-34R") with one position (the
// runway's centre), the true direction and elevation of its first end, length and width in
// metres; then the frequencies: communication frequencies (type 1, named as the source writes
// them) followed by one landing aid per runway end that has a localizer (type 2, named
// "ILS 16L": its label, a blank, the end's designation), all in hertz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "navdb/navdb.h"

namespace corvela::sim {

struct ListedRunway {
  std::string designation;
  navdb::Position position;
  double elevationMetres = 0.0;
  double trueDirectionDeg = 0.0;
  double lengthMetres = 0.0;
  double widthMetres = 0.0;
};

enum class FrequencyType : int { kCommunication = 1, kLandingAid = 2 };

struct ListedFrequency {
  FrequencyType type = FrequencyType::kCommunication;
  std::string name;
  std::uint32_t frequencyHz = 0;
};

struct AirportListing {
  std::vector<ListedRunway> runways;
  std::vector<ListedFrequency> frequencies;
};

AirportListing ListAirport(const navdb::Airport& airport);

}  // namespace corvela::sim

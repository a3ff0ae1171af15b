// What the GPS module emulation knows between property accesses: the database, the facility
// asked for in each family with its latency, the selected runway and frequency, the ICAO
// search, and the flight plan properties kept as written.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gps/airport_listing.h"
#include "gps/facility_request.h"
#include "gps/icao_search.h"
#include "gps/properties.h"
#include "navdb/navdb.h"
#include "world/nav_data.h"

namespace corvela::sim {

inline constexpr int kDefaultGpsLatencyFrames = 2;

struct GpsState {
  NavData navData;
  int latencyFrames = kDefaultGpsLatencyFrames;

  FacilityRequest airport{navdb::KindSet().with(navdb::FacilityKind::Airport)};
  AirportListing airportListing;  // of the selected airport, answered or not
  double currentRunway = 0;
  double currentFrequency = 0;

  FacilityRequest vor{navdb::KindSet().with(navdb::FacilityKind::Vor)};
  FacilityRequest ndb{navdb::KindSet().with(navdb::FacilityKind::Ndb)};
  // Any kind: a search over "VNW" may hand any of its keys to the facility family.
  FacilityRequest facility{navdb::KindSet::all()};

  IcaoSearch search;

  static constexpr std::size_t kPropertyCount = static_cast<std::size_t>(Property::kCount);
  std::array<std::string, kPropertyCount> storedTexts;
  std::array<double, kPropertyCount> storedNumbers{};

  // Null when there are no navigation data: nothing is found.
  const navdb::NavDatabase* database() const { return navData.Get(); }

  void AdvanceFrame() {
    airport.AdvanceFrame();
    vor.AdvanceFrame();
    ndb.AdvanceFrame();
    facility.AdvanceFrame();
  }
};

}  // namespace corvela::sim

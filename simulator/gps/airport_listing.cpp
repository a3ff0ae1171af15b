#include "gps/airport_listing.h"

namespace corvela::sim {

namespace {

ListedRunway ListRunway(const navdb::Runway& runway, const navdb::Airport& airport) {
  ListedRunway listed;
  listed.designation = runway.designation;
  listed.position = runway.centre;
  listed.lengthMetres = runway.lengthMetres;
  listed.widthMetres = runway.widthMetres;
  listed.elevationMetres = airport.elevationMetres;
  if (!runway.ends.empty()) {
    listed.elevationMetres = runway.ends.front().elevationMetres;
    listed.trueDirectionDeg = runway.ends.front().trueHeadingDeg;
  }
  return listed;
}

void AddCommunicationFrequencies(const navdb::Airport& airport,
                                 std::vector<ListedFrequency>& frequencies) {
  for (const navdb::CommFrequency& frequency : airport.frequencies) {
    frequencies.push_back({FrequencyType::kCommunication, frequency.name, frequency.frequencyHz});
  }
}

void AddLandingAids(const navdb::Airport& airport, std::vector<ListedFrequency>& frequencies) {
  for (const navdb::Runway& runway : airport.runways) {
    for (const navdb::RunwayEnd& end : runway.ends) {
      if (!end.localizer) continue;
      frequencies.push_back({FrequencyType::kLandingAid,
                             end.localizer->label + " " + end.designation,
                             end.localizer->frequencyHz});
    }
  }
}

}  // namespace

AirportListing ListAirport(const navdb::Airport& airport) {
  AirportListing listing;
  for (const navdb::Runway& runway : airport.runways) {
    listing.runways.push_back(ListRunway(runway, airport));
  }
  AddCommunicationFrequencies(airport, listing.frequencies);
  AddLandingAids(airport, listing.frequencies);
  return listing;
}

}  // namespace corvela::sim

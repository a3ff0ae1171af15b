// The WaypointAirport family: writing the key selects an airport; the rest describe it once it
// has answered (empty texts and zeros before), its runways and frequencies by current index.
#include <array>

#include "gps/property_handlers.h"

namespace corvela::sim {

namespace {

const navdb::Airport* AnsweredAirport(const GpsState& state) {
  const navdb::IndexedFacility* answered = state.airport.Answered();
  return answered != nullptr ? &state.database()->airports()[answered->index] : nullptr;
}

template <typename Item>
const Item* ItemAt(const std::vector<Item>& items, double index) {
  const bool inside = index >= 0 && index < static_cast<double>(items.size());
  return inside ? &items[static_cast<std::size_t>(index)] : nullptr;
}

const ListedRunway* CurrentRunway(const GpsState& state) {
  if (AnsweredAirport(state) == nullptr) return nullptr;
  return ItemAt(state.airportListing.runways, state.currentRunway);
}

const ListedFrequency* CurrentFrequency(const GpsState& state) {
  if (AnsweredAirport(state) == nullptr) return nullptr;
  return ItemAt(state.airportListing.frequencies, state.currentFrequency);
}

void SelectAirport(GpsState& state, Property, std::string_view icaoKey) {
  state.airport.Select(state.database(), icaoKey, state.latencyFrames);
  state.airportListing = {};
  state.currentRunway = 0;
  state.currentFrequency = 0;
  if (const navdb::IndexedFacility* selected = state.airport.Selected()) {
    state.airportListing = ListAirport(state.database()->airports()[selected->index]);
  }
}

std::optional<std::string> Ident(const GpsState& state, Property) {
  const navdb::Airport* airport = AnsweredAirport(state);
  return airport != nullptr ? airport->ident : std::string();
}

template <double navdb::Position::*Coordinate>
double AirportCoordinate(const GpsState& state, Property) {
  const navdb::Airport* airport = AnsweredAirport(state);
  return airport != nullptr ? airport->position.*Coordinate : 0.0;
}

double Elevation(const GpsState& state, Property) {
  const navdb::Airport* airport = AnsweredAirport(state);
  return airport != nullptr ? airport->elevationMetres : 0.0;
}

double RunwaysNumber(const GpsState& state, Property) {
  return AnsweredAirport(state) != nullptr ? state.airportListing.runways.size() : 0.0;
}

double FrequenciesNumber(const GpsState& state, Property) {
  return AnsweredAirport(state) != nullptr ? state.airportListing.frequencies.size() : 0.0;
}

void SelectRunway(GpsState& state, Property, double index) {
  state.currentRunway = index;
}
double SelectedRunway(const GpsState& state, Property) {
  return state.currentRunway;
}
void SelectFrequency(GpsState& state, Property, double index) {
  state.currentFrequency = index;
}
double SelectedFrequency(const GpsState& state, Property) {
  return state.currentFrequency;
}

std::optional<std::string> RunwayDesignation(const GpsState& state, Property) {
  const ListedRunway* runway = CurrentRunway(state);
  return runway != nullptr ? runway->designation : std::string();
}

template <double ListedRunway::*Field>
double RunwayNumber(const GpsState& state, Property) {
  const ListedRunway* runway = CurrentRunway(state);
  return runway != nullptr ? runway->*Field : 0.0;
}

template <double navdb::Position::*Coordinate>
double RunwayCoordinate(const GpsState& state, Property) {
  const ListedRunway* runway = CurrentRunway(state);
  return runway != nullptr ? runway->position.*Coordinate : 0.0;
}

std::optional<std::string> FrequencyName(const GpsState& state, Property) {
  const ListedFrequency* frequency = CurrentFrequency(state);
  return frequency != nullptr ? frequency->name : std::string();
}

double FrequencyTypeNumber(const GpsState& state, Property) {
  const ListedFrequency* frequency = CurrentFrequency(state);
  return frequency != nullptr ? static_cast<double>(frequency->type) : 0.0;
}

double FrequencyValueHz(const GpsState& state, Property) {
  const ListedFrequency* frequency = CurrentFrequency(state);
  return frequency != nullptr ? frequency->frequencyHz : 0.0;
}

using P = navdb::Position;
using R = ListedRunway;

const std::array kRows = {
    PropertyRow{Property::kWaypointAirportICAO, {.writeText = SelectAirport}},
    PropertyRow{Property::kWaypointAirportIdent, {.readText = Ident}},
    PropertyRow{Property::kWaypointAirportLatitude,
                {.readNumber = AirportCoordinate<&P::latitudeDeg>}},
    PropertyRow{Property::kWaypointAirportLongitude,
                {.readNumber = AirportCoordinate<&P::longitudeDeg>}},
    PropertyRow{Property::kWaypointAirportElevation, {.readNumber = Elevation}},
    PropertyRow{Property::kWaypointAirportRunwaysNumber, {.readNumber = RunwaysNumber}},
    PropertyRow{Property::kWaypointAirportCurrentRunway,
                {.readNumber = SelectedRunway, .writeNumber = SelectRunway}},
    PropertyRow{Property::kWaypointAirportRunwayDesignation, {.readText = RunwayDesignation}},
    PropertyRow{Property::kWaypointAirportRunwayLatitude,
                {.readNumber = RunwayCoordinate<&P::latitudeDeg>}},
    PropertyRow{Property::kWaypointAirportRunwayLongitude,
                {.readNumber = RunwayCoordinate<&P::longitudeDeg>}},
    PropertyRow{Property::kWaypointAirportRunwayElevation,
                {.readNumber = RunwayNumber<&R::elevationMetres>}},
    PropertyRow{Property::kWaypointAirportRunwayDirection,
                {.readNumber = RunwayNumber<&R::trueDirectionDeg>}},
    PropertyRow{Property::kWaypointAirportRunwayLength,
                {.readNumber = RunwayNumber<&R::lengthMetres>}},
    PropertyRow{Property::kWaypointAirportRunwayWidth,
                {.readNumber = RunwayNumber<&R::widthMetres>}},
    PropertyRow{Property::kWaypointAirportFrequenciesNumber, {.readNumber = FrequenciesNumber}},
    PropertyRow{Property::kWaypointAirportCurrentFrequency,
                {.readNumber = SelectedFrequency, .writeNumber = SelectFrequency}},
    PropertyRow{Property::kWaypointAirportFrequencyType, {.readNumber = FrequencyTypeNumber}},
    PropertyRow{Property::kWaypointAirportFrequencyName, {.readText = FrequencyName}},
    PropertyRow{Property::kWaypointAirportFrequencyValue, {.readNumber = FrequencyValueHz}},
};

}  // namespace

std::span<const PropertyRow> AirportPropertyRows() {
  return kRows;
}

}  // namespace corvela::sim

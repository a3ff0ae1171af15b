// The WaypointVor, WaypointNdb and Facility families: writing the key selects the facility; its
// ident, position and (VOR, NDB) elevation and frequency in hertz read once it has answered,
// empty texts and zeros before.
#include <array>

#include "gps/property_handlers.h"

namespace corvela::sim {

namespace {

using Request = FacilityRequest GpsState::*;

template <Request Family>
void Select(GpsState& state, Property, std::string_view icaoKey) {
  (state.*Family).Select(state.database(), icaoKey, state.latencyFrames);
}

template <Request Family>
std::optional<std::string> Ident(const GpsState& state, Property) {
  const navdb::IndexedFacility* answered = (state.*Family).Answered();
  return answered != nullptr ? std::string(answered->ident()) : std::string();
}

template <Request Family, double navdb::Position::*Axis>
double Coordinate(const GpsState& state, Property) {
  const navdb::IndexedFacility* answered = (state.*Family).Answered();
  return answered != nullptr ? state.database()->PositionOf(*answered).*Axis : 0.0;
}

template <Request Family>
const navdb::Navaid* AnsweredNavaid(const GpsState& state) {
  const navdb::IndexedFacility* answered = (state.*Family).Answered();
  if (answered == nullptr) return nullptr;
  const auto& navaids = answered->kind == navdb::FacilityKind::Vor ? state.database()->vors()
                                                                   : state.database()->ndbs();
  return &navaids[answered->index];
}

template <Request Family>
double Elevation(const GpsState& state, Property) {
  const navdb::Navaid* navaid = AnsweredNavaid<Family>(state);
  return navaid != nullptr ? navaid->elevationMetres : 0.0;
}

template <Request Family>
double FrequencyHz(const GpsState& state, Property) {
  const navdb::Navaid* navaid = AnsweredNavaid<Family>(state);
  return navaid != nullptr ? navaid->frequencyHz : 0.0;
}

using P = navdb::Position;
constexpr Request kVor = &GpsState::vor;
constexpr Request kNdb = &GpsState::ndb;
constexpr Request kFacility = &GpsState::facility;

const std::array kRows = {
    PropertyRow{Property::kWaypointVorICAO, {.writeText = Select<kVor>}},
    PropertyRow{Property::kWaypointVorIdent, {.readText = Ident<kVor>}},
    PropertyRow{Property::kWaypointVorLatitude, {.readNumber = Coordinate<kVor, &P::latitudeDeg>}},
    PropertyRow{Property::kWaypointVorLongitude,
                {.readNumber = Coordinate<kVor, &P::longitudeDeg>}},
    PropertyRow{Property::kWaypointVorElevation, {.readNumber = Elevation<kVor>}},
    PropertyRow{Property::kWaypointVorFrequency, {.readNumber = FrequencyHz<kVor>}},

    PropertyRow{Property::kWaypointNdbICAO, {.writeText = Select<kNdb>}},
    PropertyRow{Property::kWaypointNdbIdent, {.readText = Ident<kNdb>}},
    PropertyRow{Property::kWaypointNdbLatitude, {.readNumber = Coordinate<kNdb, &P::latitudeDeg>}},
    PropertyRow{Property::kWaypointNdbLongitude,
                {.readNumber = Coordinate<kNdb, &P::longitudeDeg>}},
    PropertyRow{Property::kWaypointNdbElevation, {.readNumber = Elevation<kNdb>}},
    PropertyRow{Property::kWaypointNdbFrequency, {.readNumber = FrequencyHz<kNdb>}},

    PropertyRow{Property::kFacilityICAO, {.writeText = Select<kFacility>}},
    PropertyRow{Property::kFacilityIdent, {.readText = Ident<kFacility>}},
    PropertyRow{Property::kFacilityLatitude,
                {.readNumber = Coordinate<kFacility, &P::latitudeDeg>}},
    PropertyRow{Property::kFacilityLongitude,
                {.readNumber = Coordinate<kFacility, &P::longitudeDeg>}},
};

}  // namespace

std::span<const PropertyRow> NavaidPropertyRows() {
  return kRows;
}

}  // namespace corvela::sim

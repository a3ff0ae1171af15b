// How each GPS property is read and written: one row of handlers per property, gathered by
// family (airport, navaids, ICAO search, flight plan) into one table indexed by property id.
// A missing handler reads as null or 0 and ignores writes, as an unknown property does.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gps/gps_state.h"
#include "gps/properties.h"

namespace corvela::sim {

struct PropertyHandlers {
  std::optional<std::string> (*readText)(const GpsState&, Property) = nullptr;
  double (*readNumber)(const GpsState&, Property) = nullptr;
  void (*writeText)(GpsState&, Property, std::string_view) = nullptr;
  void (*writeNumber)(GpsState&, Property, double) = nullptr;
};

struct PropertyRow {
  Property property;
  PropertyHandlers handlers;
};

std::span<const PropertyRow> AirportPropertyRows();
std::span<const PropertyRow> NavaidPropertyRows();
std::span<const PropertyRow> IcaoSearchPropertyRows();
std::span<const PropertyRow> FlightPlanPropertyRows();

// The handlers of a property; all null for kUnknown and out-of-range ids.
const PropertyHandlers& HandlersOf(Property property);

}  // namespace corvela::sim

#include <array>

#include "gps/property_handlers.h"

namespace corvela::sim {

namespace {

using HandlerTable = std::array<PropertyHandlers, GpsState::kPropertyCount>;

HandlerTable BuildTable() {
  HandlerTable table{};
  for (const auto rows : {AirportPropertyRows(), NavaidPropertyRows(), IcaoSearchPropertyRows(),
                          FlightPlanPropertyRows()}) {
    for (const PropertyRow& row : rows)
      table[static_cast<std::size_t>(row.property)] = row.handlers;
  }
  table[static_cast<std::size_t>(Property::kUnknown)] = {};
  return table;
}

}  // namespace

const PropertyHandlers& HandlersOf(Property property) {
  static const HandlerTable table = BuildTable();
  static const PropertyHandlers none{};
  const auto index = static_cast<std::size_t>(property);
  return index < table.size() ? table[index] : none;
}

}  // namespace corvela::sim

// The FlightPlan family, for now a plain store: a property reads what was last written to it,
// texts empty and numbers 0 until then. The flight plan itself comes later.
#include <string>
#include <vector>

#include "gps/property_handlers.h"

namespace corvela::sim {

namespace {

constexpr std::string_view kFamilyPrefix = "FlightPlan";

std::optional<std::string> StoredText(const GpsState& state, Property property) {
  return state.storedTexts[static_cast<std::size_t>(property)];
}

double StoredNumber(const GpsState& state, Property property) {
  return state.storedNumbers[static_cast<std::size_t>(property)];
}

void StoreText(GpsState& state, Property property, std::string_view text) {
  state.storedTexts[static_cast<std::size_t>(property)] = std::string(text);
}

void StoreNumber(GpsState& state, Property property, double value) {
  state.storedNumbers[static_cast<std::size_t>(property)] = value;
}

std::vector<PropertyRow> BuildRows() {
  std::vector<PropertyRow> rows;
  for (std::size_t id = 1; id < GpsState::kPropertyCount; ++id) {
    const auto property = static_cast<Property>(id);
    if (!PropertyName(property).starts_with(kFamilyPrefix)) continue;
    rows.push_back({property, {StoredText, StoredNumber, StoreText, StoreNumber}});
  }
  return rows;
}

}  // namespace

std::span<const PropertyRow> FlightPlanPropertyRows() {
  static const std::vector<PropertyRow> rows = BuildRows();
  return rows;
}

}  // namespace corvela::sim

#include "gps/gps_module_emulation.h"

#include "gps/property_handlers.h"

namespace corvela::sim {

GpsModuleEmulation::GpsModuleEmulation(std::shared_ptr<const navdb::NavDatabase> database,
                                       int latencyFrames) {
  state_.navData = NavData(std::move(database));
  state_.latencyFrames = latencyFrames;
}

Property GpsModuleEmulation::PropertyOfId(std::int32_t id) {
  const bool known = id > 0 && id < static_cast<std::int32_t>(Property::kCount);
  return known ? static_cast<Property>(id) : Property::kUnknown;
}

const char* GpsModuleEmulation::ReadText(Property property) {
  const auto read = HandlersOf(property).readText;
  if (read == nullptr) return nullptr;
  std::optional<std::string> text = read(state_, property);
  if (!text) return nullptr;
  std::string& kept = textsRead_[static_cast<std::size_t>(property)];
  kept = std::move(*text);
  return kept.c_str();
}

double GpsModuleEmulation::ReadNumber(Property property) const {
  const auto read = HandlersOf(property).readNumber;
  return read != nullptr ? read(state_, property) : 0.0;
}

void GpsModuleEmulation::WriteText(Property property, std::string_view text) {
  if (const auto write = HandlersOf(property).writeText) write(state_, property, text);
}

void GpsModuleEmulation::WriteNumber(Property property, double value) {
  if (const auto write = HandlersOf(property).writeNumber) write(state_, property, value);
}

std::int32_t GpsModuleEmulation::Panel::GetPropertyId(const char* name, std::int32_t* id) {
  if (id == nullptr) return 0;
  *id = static_cast<std::int32_t>(PropertyByName(name != nullptr ? name : ""));
  return *id != 0;
}

std::int32_t GpsModuleEmulation::Values::GetText(std::int32_t id, const char** text) {
  if (text == nullptr) return 0;
  *text = module_.ReadText(PropertyOfId(id));
  return *text != nullptr;
}

std::int32_t GpsModuleEmulation::Values::GetNumber(std::int32_t id, double* value) {
  if (value == nullptr) return 0;
  const Property property = PropertyOfId(id);
  *value = module_.ReadNumber(property);
  return HandlersOf(property).readNumber != nullptr;
}

std::int32_t GpsModuleEmulation::Values::SetText(std::int32_t id, const char* text) {
  const Property property = PropertyOfId(id);
  module_.WriteText(property, text != nullptr ? text : "");
  return HandlersOf(property).writeText != nullptr;
}

std::int32_t GpsModuleEmulation::Values::SetNumber(std::int32_t id, double value) {
  const Property property = PropertyOfId(id);
  module_.WriteNumber(property, value);
  return HandlersOf(property).writeNumber != nullptr;
}

}  // namespace corvela::sim

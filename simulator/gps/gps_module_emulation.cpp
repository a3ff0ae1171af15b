#include "gps/gps_module_emulation.h"

namespace corvela::sim {

GpsModuleEmulation::GpsModuleEmulation() = default;

bool GpsModuleEmulation::IsKnown(std::int32_t id) {
  return id > 0 && id < static_cast<std::int32_t>(Property::kCount);
}

const std::string& GpsModuleEmulation::Text(Property property) const {
  return texts_[static_cast<std::size_t>(property)];
}

double GpsModuleEmulation::Number(Property property) const {
  return numbers_[static_cast<std::size_t>(property)];
}

void GpsModuleEmulation::SetText(Property property, std::string text) {
  if (property != Property::kUnknown) texts_[static_cast<std::size_t>(property)] = std::move(text);
}

void GpsModuleEmulation::SetNumber(Property property, double value) {
  if (property != Property::kUnknown) numbers_[static_cast<std::size_t>(property)] = value;
}

std::int32_t GpsModuleEmulation::Panel::GetPropertyId(const char* name, std::int32_t* id) {
  if (id == nullptr) return 0;
  *id = static_cast<std::int32_t>(PropertyByName(name != nullptr ? name : ""));
  return *id != 0;
}

std::int32_t GpsModuleEmulation::Values::GetText(std::int32_t id, const char** text) {
  if (text == nullptr) return 0;
  *text = IsKnown(id) ? module_.Text(static_cast<Property>(id)).c_str() : nullptr;
  return *text != nullptr;
}

std::int32_t GpsModuleEmulation::Values::GetNumber(std::int32_t id, double* value) {
  if (value == nullptr) return 0;
  *value = IsKnown(id) ? module_.Number(static_cast<Property>(id)) : 0;
  return IsKnown(id);
}

std::int32_t GpsModuleEmulation::Values::SetText(std::int32_t id, const char* text) {
  if (!IsKnown(id)) return 0;
  module_.SetText(static_cast<Property>(id), text != nullptr ? text : "");
  return 1;
}

std::int32_t GpsModuleEmulation::Values::SetNumber(std::int32_t id, double value) {
  if (!IsKnown(id)) return 0;
  module_.SetNumber(static_cast<Property>(id), value);
  return 1;
}

}  // namespace corvela::sim

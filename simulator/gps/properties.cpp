#include "gps/properties.h"

#include <array>

namespace corvela::sim {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Property::kCount)> kNames = {
    "",
#define CORVELA_GPS_PROPERTY(name) #name,
#include "gps/property_list.inc"
#undef CORVELA_GPS_PROPERTY
};

}  // namespace

Property PropertyByName(std::string_view name) {
  if (name.empty()) return Property::kUnknown;
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Property>(i);
  }
  return Property::kUnknown;
}

std::string_view PropertyName(Property property) {
  auto index = static_cast<std::size_t>(property);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace corvela::sim

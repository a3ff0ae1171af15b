// The GPS module's properties: each name has a fixed id from 1 on; 0 is the id of an unknown
// name.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvela::sim {

enum class Property : std::int32_t {
  kUnknown = 0,
#define CORVELA_GPS_PROPERTY(name) k##name,
#include "gps/property_list.inc"
#undef CORVELA_GPS_PROPERTY
  kCount
};

Property PropertyByName(std::string_view name);
// The same for a terminated text, read once.
Property PropertyByName(const char* name);
std::string_view PropertyName(Property property);

}  // namespace corvela::sim

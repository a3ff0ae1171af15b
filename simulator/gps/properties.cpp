#include "gps/properties.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvela::sim {

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Property::kCount);

constexpr std::array<std::string_view, kCount> kNames = {
    "",
#define CORVELA_GPS_PROPERTY(name) #name,
#include "gps/property_list.inc"
#undef CORVELA_GPS_PROPERTY
};

using NameAndProperty = std::pair<std::string_view, Property>;

// The gauge looks every id up by name on every access: a binary search keeps that cheap.
constexpr std::array<NameAndProperty, kCount - 1> SortedByName() {
  std::array<NameAndProperty, kCount - 1> sorted{};
  for (std::size_t i = 1; i < kCount; ++i) sorted[i - 1] = {kNames[i], static_cast<Property>(i)};
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

constexpr auto kByName = SortedByName();

}  // namespace

Property PropertyByName(std::string_view name) {
  const auto found = std::lower_bound(
      kByName.begin(), kByName.end(), name,
      [](const NameAndProperty& entry, std::string_view wanted) { return entry.first < wanted; });
  return found != kByName.end() && found->first == name ? found->second : Property::kUnknown;
}

std::string_view PropertyName(Property property) {
  auto index = static_cast<std::size_t>(property);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace corvela::sim

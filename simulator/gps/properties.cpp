#include "gps/properties.h"

#include <array>
#include <cstdint>

namespace corvela::sim {

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Property::kCount);

constexpr std::array<std::string_view, kCount> kNames = {
    "",
#define CORVELA_GPS_PROPERTY(name) #name,
#include "gps/property_list.inc"
#undef CORVELA_GPS_PROPERTY
};

// The gauge looks every id up by name on every access, a few thousand times for one refresh of
// a long route: a hash table with the hash taken in the same pass that finds the name's end.
constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;
constexpr std::size_t kSlots = 256;  // a power of two, several times the names
static_assert(kSlots >= 3 * kCount);

constexpr std::uint32_t Mixed(std::uint32_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
}

constexpr std::uint32_t HashOf(std::string_view name) {
  std::uint32_t hash = kFnvOffset;
  for (char c : name) hash = Mixed(hash, c);
  return hash;
}

struct Slot {
  std::string_view name;
  Property property = Property::kUnknown;
};

constexpr std::array<Slot, kSlots> BuildSlots() {
  std::array<Slot, kSlots> slots{};
  for (std::size_t i = 1; i < kCount; ++i) {
    std::size_t at = HashOf(kNames[i]) & (kSlots - 1);
    while (slots[at].property != Property::kUnknown) at = (at + 1) & (kSlots - 1);
    slots[at] = {kNames[i], static_cast<Property>(i)};
  }
  return slots;
}

constexpr auto kSlotsByHash = BuildSlots();

Property Find(std::string_view name, std::uint32_t hash) {
  for (std::size_t at = hash & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
    const Slot& slot = kSlotsByHash[at];
    if (slot.property == Property::kUnknown) return Property::kUnknown;
    if (slot.name == name) return slot.property;
  }
}

}  // namespace

Property PropertyByName(std::string_view name) {
  return Find(name, HashOf(name));
}

Property PropertyByName(const char* name) {
  std::uint32_t hash = kFnvOffset;
  const char* end = name;
  for (; *end != '\0'; ++end) hash = Mixed(hash, *end);
  return Find(std::string_view(name, static_cast<std::size_t>(end - name)), hash);
}

std::string_view PropertyName(Property property) {
  auto index = static_cast<std::size_t>(property);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace corvela::sim

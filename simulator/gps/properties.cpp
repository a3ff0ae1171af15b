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
// a long route: a hash table whose hash mixes the length with the first and last eight
// characters, where the names differ.
constexpr std::size_t kSlots = 256;  // a power of two, several times the names
static_assert(kSlots >= 3 * kCount);

// Eight characters from `from` as a number, zero past the end.
constexpr std::uint64_t Word(std::string_view text, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 8 && from + i < text.size(); ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(text[from + i])} << (8 * i);
  }
  return word;
}

constexpr std::uint32_t HashOf(std::string_view name) {
  const std::size_t length = name.size();
  const std::uint64_t mixed = Word(name, 0) * 0x9E3779B97F4A7C15u ^
                              Word(name, length >= 8 ? length - 8 : 0) * 0xC2B2AE3D27D4EB4Fu ^
                              length;
  return static_cast<std::uint32_t>(mixed >> 32) ^ static_cast<std::uint32_t>(mixed);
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
  return PropertyByName(std::string_view(name));
}

std::string_view PropertyName(Property property) {
  auto index = static_cast<std::size_t>(property);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace corvela::sim

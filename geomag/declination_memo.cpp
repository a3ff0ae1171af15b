#include "geomag/declination_memo.h"

#include <bit>
#include <cstdint>

namespace corvela::geomag {

namespace {

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

std::size_t DeclinationMemo::SlotOf(const Arguments& arguments) {
  std::uint64_t hash = Bits(arguments.latitudeDeg);
  for (double value : {arguments.longitudeDeg, arguments.heightKm, arguments.decimalYear}) {
    hash = (hash ^ (hash >> 29)) * 0x9E3779B97F4A7C15ULL + Bits(value);
  }
  hash ^= hash >> 32;
  return static_cast<std::size_t>(hash % kSlots);
}

std::optional<double> DeclinationMemo::Find(const Arguments& arguments) const {
  const Slot& slot = slots_[SlotOf(arguments)];
  if (!slot.used || !(slot.arguments == arguments)) return std::nullopt;
  return slot.declinationDeg;
}

void DeclinationMemo::Keep(const Arguments& arguments, double declinationDeg) {
  slots_[SlotOf(arguments)] = Slot{arguments, declinationDeg, true};
}

}  // namespace corvela::geomag

// Facilities by ident, one sorted table per kind (ident, then ICAO key, in byte order), so
// that equality and "first ident after" are binary searches whatever kinds are combined; and
// one table of every kind in the same order, so that a search of all kinds (the GPS module's
// usual one) is a single binary search whose matches are already in key order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "navdb/facility_ref.h"

namespace corvela::navdb {

class IdentIndex {
 public:
  // Room for `count` facilities of a kind, before adding them.
  void Reserve(FacilityKind kind, std::size_t count);
  void Add(const IndexedFacility& facility);
  void Sort();

  // Every facility of `kinds` with exactly this ident, in ICAO key order.
  std::vector<IndexedFacility> WithIdent(std::string_view ident, KindSet kinds) const;
  // The facility of `kinds` whose ident sorts first after `ident` (lowest key on a tie).
  std::optional<IndexedFacility> FirstAfter(std::string_view ident, KindSet kinds) const;
  // The facility with this key; the key may lack its trailing blanks.
  std::optional<IndexedFacility> WithKey(std::string_view key) const;

 private:
  static constexpr std::size_t kKinds = 4;
  static std::size_t SlotOf(FacilityKind kind);
  std::span<const IndexedFacility> EqualRange(FacilityKind kind, std::string_view ident) const;
  std::array<std::vector<IndexedFacility>, kKinds> tables_;
  std::vector<IndexedFacility> everyKind_;
  // The idents of everyKind_ packed into numbers that sort as the texts do: a binary search
  // over them touches far less memory.
  std::vector<std::uint64_t> everyKindIdents_;
};

}  // namespace corvela::navdb

#include "navdb/ident_index.h"

#include <algorithm>

namespace corvela::navdb {

namespace {

constexpr std::array<FacilityKind, 4> kAllKinds = {FacilityKind::Airport, FacilityKind::Vor,
                                                   FacilityKind::Ndb, FacilityKind::Waypoint};

bool KeyBefore(const IndexedFacility& a, const IndexedFacility& b) {
  return a.icaoKey() < b.icaoKey();
}

// Up to eight characters, first highest, zero-padded: the numbers sort as the texts do.
constexpr std::size_t kPackedLength = 8;
std::uint64_t Packed(std::string_view ident) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < kPackedLength; ++i) {
    const auto c = i < ident.size() ? static_cast<unsigned char>(ident[i]) : 0u;
    packed = packed << 8 | c;
  }
  return packed;
}

// Ident, then ICAO key. The idents (at most five characters) are compared as packed numbers, the
// keys only on a tie: the database's load spends most of its time here otherwise.
bool IdentThenKeyBefore(const IndexedFacility& a, const IndexedFacility& b) {
  const std::uint64_t identA = Packed(a.ident());
  const std::uint64_t identB = Packed(b.ident());
  if (identA != identB) return identA < identB;
  return a.icaoKey() < b.icaoKey();
}

// Sorts by ident, then ICAO key. The database's files come in that order, so mostly this only
// checks it.
void SortByIdentThenKey(std::vector<IndexedFacility>& table) {
  if (std::is_sorted(table.begin(), table.end(), IdentThenKeyBefore)) return;
  std::vector<std::pair<std::uint64_t, const IndexedFacility*>> order;
  order.reserve(table.size());
  for (const IndexedFacility& facility : table) {
    order.emplace_back(Packed(facility.ident()), &facility);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second->icaoKey() < b.second->icaoKey();
  });
  std::vector<IndexedFacility> sorted;
  sorted.reserve(table.size());
  for (const auto& entry : order) sorted.push_back(*entry.second);
  table = std::move(sorted);
}

// Two tables in ident, then key order merged into one in the same order.
std::vector<IndexedFacility> Merged(const std::vector<IndexedFacility>& a,
                                    const std::vector<IndexedFacility>& b) {
  std::vector<IndexedFacility> merged(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), merged.begin(), IdentThenKeyBefore);
  return merged;
}

bool IsEveryKind(KindSet kinds) {
  return std::all_of(kAllKinds.begin(), kAllKinds.end(),
                     [&](FacilityKind kind) { return kinds.contains(kind); });
}

}  // namespace

std::size_t IdentIndex::SlotOf(FacilityKind kind) {
  switch (kind) {
    case FacilityKind::Airport:
      return 0;
    case FacilityKind::Vor:
      return 1;
    case FacilityKind::Ndb:
      return 2;
    case FacilityKind::Waypoint:
      return 3;
  }
  return 0;
}

void IdentIndex::Reserve(FacilityKind kind, std::size_t count) {
  tables_[SlotOf(kind)].reserve(count);
}

void IdentIndex::Add(const IndexedFacility& facility) {
  tables_[SlotOf(facility.kind)].push_back(facility);
}

void IdentIndex::Sort() {
  for (auto& table : tables_) SortByIdentThenKey(table);
  // Each kind's table is in order already: merging them is all the table of every kind needs.
  everyKind_ = Merged(Merged(tables_[0], tables_[1]), Merged(tables_[2], tables_[3]));
  everyKindIdents_.clear();
  everyKindIdents_.reserve(everyKind_.size());
  for (const IndexedFacility& facility : everyKind_) {
    everyKindIdents_.push_back(Packed(facility.ident()));
  }
}

std::span<const IndexedFacility> IdentIndex::EqualRange(FacilityKind kind,
                                                        std::string_view ident) const {
  const auto& table = tables_[SlotOf(kind)];
  const auto first = std::lower_bound(
      table.begin(), table.end(), ident,
      [](const IndexedFacility& f, std::string_view wanted) { return f.ident() < wanted; });
  const auto last = std::upper_bound(
      first, table.end(), ident,
      [](std::string_view wanted, const IndexedFacility& f) { return wanted < f.ident(); });
  return {first, last};
}

std::vector<IndexedFacility> IdentIndex::WithIdent(std::string_view ident, KindSet kinds) const {
  if (IsEveryKind(kinds) && ident.size() <= kPackedLength) {
    const std::uint64_t packed = Packed(ident);
    const auto first = std::lower_bound(everyKindIdents_.begin(), everyKindIdents_.end(), packed);
    auto last = first;
    while (last != everyKindIdents_.end() && *last == packed) ++last;
    return {everyKind_.begin() + (first - everyKindIdents_.begin()),
            everyKind_.begin() + (last - everyKindIdents_.begin())};
  }
  std::vector<IndexedFacility> found;
  for (const FacilityKind kind : kAllKinds) {
    if (!kinds.contains(kind)) continue;
    const auto range = EqualRange(kind, ident);
    found.insert(found.end(), range.begin(), range.end());
  }
  std::sort(found.begin(), found.end(), KeyBefore);
  return found;
}

std::optional<IndexedFacility> IdentIndex::FirstAfter(std::string_view ident, KindSet kinds) const {
  if (IsEveryKind(kinds) && ident.size() <= kPackedLength) {
    const auto next =
        std::upper_bound(everyKindIdents_.begin(), everyKindIdents_.end(), Packed(ident));
    if (next == everyKindIdents_.end()) return std::nullopt;
    return everyKind_[static_cast<std::size_t>(next - everyKindIdents_.begin())];
  }
  std::optional<IndexedFacility> best;
  for (const FacilityKind kind : kAllKinds) {
    if (!kinds.contains(kind)) continue;
    const auto& table = tables_[SlotOf(kind)];
    const auto next = std::upper_bound(
        table.begin(), table.end(), ident,
        [](std::string_view wanted, const IndexedFacility& f) { return wanted < f.ident(); });
    if (next == table.end()) continue;
    if (!best || next->ident() < best->ident() ||
        (next->ident() == best->ident() && next->icaoKey() < best->icaoKey())) {
      best = *next;
    }
  }
  return best;
}

std::optional<IndexedFacility> IdentIndex::WithKey(std::string_view key) const {
  const auto parts = SplitIcaoKey(key);
  if (!parts) return std::nullopt;
  const std::string padded = MakeIcaoKey(parts->kind, parts->region, parts->ident);
  std::string given(key);
  given.resize(kIcaoKeyLength, ' ');
  if (given != padded) return std::nullopt;
  for (const auto& facility : EqualRange(parts->kind, parts->ident)) {
    if (facility.icaoKey() == padded) return facility;
  }
  return std::nullopt;
}

}  // namespace corvela::navdb

#include "navdb/facility_ref.h"

#include <algorithm>

namespace corvela::navdb {

std::optional<KindSet> KindSet::FromLetters(std::string_view letters) {
  KindSet set;
  for (const char letter : letters) {
    const auto kind = FacilityKindFromLetter(letter);
    if (!kind) return std::nullopt;
    set = set.with(*kind);
  }
  return set;
}

IndexedFacility MakeIndexedFacility(FacilityKind kind, std::string_view region,
                                    std::string_view ident, std::uint32_t index) {
  // The key as MakeIcaoKey spells it, written in place: one for each facility of the world.
  IndexedFacility facility;
  facility.keyChars.fill(' ');
  facility.keyChars[0] = static_cast<char>(kind);
  region = region.substr(0, kIcaoRegionLength);
  ident = ident.substr(0, kMaxIdentLength);
  std::copy(region.begin(), region.end(), facility.keyChars.begin() + kIcaoRegionOffset);
  std::copy(ident.begin(), ident.end(), facility.keyChars.begin() + kIcaoIdentOffset);
  facility.identLength = static_cast<std::uint8_t>(ident.size());
  facility.kind = kind;
  facility.index = index;
  return facility;
}

}  // namespace corvela::navdb

// The GPS module's ICAO search: the kinds are set first ("A", "V", "N", "VNW"), then the
// entered ident; the matches are the facilities of those kinds with that ident, in ICAO key
// order, or else the one facility whose ident sorts first after it, or else none. A match is
// selected by index and read as its 12-character key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "navdb/navdb.h"

namespace corvela::sim {

class IcaoSearch {
 public:
  // Letters other than A, V, N and W make a search that finds nothing.
  void StartCursor(std::string_view kindLetters);
  // `database` may be null: then nothing is found.
  void EnterIdent(const navdb::NavDatabase* database, std::string_view ident);

  std::size_t MatchCount() const { return matches_.size(); }
  void SelectMatch(double index);
  // The selected match's key; empty when the index is outside the matches.
  std::string CurrentKey() const;

 private:
  navdb::KindSet kinds_;
  std::vector<navdb::IndexedFacility> matches_;
  std::size_t selected_ = 0;
};

}  // namespace corvela::sim

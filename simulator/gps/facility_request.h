// One facility asked for by ICAO key, as the GPS module answers it: the data become readable a
// number of frames after the key was written, so the gauge's waiting paths run; a key the
// database does not hold, or of a kind the family does not take, never answers.
//
//   FacilityRequest vor(navdb::KindSet().with(navdb::FacilityKind::Vor));
//   vor.Select(database, "VK1    SEA  ", 2);
//   vor.AdvanceFrame(); vor.AdvanceFrame();
//   const navdb::IndexedFacility* answered = vor.Answered();  // now non-null
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navdb/navdb.h"

namespace corvela::sim {

class FacilityRequest {
 public:
  explicit FacilityRequest(navdb::KindSet acceptedKinds) : acceptedKinds_(acceptedKinds) {}

  // `database` may be null: then nothing answers.
  void Select(const navdb::NavDatabase* database, std::string_view icaoKey, int latencyFrames);
  void AdvanceFrame();

  // The facility the last key names, answered or not; null for an unknown key.
  const navdb::IndexedFacility* Selected() const { return facility_ ? &*facility_ : nullptr; }
  // The selected facility once its data are readable; null before, and always for an unknown key.
  const navdb::IndexedFacility* Answered() const;

 private:
  navdb::KindSet acceptedKinds_;
  std::optional<std::string> selectedKey_;
  std::optional<navdb::IndexedFacility> facility_;
  int framesLeft_ = 0;
};

}  // namespace corvela::sim

#include "gps/facility_request.h"

namespace corvela::sim {

// Writing the key that is already selected asks for nothing new: the request goes on, so a
// client that writes the key every frame while it waits is still answered.
void FacilityRequest::Select(const navdb::NavDatabase* database, std::string_view icaoKey,
                             int latencyFrames) {
  if (selectedKey_ && *selectedKey_ == icaoKey) return;
  selectedKey_ = std::string(icaoKey);
  facility_.reset();
  framesLeft_ = latencyFrames > 0 ? latencyFrames : 0;
  if (database == nullptr) return;
  const auto found = database->FindKey(icaoKey);
  if (found && acceptedKinds_.contains(found->kind)) facility_ = found;
}

void FacilityRequest::AdvanceFrame() {
  if (framesLeft_ > 0) --framesLeft_;
}

const navdb::IndexedFacility* FacilityRequest::Answered() const {
  return facility_ && framesLeft_ == 0 ? &*facility_ : nullptr;
}

}  // namespace corvela::sim

#include "sim/shared_data.h"

#include <cstddef>
#include <cstring>

#include "base/module_state.h"
#include "sim/sim_host.h"

namespace corvela {

namespace {

constexpr const char* kSharedDataName = "KLUV_SHARED_DATA";
constexpr std::size_t kDisplayModeOffset = 52;
constexpr std::size_t kCentreWaypointOffset = 84;

// Another gauge's shared record; once found it stays for the life of the module.
void* gSharedData = nullptr;
const ModuleStateReset kResetSharedData([] { gSharedData = nullptr; });

}  // namespace

void BindSharedData() {
  if (gSharedData != nullptr) return;
  TokenVariable shared{};
  Host().BindSharedVariable(&shared, kSharedDataName);
  gSharedData = reinterpret_cast<void*>(shared.pointerWord);
}

void* SharedData() {
  return gSharedData;
}

// The words are the other gauge's: copied, as its record need not be aligned for them.
std::int32_t SharedDisplayMode() {
  std::int32_t mode = 0;
  if (gSharedData != nullptr) {
    std::memcpy(&mode, static_cast<std::byte*>(gSharedData) + kDisplayModeOffset, sizeof mode);
  }
  return mode;
}

void SetSharedCentreWaypoint(std::int32_t index) {
  if (gSharedData == nullptr) return;
  std::memcpy(static_cast<std::byte*>(gSharedData) + kCentreWaypointOffset, &index, sizeof index);
}

}  // namespace corvela

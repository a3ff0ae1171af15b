#include "hostapi/shared_data.h"

#include <cstddef>
#include <cstring>

#include "base/module_state.h"
#include "hostapi/sim_host.h"

namespace corvela {

namespace {

constexpr const char* kSharedDataName = "KLUV_SHARED_DATA";
constexpr std::size_t kModeOffset = 52;
constexpr std::size_t kCentreOffset = 84;
constexpr std::size_t kVerticalPointsOffset = 88;
constexpr std::size_t kTopOfClimbOffset = 92;
constexpr std::size_t kTopOfDescentOffset = 100;
constexpr std::int32_t kTopOfClimbShown = 1;
constexpr std::int32_t kTopOfDescentShown = 2;
constexpr std::int32_t kPlanMode = 2;

// Another gauge's shared record; once found it stays for the life of the module.
void* gSharedData = nullptr;
const ModuleStateReset kResetSharedData([] { gSharedData = nullptr; });

// The words are the other gauge's: copied, as its record need not be aligned for them.
std::int32_t ReadWord(const void* record, std::size_t offset) {
  std::int32_t word = 0;
  std::memcpy(&word, static_cast<const std::byte*>(record) + offset, sizeof word);
  return word;
}

template <typename Word>
void WriteWord(void* record, std::size_t offset, Word word) {
  static_assert(sizeof(Word) == 4);
  std::memcpy(static_cast<std::byte*>(record) + offset, &word, sizeof word);
}

void WritePoint(void* record, std::size_t offset, const MapPoint& point) {
  WriteWord(record, offset, point.shown ? static_cast<float>(point.latitudeDeg) : 0.0f);
  WriteWord(record, offset + 4, point.shown ? static_cast<float>(point.longitudeDeg) : 0.0f);
}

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

bool IsMapInPlanMode() {
  return gSharedData != nullptr && ReadWord(gSharedData, kModeOffset) == kPlanMode;
}

std::int32_t MapCentreWaypoint() {
  return gSharedData != nullptr ? ReadWord(gSharedData, kCentreOffset) : 0;
}

void SetMapCentreWaypoint(std::int32_t index) {
  if (gSharedData == nullptr) return;
  WriteWord(gSharedData, kCentreOffset, index);
}

void SetMapVerticalPoints(const MapPoint& topOfClimb, const MapPoint& topOfDescent) {
  if (gSharedData == nullptr) return;
  const std::int32_t shown = (topOfClimb.shown ? kTopOfClimbShown : 0) |
                             (topOfDescent.shown ? kTopOfDescentShown : 0);
  WriteWord(gSharedData, kVerticalPointsOffset, shown);
  WritePoint(gSharedData, kTopOfClimbOffset, topOfClimb);
  WritePoint(gSharedData, kTopOfDescentOffset, topOfDescent);
}

}  // namespace corvela

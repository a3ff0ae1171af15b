#include "host/stand_in_host.h"

#include <algorithm>
#include <cctype>

#include "host/host_table.h"

namespace corvela::sim {

namespace {

StandInHost* gCurrent = nullptr;

constexpr double kMetresPerLatitudeTurn = 40007000.0;
constexpr double kLongitudeUnitsPerTurn = 281474976710656.0;  // 2^48

// Texts a radio token or expression gives when no station is tuned.
constexpr const char* kNoStationText = "";

}  // namespace

StandInHost::StandInHost(double framesPerSecond) : clock_(framesPerSecond), previous_(gCurrent) {
  gCurrent = this;
  FillHostTable(table_);
  windowVisible_[corvela::kFmcWindowIdent] = true;
}

StandInHost::~StandInHost() {
  gCurrent = previous_;
}

StandInHost* StandInHost::Current() {
  return gCurrent;
}

std::int32_t StandInHost::RegisterNamedVariable(const std::string& name) {
  auto found = std::find(namedVariableNames_.begin(), namedVariableNames_.end(), name);
  if (found != namedVariableNames_.end()) {
    return static_cast<std::int32_t>(found - namedVariableNames_.begin()) + 1;
  }
  namedVariableNames_.push_back(name);
  namedVariableValues_.push_back(0);
  return static_cast<std::int32_t>(namedVariableNames_.size());
}

bool StandInHost::HasNamedVariable(const std::string& name) const {
  return std::find(namedVariableNames_.begin(), namedVariableNames_.end(), name) !=
         namedVariableNames_.end();
}

double StandInHost::NamedVariable(const std::string& name) const {
  auto found = std::find(namedVariableNames_.begin(), namedVariableNames_.end(), name);
  if (found == namedVariableNames_.end()) return 0;
  return namedVariableValues_[found - namedVariableNames_.begin()];
}

double StandInHost::NamedVariable(std::int32_t id) const {
  if (id < 1 || id > static_cast<std::int32_t>(namedVariableValues_.size())) return 0;
  return namedVariableValues_[id - 1];
}

void StandInHost::SetNamedVariable(std::int32_t id, double value) {
  if (id < 1 || id > static_cast<std::int32_t>(namedVariableValues_.size())) return;
  namedVariableValues_[id - 1] = value;
}

void StandInHost::TriggerKeyEvent(std::uint32_t event, std::uint32_t value) {
  keyEvents_.push_back({event, value});
}

void StandInHost::SetPanelWindowVisible(std::int32_t windowIdent, bool visible) {
  windowVisible_[windowIdent] = visible;
}

bool StandInHost::IsPanelWindowVisible(std::int32_t windowIdent) const {
  auto found = windowVisible_.find(windowIdent);
  return found != windowVisible_.end() && found->second;
}

void StandInHost::PublishSharedData(const std::string& name, void* record) {
  sharedData_[name] = record;
}

void* StandInHost::SharedData(const std::string& name) const {
  auto found = sharedData_.find(name);
  return found != sharedData_.end() ? found->second : nullptr;
}

void StandInHost::ReadTokenVariable(corvela::TokenVariable& variable) const {
  namespace tokens = corvela::tokens;
  variable.previousValue = variable.value;
  switch (variable.id) {
    case tokens::kElapsedSeconds:
      variable.value = clock_.elapsedSeconds();
      break;
    case tokens::kMagneticVariation:
      variable.value = magneticVariationDegrees;
      break;
    case tokens::kAircraftLatitude:
      variable.value = aircraft_.latitude * kMetresPerLatitudeTurn / 360.0;
      break;
    case tokens::kAircraftLongitude:
      variable.value = aircraft_.longitude * kLongitudeUnitsPerTurn / 360.0;
      break;
    case tokens::kOnGround:
      variable.value = aircraft_.onGround ? 1 : 0;
      break;
    case tokens::kNav1Ident:
    case tokens::kNav2Ident:
      variable.value = 0;
      variable.pointerWord = reinterpret_cast<corvela::HostWord>(kNoStationText);
      break;
    default:  // radio frequencies and courses: nothing tuned yet
      variable.value = 0;
      break;
  }
}

const char* StandInHost::EvaluateTextExpression(const std::string& expression) const {
  if (expression == "(A:ADF IDENT:1, string)" || expression == "(A:ADF IDENT:2, string)") {
    return kNoStationText;
  }
  return nullptr;
}

namespace {
constexpr const char* kUnits[] = {"number", "khz", "mhz", "degrees", "feet", "bool"};
constexpr const char* kAircraftVariables[] = {"ADF ACTIVE FREQUENCY"};

template <std::size_t N>
std::int32_t IdIn(const char* const (&names)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}
}  // namespace

std::int32_t StandInHost::UnitsByName(const std::string& units) const {
  std::string lower = units;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return IdIn(kUnits, lower);
}

std::int32_t StandInHost::AircraftVariableByName(const std::string& variable) const {
  return IdIn(kAircraftVariables, variable);
}

double StandInHost::ReadAircraftVariable(std::int32_t, std::int32_t, std::int32_t) const {
  return 0;  // no radio is tuned yet
}

}  // namespace corvela::sim

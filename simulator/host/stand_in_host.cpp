#include "host/stand_in_host.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <string_view>

#include "host/documents_folder.h"
#include "host/host_table.h"
#include "host/token_table.h"
#include "world/radio_reception.h"

namespace corvela::sim {

namespace {

StandInHost* gCurrent = nullptr;

}  // namespace

StandInHost::StandInHost(HostSettings settings)
    : clock_(settings.framesPerSecond, settings.date),
      navData_(settings.navData),
      gps_(settings.navData, settings.gpsLatencyFrames),
      documentsFolder_(std::move(settings.documentsFolder)),
      previous_(gCurrent) {
  gCurrent = this;
  gps_.AttachWorld(aircraft_, clock_);
  FillHostTable(table_);
  windowVisible_[corvela::kFmcWindowIdent] = true;
  if (settings.mapGauge) PublishSharedData(kMapSharedDataName, &mapDisplay_);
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
  ++namedVariableGeneration_;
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
  ++namedVariableGeneration_;
}

void StandInHost::AdvanceWorld() {
  clock_.AdvanceFrame();
  if (clock_.paused()) return;
  autopilot_.Step(aircraft_, gps_.flightPlan(), publishedRunways_, 1.0 / clock_.framesPerSecond());
  flightLog_.Observe(*this);
}

void StandInHost::SetAutopilot(bool engaged) {
  if (engaged) {
    autopilot_.Engage(aircraft_, gps_.flightPlan(), publishedRunways_);
  } else {
    autopilot_.Disengage(aircraft_);
  }
}

void StandInHost::TriggerKeyEvent(std::uint32_t event, std::uint32_t value) {
  keyEvents_.push_back({event, value});
  if (radios_.ApplyKeyEvent(event, value)) return;
  if (event == corvela::key_events::kApAltVarSetEnglish) autopilot_.SelectAltitude(value);
  if (event == corvela::key_events::kApSpdVarSet) autopilot_.SelectSpeed(value);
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

void StandInHost::ReadTokenVariable(corvela::TokenVariable& variable) {
  variable.previousValue = variable.value;
  const TokenReader read = TokenReaderOf(variable.id);
  if (read != nullptr) {
    read(*this, variable);
  } else {
    variable.value = 0;
  }
}

std::filesystem::path StandInHost::DocumentsFolderForModule() {
  if (documentsFolder_.empty()) documentsFolder_ = DefaultDocumentsFolder();
  if (documentsFolder_.empty()) return {};
  // A failure shows as a failed export, as on a desktop without the folder.
  std::error_code ignored;
  std::filesystem::create_directories(documentsFolder_ / kSimulatorFilesFolder, ignored);
  return documentsFolder_;
}

double StandInHost::MagneticVariationDeg() const {
  const navdb::NavDatabase* database = navDatabase();
  if (database == nullptr) return 0;
  return database->MagneticVariationDeg({aircraft_.latitude, aircraft_.longitude},
                                        navdb::DecimalYear(clock_.Now()));
}

namespace {

struct ReceiverRow {
  ReceiverKind kind;
  std::uint32_t (*frequencyHz)(const Radios&);
};

// By RadioSlot.
constexpr std::array<ReceiverRow, static_cast<std::size_t>(RadioSlot::kCount)> kReceivers = {{
    {ReceiverKind::kNav, [](const Radios& radios) { return radios.nav1.frequencyHz; }},
    {ReceiverKind::kNav, [](const Radios& radios) { return radios.nav2.frequencyHz; }},
    {ReceiverKind::kAdf, [](const Radios& radios) { return radios.adf1.frequencyHz; }},
    {ReceiverKind::kAdf, [](const Radios& radios) { return radios.adf2.frequencyHz; }},
}};

struct TextExpressionRow {
  std::string_view expression;
  RadioSlot slot;
};

constexpr std::array kTextExpressions = {
    TextExpressionRow{"(A:ADF IDENT:1, string)", RadioSlot::kAdf1},
    TextExpressionRow{"(A:ADF IDENT:2, string)", RadioSlot::kAdf2},
};

}  // namespace

const char* StandInHost::HeardIdentText(RadioSlot slot) {
  const ReceiverRow& receiver = kReceivers[static_cast<std::size_t>(slot)];
  std::string& text = heardIdents_[static_cast<std::size_t>(slot)];
  const std::uint32_t frequencyHz = receiver.frequencyHz(radios_);
  // The FMC asks every frame until it learns an ident: a receiver with nothing tuned must not
  // load the navigation data.
  text = frequencyHz == 0
             ? std::string()
             : HeardStationIdent(navDatabase(), {aircraft_.latitude, aircraft_.longitude},
                                 receiver.kind, frequencyHz);
  return text.c_str();
}

const char* StandInHost::EvaluateTextExpression(std::string_view expression) {
  for (const TextExpressionRow& row : kTextExpressions) {
    if (row.expression == expression) return HeardIdentText(row.slot);
  }
  return nullptr;
}

namespace {

struct UnitsRow {
  std::string_view name;
  double hzPerUnit;  // how a frequency reads in these units; 1 for the others
};

constexpr std::array kUnits = {
    UnitsRow{"number", 1.0},  UnitsRow{"khz", 1e3},   UnitsRow{"mhz", 1e6},
    UnitsRow{"degrees", 1.0}, UnitsRow{"feet", 1.0},  UnitsRow{"bool", 1.0},
    UnitsRow{"hz", 1.0},      UnitsRow{"pound", 1.0}, UnitsRow{"pounds", 1.0},
    UnitsRow{"seconds", 1.0},
};

// An aircraft variable by index (1, 2 for the receivers); frequencies in hertz, weights in
// pounds.
struct AircraftVariableRow {
  std::string_view name;
  double (*read)(const StandInHost&, std::int32_t index);
};

double AdfActiveFrequencyHz(const StandInHost& host, std::int32_t index) {
  if (index == 1) return host.radios().adf1.frequencyHz;
  if (index == 2) return host.radios().adf2.frequencyHz;
  return 0;
}

double TotalWeightLb(const StandInHost& host, std::int32_t) {
  return host.aircraft().totalWeightLb();
}

double FuelWeightLb(const StandInHost& host, std::int32_t) {
  return host.aircraft().fuelWeightLb;
}

// Feet above mean sea level.
double PlaneAltitudeFt(const StandInHost& host, std::int32_t) {
  return host.aircraft().altitudeFeet;
}

// The simulator's UTC date and time of day, from its clock.
double ZuluYear(const StandInHost& host, std::int32_t) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(host.clock().Now())};
  return static_cast<int>(date.year());
}

double ZuluDayOfYear(const StandInHost& host, std::int32_t) {
  using namespace std::chrono;
  const sys_days day = floor<days>(host.clock().Now());
  const year_month_day date{day};
  return (day - sys_days{date.year() / January / 1}).count() + 1;
}

double ZuluTimeSeconds(const StandInHost& host, std::int32_t) {
  const auto now = host.clock().Now();
  return std::chrono::duration<double>(now - std::chrono::floor<std::chrono::days>(now)).count();
}

constexpr std::array kAircraftVariables = {
    AircraftVariableRow{"ADF ACTIVE FREQUENCY", AdfActiveFrequencyHz},
    AircraftVariableRow{"ZULU YEAR", ZuluYear},
    AircraftVariableRow{"ZULU DAY OF YEAR", ZuluDayOfYear},
    AircraftVariableRow{"ZULU TIME", ZuluTimeSeconds},
    AircraftVariableRow{"TOTAL WEIGHT", TotalWeightLb},
    AircraftVariableRow{"FUEL TOTAL QUANTITY WEIGHT", FuelWeightLb},
    AircraftVariableRow{"PLANE ALTITUDE", PlaneAltitudeFt},
};

// Ids from 1 by place in a table; 0 for a name not in it.
template <typename Row, std::size_t N>
std::int32_t IdIn(const std::array<Row, N>& rows, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].name == name) return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}

template <typename Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, std::int32_t id) {
  return id >= 1 && id <= static_cast<std::int32_t>(N) ? &rows[id - 1] : nullptr;
}

}  // namespace

std::int32_t StandInHost::UnitsByName(const std::string& units) const {
  std::string lower = units;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return IdIn(kUnits, lower);
}

std::int32_t StandInHost::AircraftVariableByName(std::string_view variable) const {
  return IdIn(kAircraftVariables, variable);
}

double StandInHost::ReadAircraftVariable(std::int32_t variable, std::int32_t units,
                                         std::int32_t index) const {
  const AircraftVariableRow* read = RowOf(kAircraftVariables, variable);
  if (read == nullptr) return 0;
  const UnitsRow* unitsRow = RowOf(kUnits, units);
  return read->read(*this, index) / (unitsRow != nullptr ? unitsRow->hzPerUnit : 1.0);
}

}  // namespace corvela::sim

#include "session.h"

#include <cmath>

#include "host/key_caps.h"
#include "host/module_desktop.h"
#include "host/virtual_keys.h"
#include "navdb/geodesy.h"
#include "world/plan_from_pln.h"

namespace corvela::sim {

namespace {

ScreenText Read(const corvela::StringElement* element) {
  if (element == nullptr) return {};
  return {element->text, element->foreground, 0};
}

bool IsHidden(const corvela::StringElement* element) {
  return (element->element.imageFlags & corvela::kElementHidden) != 0;
}

// The performance profile of each look's aircraft, by Look.
constexpr std::array<const char*, 2> kProfileFiles = {"Corvela_A320.perf", "Corvela_B738.perf"};

}  // namespace

std::string_view GaugeName(Look look) {
  return look == Look::kAirbus ? kAirbusGaugeName : kBoeingGaugeName;
}

Session::Session(SessionOptions options, GaugeModule module)
    : options_(std::move(options)), module_(std::move(module)) {
  host_.emplace(options_);
  if (module_.exports().resetState != nullptr) module_.exports().resetState();
  module_.Attach(host_->table(), ModuleDesktopServices());
  Gauge(Look::kAirbus);
  Gauge(Look::kBoeing);
  FlyAircraftOf(Look::kAirbus);
}

void Session::FlyAircraftOf(Look look) {
  const auto index = static_cast<std::size_t>(look);
  std::optional<LoadedAircraft>& loaded = aircraftOfLook_[index];
  if (!loaded) {
    loaded.emplace();
    loaded->performance = AircraftPerformance::Load(
        module_.exports().performanceFolder / kProfileFiles[index], loaded->problem);
  }
  aircraftProblem_ = loaded->problem;
  host_->autopilot().SetPerformance(loaded->performance);
}

void Session::Restart() {
  panel_.CloseAll();
  if (module_.exports().resetState != nullptr) module_.exports().resetState();
  keysReachingSimulator_.clear();
  // The old host stops being the current one before the new one becomes it.
  host_.reset();
  host_.emplace(options_);
  // The desktop services stay as they were: only the host table is new.
  module_.exports().importTable->host = &host_->table();
  FlyAircraftOf(Look::kAirbus);
}

Session::~Session() {
  panel_.CloseAll();
  module_.Detach();
}

corvela::GaugeHeader* Session::Gauge(Look look) const {
  corvela::GaugeHeader* gauge = module_.FindGauge(GaugeName(look));
  if (gauge == nullptr) {
    throw ModuleError("gauge module " + module_.name() + " has no gauge \"" +
                      std::string(GaugeName(look)) + "\"");
  }
  return gauge;
}

int Session::OpenWindow(Look look) {
  const int window = panel_.Open(Gauge(look));
  if (panel_.windows().size() == 1) FlyAircraftOf(look);
  return window;
}

void Session::CloseWindow(int window) {
  if (!panel_.Close(window)) throw SessionError("no window " + std::to_string(window));
}

void Session::CloseAllWindows() {
  panel_.CloseAll();
}

const PanelWindow& Session::Window(int window) const {
  const PanelWindow* found = panel_.Window(window);
  if (found == nullptr) throw SessionError("no window " + std::to_string(window));
  return *found;
}

Look Session::LookOf(int window) const {
  return Window(window).gauge->name == kBoeingGaugeName ? Look::kBoeing : Look::kAirbus;
}

void Session::SetFmcWindowVisible(bool visible) {
  host_->SetPanelWindowVisible(corvela::kFmcWindowIdent, visible);
}

bool Session::IsFmcWindowVisible() const {
  return host_->IsPanelWindowVisible(corvela::kFmcWindowIdent);
}

void Session::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    host_->AdvanceWorld();
    // Before the gauges run: a key written in frame n with latency 2 answers in frame n + 2.
    host_->gps().AdvanceFrame();
    panel_.Frame();
  }
}

void Session::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * host_->clock().framesPerSecond())));
}

void Session::SetAircraftPosition(double latitude, double longitude) {
  host_->aircraft().latitude = latitude;
  host_->aircraft().longitude = longitude;
  host_->autopilot().Reset();
}

void Session::ParkAtDeparture() {
  const FlightPlan& plan = flightPlan();
  if (!plan.IsActive()) return;
  const auto& waypoints = plan.waypoints();
  SetAircraftPosition(waypoints[0].position.latitudeDeg, waypoints[0].position.longitudeDeg);
  Aircraft& aircraft = host_->aircraft();
  aircraft.onGround = true;
  aircraft.altitudeFeet = waypoints[0].altitudeMetres / navdb::kMetresPerFoot;
  aircraft.groundSpeedKt = 0;
  aircraft.verticalSpeedFpm = 0;
  if (waypoints.size() > 1) {
    aircraft.trueHeadingDeg =
        navdb::InitialBearingDeg(waypoints[0].position, waypoints[1].position);
  }
}

double Session::RemainingNm() {
  return host_->gps().ReadNumber(Property::kFlightPlanWaypointRemainingTotalDistance) /
         navdb::kMetresPerNauticalMile;
}

void Session::LoadFlightPlan(const std::filesystem::path& file) {
  // Read and resolved in full before the active plan changes.
  PlanContents plan = PlanFromPln(ReadPlnFile(file), host_->navDatabase());
  flightPlan().Load(std::move(plan));
}

void Session::ClearFlightPlan() {
  flightPlan().Clear();
}

const MouseTarget& Session::TargetByTooltip(int window, std::string_view tooltip) const {
  const MouseMap& map = *Window(window).mouseMap;
  std::string name(tooltip);
  corvela::MouseCursor halfCursor = corvela::kCursorNone;
  if (name == "Brightness -" || name == "Brightness +") {
    halfCursor = name.back() == '-' ? corvela::kCursorDownArrow : corvela::kCursorUpArrow;
    name = "Brightness";
  }
  for (const MouseTarget* target : map.FindByTooltip(name)) {
    if (halfCursor == corvela::kCursorNone || target->cursor == halfCursor) return *target;
  }
  throw SessionError("no mouse area \"" + std::string(tooltip) + "\" on window " +
                     std::to_string(window));
}

void Session::Click(int window, std::string_view tooltip) {
  ClickAt(window, TargetByTooltip(window, tooltip).box.Centre());
}

void Session::ClickAt(int window, corvela::PixelPoint point) {
  Window(window).mouseMap->Click(point);
}

void Session::PressKeyCap(int window, std::string_view cap) {
  std::vector<const MouseTarget*> keyboards = Window(window).mouseMap->FindByTooltip("Keyboard");
  std::optional<corvela::PixelPoint> point;
  if (keyboards.size() == 2) {
    point = KeyCapPoint(KeyCapsOf(LookOf(window) == Look::kBoeing), cap, keyboards[0]->box,
                        keyboards[1]->box);
  }
  if (!point) {
    throw SessionError("the " + std::string(GaugeName(LookOf(window))) + " has no key \"" +
                       std::string(cap) + "\"");
  }
  ClickAt(window, *point);
}

void Session::Type(int window, std::string_view text) {
  for (char c : text) PressKeyCap(window, std::string_view(&c, 1));
}

bool Session::PressKey(std::uint32_t virtualKey) {
  bool system = IsSystemKey(virtualKey);
  bool taken = host_->keyboardHooks().Deliver(
      virtualKey, system ? corvela::kSystemKeyDownMessage : corvela::kKeyDownMessage);
  host_->keyboardHooks().Deliver(virtualKey,
                                system ? corvela::kSystemKeyUpMessage : corvela::kKeyUpMessage);
  if (!taken) keysReachingSimulator_.push_back(virtualKey);
  return taken;
}

Screen Session::ReadScreen(int window) {
  corvela::GaugeHeader* gauge = Window(window).gauge;
  panel_.RunElementTree(gauge);
  GaugeRoles roles = RolesOf(*gauge);
  Screen screen;
  screen.boeing = roles.boeing;
  screen.title = Read(roles.title);
  screen.bottom = Read(roles.bottom);
  screen.keyboard = std::string_view(roles.keyboard->text) == "K";
  for (int i = 0; i < 12; ++i) {
    screen.data[i] = Read(roles.data[i]);
    screen.labels[i] = Read(roles.labels[i]);
  }
  if (roles.boeing) {
    for (const corvela::StringElement* line : roles.centre) screen.centre.push_back(Read(line));
    screen.pageNumber = roles.pageNumber->text;
    screen.highlight = !IsHidden(roles.highlightedLine);
    if (screen.highlight) screen.data[0] = Read(roles.highlightedLine);
  } else {
    screen.scrollForward =
        std::string_view(roles.forwardArrow->text) != " " && roles.forwardArrow->text[0] != '\0';
    screen.scrollBack =
        std::string_view(roles.backArrow->text) != " " && roles.backArrow->text[0] != '\0';
  }
  if (module_.exports().addPageColors != nullptr) module_.exports().addPageColors(screen);
  return screen;
}

corvela::FMC* Session::fmc() {
  return module_.exports().currentFmc != nullptr ? module_.exports().currentFmc() : nullptr;
}

}  // namespace corvela::sim

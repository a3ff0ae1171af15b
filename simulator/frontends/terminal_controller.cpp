#include "frontends/terminal_controller.h"

#include <algorithm>
#include <iterator>

#include "frontends/flight_controls.h"

namespace corvela::sim {

namespace {

struct Handler {
  TerminalAction action;
  void (TerminalController::*carry)(const TerminalCommand&);
};

}  // namespace

TerminalController::TerminalController(Session& session) : session_(session) {
  if (!session_.windows().empty()) shownWindow_ = session_.windows().front().number;
}

void TerminalController::Handle(TerminalKey key) {
  message_.clear();
  if (shownWindow_ == 0) {
    Carry(ResolveTerminalKey(key, Look::kAirbus, false));
    return;
  }
  bool keyboardMode = session_.ReadScreen(shownWindow_).keyboard;
  Carry(ResolveTerminalKey(key, session_.LookOf(shownWindow_), keyboardMode));
}

void TerminalController::Carry(const TerminalCommand& command) {
  static constexpr Handler kHandlers[] = {
      {TerminalAction::kNone, &TerminalController::Unbound},
      {TerminalAction::kType, &TerminalController::WorkGauge},
      {TerminalAction::kTypeCap, &TerminalController::WorkGauge},
      {TerminalAction::kClick, &TerminalController::WorkGauge},
      {TerminalAction::kPressKey, &TerminalController::PressKey},
      {TerminalAction::kToggleFmcWindow, &TerminalController::ToggleFmcWindow},
      {TerminalAction::kNextWindow, &TerminalController::NextWindow},
      {TerminalAction::kFlightControl, &TerminalController::ControlFlight},
      {TerminalAction::kQuit, &TerminalController::Quit},
  };
  for (const Handler& handler : kHandlers) {
    if (handler.action == command.action) {
      (this->*handler.carry)(command);
      return;
    }
  }
}

// The mouse reaches the gauge only while its window is open on the panel.
void TerminalController::WorkGauge(const TerminalCommand& command) {
  if (shownWindow_ == 0) {
    message_ = "no window is open";
    return;
  }
  if (!session_.IsFmcWindowVisible()) {
    message_ = "the FMC window is closed (^W opens it)";
    return;
  }
  try {
    if (command.action == TerminalAction::kClick) {
      session_.Click(shownWindow_, command.target);
    } else {
      session_.PressKeyCap(shownWindow_, command.target);
    }
  } catch (const SessionError& error) {
    message_ = error.what();
  }
}

void TerminalController::PressKey(const TerminalCommand& command) {
  if (!session_.PressKey(command.virtualKey)) {
    message_ = "the key reached the simulator: no keyboard hook took it";
  }
}

void TerminalController::ToggleFmcWindow(const TerminalCommand&) {
  session_.SetFmcWindowVisible(!session_.IsFmcWindowVisible());
}

void TerminalController::NextWindow(const TerminalCommand&) {
  const auto& windows = session_.windows();
  if (windows.empty()) return;
  auto shown = std::find_if(windows.begin(), windows.end(), [&](const PanelWindow& window) {
    return window.number == shownWindow_;
  });
  shownWindow_ = (shown == windows.end() || std::next(shown) == windows.end())
                     ? windows.front().number
                     : std::next(shown)->number;
}

void TerminalController::ControlFlight(const TerminalCommand& command) {
  if (std::optional<FlightControl> control = FlightControlNamed(command.target)) {
    message_ = ApplyFlightControl(session_, *control);
  }
}

void TerminalController::Quit(const TerminalCommand&) {
  quitting_ = true;
}

void TerminalController::Unbound(const TerminalCommand&) {
  message_ = "that key does nothing here (see the help line)";
}

}  // namespace corvela::sim

// What the terminal's keys do to a session: it resolves each key against the look and the
// keyboard mode of the window shown and carries the command out, keeping a message for the
// status line. No terminal is needed, so tests drive it directly.
//
//   TerminalController controller(session);   // shows the first open window
//   controller.Handle(terminal_key::Ctrl('I'));  // the INIT page key
//   controller.Handle('k');                       // the "K" key cap
#pragma once

#include <string>

#include "frontends/terminal_keys.h"
#include "session.h"

namespace corvela::sim {

class TerminalController {
 public:
  explicit TerminalController(Session& session);

  void Handle(TerminalKey key);

  // The number of the window shown; 0 when no window is open.
  int shownWindow() const { return shownWindow_; }
  bool quitting() const { return quitting_; }
  // What the last key did when it is worth saying: an unbound key, a key the gauge lacks.
  const std::string& message() const { return message_; }

 private:
  void Carry(const TerminalCommand& command);
  void WorkGauge(const TerminalCommand& command);
  void PressKey(const TerminalCommand& command);
  void ToggleFmcWindow(const TerminalCommand& command);
  void NextWindow(const TerminalCommand& command);
  void ControlFlight(const TerminalCommand& command);
  void Quit(const TerminalCommand& command);
  void Unbound(const TerminalCommand& command);

  Session& session_;
  int shownWindow_ = 0;
  bool quitting_ = false;
  std::string message_;
};

}  // namespace corvela::sim

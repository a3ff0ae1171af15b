// The terminal front end: the CDU of one panel window drawn with ncurses in the display colours
// of its elements, worked with the computer keyboard (see terminal_keys.h for the bindings),
// the simulator running in real time at the session's frame rate meanwhile.
//
//   Session session;
//   session.OpenWindow(Look::kAirbus);
//   return RunTerminal(session);  // until the quit key
#pragma once

#include <cstdio>

#include "session.h"

namespace corvela::sim {

struct TerminalStreams {
  std::FILE* input = stdin;
  std::FILE* output = stdout;
  const char* type = nullptr;  // the terminal type; null: $TERM
};

// Returns 0 when the pilot quits; throws std::runtime_error when there is no usable terminal.
int RunTerminal(Session& session, const TerminalStreams& streams = {});

}  // namespace corvela::sim

// The aircraft's radios: two NAV receivers with their course selectors and two ADF receivers,
// set by the simulator's key events and shown by its token variables. Frequencies in hertz.
//
//   Radios radios;
//   radios.ApplyKeyEvent(0x100AC, 0x1310);   // NAV 1 on 113.10 MHz
//   radios.nav1.frequencyHz == 113'100'000
#pragma once

#include <cstdint>

namespace corvela::sim {

struct NavReceiver {
  std::uint32_t frequencyHz = 0;  // 0: nothing tuned
  int courseDeg = 0;              // the course selector, [0, 360)
};

struct AdfReceiver {
  std::uint32_t frequencyHz = 0;  // 0: nothing tuned
};

class Radios {
 public:
  NavReceiver nav1;
  NavReceiver nav2;
  AdfReceiver adf1;
  AdfReceiver adf2;

  // True when the event is a radio's; a value that is no valid code leaves the radio as it was.
  bool ApplyKeyEvent(std::uint32_t event, std::uint32_t value);
};

}  // namespace corvela::sim

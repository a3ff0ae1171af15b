// Key sequences driving the FMC of either look: each byte is a key press (letters, digits, the
// scratchpad keys, every line-select and page key, brightness), frames passing, the keyboard
// mode, or the window hidden and shown, so every page that exists is reached.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "session_harness.h"

namespace {

const char* const kCaps[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",   "J",  "K",
                             "L", "M", "N", "O", "P", "Q", "R", "S", "T",   "U",  "V",
                             "W", "X", "Y", "Z", "0", "1", "2", "3", "4",   "5",  "6",
                             "7", "8", "9", ".", "/", "-", "+", " ", "CLR", "DEL"};

enum Special : std::uint8_t {
  kFrame = 0xF0,        // one frame
  kSecond = 0xF1,       // a second of frames
  kHide = 0xF2,         // the FMC's window closed
  kShow = 0xF3,         // and shown again
  kComputerKey = 0xF4,  // the next byte through the computer keyboard's hooks
};

void Press(corvela::fuzz::SessionHarness& harness, const std::uint8_t* data, std::size_t size,
           std::size_t& i) {
  corvela::sim::Session& session = harness.session();
  const std::uint8_t key = data[i];
  if (key == kFrame) return session.RunFrames(1);
  if (key == kSecond) return session.RunFrames(18);
  if (key == kHide) return session.SetFmcWindowVisible(false);
  if (key == kShow) return session.SetFmcWindowVisible(true);
  if (key == kComputerKey) {
    if (++i < size) session.PressKey(data[i]);
    return;
  }
  if (key >= 0x80) return harness.Click(key - 0x80u);
  const char* cap = kCaps[key % std::size(kCaps)];
  try {
    session.PressKeyCap(harness.window(), cap);
  } catch (const std::exception&) {
    // A cap this look has no key for (DEL on the Airbus keyboard).
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 512) return 0;
  corvela::fuzz::SessionHarness harness(data[0] & 1 ? corvela::sim::Look::kBoeing
                                                    : corvela::sim::Look::kAirbus);
  for (std::size_t i = 1; i < size; ++i) {
    Press(harness, data, size, i);
    harness.session().RunFrames(1);
  }
  harness.session().RunFrames(36);  // lookups and activities started by the last keys finish
  return 0;
}

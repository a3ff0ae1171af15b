// Key sequences driving the FMC of either look: each byte is a key press (letters, digits, the
// scratchpad keys, every line-select and page key, brightness), frames passing, the keyboard
// mode, or the window hidden and shown, so every page that exists is reached.
#include <unistd.h>

#include <algorithm>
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

// Frames run while the input's budget lasts.
struct FrameBudget {
  corvela::sim::Session& session;
  int left;
  void Run(int frames) {
    frames = std::min(frames, left);
    session.RunFrames(frames);
    left -= frames;
  }
};

// Presses the key of data[i]; true when the key did more than type a character into the
// scratchpad, which the next frame only draws: a frame then shows what it did.
bool Press(corvela::fuzz::SessionHarness& harness, FrameBudget& frames, const std::uint8_t* data,
           std::size_t size, std::size_t& i) {
  corvela::sim::Session& session = harness.session();
  const std::uint8_t key = data[i];
  switch (key) {
    case kFrame:
      frames.Run(1);
      return false;
    case kSecond:
      frames.Run(18);
      return false;
    case kHide:
      session.SetFmcWindowVisible(false);
      return true;
    case kShow:
      session.SetFmcWindowVisible(true);
      return true;
    case kComputerKey:
      if (++i < size) session.PressKey(data[i]);
      return true;
    default:
      break;
  }
  if (key >= 0x80) {
    harness.Click(key - 0x80u);
    return true;
  }
  const char* cap = kCaps[key % std::size(kCaps)];
  try {
    session.PressKeyCap(harness.window(), cap);
  } catch (const std::exception&) {
    // A cap this look has no key for (DEL on the Airbus keyboard).
  }
  return cap[1] != '\0';  // CLR and DEL; a character only types
}

}  // namespace

// Each input's work is bounded, so the fuzzer spends its time on many short sequences: a long
// one is cut to its first keys, a frame runs after each key that does more than type a
// character (a page or line-select key, CLR, a click), and the frames it asks for beyond those
// stop at a budget (two seconds). Characters typed without a frame between them are the
// pilot's quick typing; a frame byte between them draws each one. Deeper states come from the
// corpus: an input that reaches a page keeps its keys, and the fuzzer builds on them.
constexpr std::size_t kMostKeys = 24;
constexpr int kMostFrames = 36;
// After the last key: the lookup it started answered (the GPS module's latency is two frames).
constexpr int kFinishFrames = 4;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  size = std::min(size, 1 + kMostKeys);
  corvela::fuzz::SessionHarness harness(data[0] & 1 ? corvela::sim::Look::kBoeing
                                                    : corvela::sim::Look::kAirbus);
  FrameBudget frames{harness.session(), kMostFrames};
  for (std::size_t i = 1; i < size; ++i) {
    if (Press(harness, frames, data, size, i)) harness.session().RunFrames(1);
  }
  harness.session().RunFrames(kFinishFrames);
  return 0;
}

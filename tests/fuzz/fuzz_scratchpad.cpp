// Scratchpad text into the FMC's entry parsers: the first byte chooses the look and a mouse area
// to reach a page (INIT, F-PLN, RAD NAV, ...), the second the line-select key that takes the
// entry; the rest is the text in the scratchpad, as the pilot's keys would leave it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fmc.h"
#include "session_harness.h"

namespace {

// More than any entry field takes: a longer text is cut, as the scratchpad would cut it.
constexpr std::size_t kLongestText = 64;
// After a click: the page drawn; after an entry: the lookups it started answered.
constexpr int kPageFrames = 2;
constexpr int kEntryFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  corvela::fuzz::SessionHarness harness(data[0] & 1 ? corvela::sim::Look::kBoeing
                                                    : corvela::sim::Look::kAirbus);
  std::string text;
  for (std::size_t i = 2; i < size && text.size() < kLongestText; ++i) {
    if (data[i] >= 0x20 && data[i] < 0x7F) text += static_cast<char>(data[i]);
  }
  harness.Click(data[0] >> 1);  // the page
  harness.session().RunFrames(kPageFrames);
  for (int entry = 0; entry < 2; ++entry) {  // twice: a first entry may arm a second one
    harness.session().fmc()->scratchpad.Set(text);
    harness.Click(data[1]);
    harness.session().RunFrames(kEntryFrames);
  }
  return 0;
}

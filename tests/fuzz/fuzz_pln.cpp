// .pln documents into the stand-in's plan reader: any text is a plan or a PlnError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/pln_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    corvela::sim::PlnDocument document = corvela::sim::ParsePln(text, "fuzz.pln");
    if (document.waypoints.empty()) __builtin_trap();  // a plan has at least one waypoint
  } catch (const corvela::sim::PlnError&) {
  }
  return 0;
}

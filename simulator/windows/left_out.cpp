// What the Windows build of corvela-sim leaves out: the libraries that read plan files and draw
// pictures have no mingw-w64 build among the system's packages. The commands that need them
// refuse with a clear message instead.
#include "render/screenshot.h"
#include "world/pln_file.h"

namespace corvela::sim {

namespace {
constexpr const char* kNoPlanFiles = "plan files are not supported in this build";
}  // namespace

PlnDocument ParsePln(std::string_view, const std::string&) {
  throw PlnError(kNoPlanFiles);
}

PlnDocument ReadPlnFile(const std::filesystem::path&) {
  throw PlnError(kNoPlanFiles);
}

void WriteScreenshot(Session&, int, const std::filesystem::path&) {
  throw SessionError("screenshots are not supported in this build");
}

void WriteMapScreenshot(Session&, const std::filesystem::path&) {
  throw SessionError("screenshots are not supported in this build");
}

}  // namespace corvela::sim

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/documents_folder.h"

namespace corvela::sim {

namespace {

std::string CommandOutputLine(const char* command) {
  std::FILE* pipe = popen(command, "r");
  if (pipe == nullptr) return {};
  std::array<char, 4096> buffer{};
  std::string line;
  if (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    line = buffer.data();
  }
  pclose(pipe);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::filesystem::path DefaultDocumentsFolder() {
  const char* home = std::getenv("HOME");
  const std::string xdg = CommandOutputLine("xdg-user-dir DOCUMENTS 2>/dev/null");
  // xdg-user-dir answers the home folder itself when no documents folder is configured.
  const bool configured = !xdg.empty() && (home == nullptr || std::filesystem::path(xdg) !=
                                                                  std::filesystem::path(home));
  if (configured) return xdg;
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / "Documents";
  return {};
}

}  // namespace corvela::sim

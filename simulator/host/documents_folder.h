// The user's documents folder, as the desktop gives it to the gauge module for the flight-plan
// export: the XDG documents folder (`xdg-user-dir DOCUMENTS`), else $HOME/Documents; on Windows
// the shell's personal folder.
#pragma once

#include <filesystem>

namespace corvela::sim {

// Empty when neither the XDG folder nor a home folder is known.
std::filesystem::path DefaultDocumentsFolder();

// The simulator's own folder inside the documents folder, which an installation creates; the
// stand-in has no language library to name it, so the export writes here.
inline constexpr const char* kSimulatorFilesFolder = "Flight Simulator X Files";

}  // namespace corvela::sim

// A picture of one window's gauge, or of the moving map, written as a PNG file; needs no
// display.
#pragma once

#include <filesystem>

#include "session.h"

namespace corvela::sim {

// Throws SessionError when there is no such window or the file cannot be written.
void WriteScreenshot(Session& session, int window, const std::filesystem::path& file);
// The moving-map gauge as it shows now. Throws SessionError when the file cannot be written.
void WriteMapScreenshot(Session& session, const std::filesystem::path& file);

}  // namespace corvela::sim

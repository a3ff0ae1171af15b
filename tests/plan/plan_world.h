// A small world for the stand-in's flight plan: KSEA (runways 16L-34R, 16R-34L) and KLAX
// (07L-25R, 06R-24L), the VORs SEA and BTG, the NDB OS and the fix ELMAA; a temporary folder
// that removes itself; and helpers to read files and to list the flight plans in a folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "navdb/navdb.h"

namespace corvela::sim::testing {

std::shared_ptr<const navdb::NavDatabase> PlanWorld();

inline constexpr double kSeattleLatitude = 47.449;
inline constexpr double kSeattleLongitude = -122.309;

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// Every file under `folder` whose name ends in ".pln", however deep.
std::vector<std::filesystem::path> PlanFilesUnder(const std::filesystem::path& folder);
std::filesystem::path GoldenFile(const std::string& name);

}  // namespace corvela::sim::testing

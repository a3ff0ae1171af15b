#include "fixture_installation.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvela::panelupdater::testing {

FixtureInstallation::FixtureInstallation() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvela-pu-XXXXXX").string();
  root_ = ::mkdtemp(pattern.data());
  std::filesystem::create_directories(simFolder());
  std::filesystem::create_directories(configFolder());
  std::filesystem::create_directories(winePrefix());
  Write("fsx.exe", "");
  ::setenv("XDG_CONFIG_HOME", configFolder().c_str(), 1);
  ::setenv("WINEPREFIX", winePrefix().c_str(), 1);
}

FixtureInstallation::~FixtureInstallation() {
  std::error_code ignored;
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(root_, ignored);
}

std::string FixtureInstallation::Absolute(std::string_view path) const {
  return path.starts_with('/') ? std::string(path) : simFolder() + "/" + std::string(path);
}

std::string FixtureInstallation::Write(std::string_view path, std::string_view text) const {
  std::string absolute = Absolute(path);
  std::filesystem::create_directories(std::filesystem::path(absolute).parent_path());
  std::ofstream(absolute, std::ios::binary) << text;
  return absolute;
}

std::string FixtureInstallation::Read(std::string_view path) const {
  std::ifstream file(Absolute(path), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool FixtureInstallation::Exists(std::string_view path) const {
  return std::filesystem::exists(Absolute(path));
}

std::string FixtureInstallation::AddAircraft(std::string_view folder,
                                             std::string_view aircraftConfig) const {
  std::string aircraftFolder = airplanes() + "/" + std::string(folder);
  Write(aircraftFolder + "/aircraft.cfg", aircraftConfig);
  return aircraftFolder;
}

std::string FixtureInstallation::Variation(int n, std::string_view manufacturer,
                                           std::string_view model, std::string_view variation,
                                           std::string_view panel) {
  std::ostringstream section;
  section << "[fltsim." << n << "]\r\ntitle=" << model << " " << variation << "\r\n";
  if (!panel.empty()) section << "panel=" << panel << "\r\n";
  section << "ui_manufacturer=" << manufacturer << "\r\nui_type=" << model
          << "\r\nui_variation=" << variation << "\r\n\r\n";
  return section.str();
}

}  // namespace corvela::panelupdater::testing

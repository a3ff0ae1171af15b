#pragma once
// A simulator installation built by a test in its own temporary folder, with the user's
// application-data folder and Wine prefix beside it, so no test touches the real ones.
//
//   FixtureInstallation fixture;
//   fixture.AddAircraft("B738", "[fltsim.0]\ntitle=...\n");
//   fixture.Write("SimObjects/Airplanes/B738/panel/panel.cfg", "[Window Titles]\n");

#include <string>
#include <string_view>

namespace corvela::panelupdater::testing {

class FixtureInstallation {
 public:
  FixtureInstallation();
  ~FixtureInstallation();
  FixtureInstallation(const FixtureInstallation&) = delete;
  FixtureInstallation& operator=(const FixtureInstallation&) = delete;

  const std::string& root() const { return root_; }
  std::string simFolder() const { return root_ + "/FSX"; }
  std::string configFolder() const { return root_ + "/config"; }
  std::string winePrefix() const { return root_ + "/wine"; }
  std::string airplanes() const { return simFolder() + "/SimObjects/Airplanes"; }

  // Writes text to the file at path (relative to the simulator folder unless absolute).
  std::string Write(std::string_view path, std::string_view text) const;
  std::string Read(std::string_view path) const;
  bool Exists(std::string_view path) const;

  // An aircraft folder under SimObjects/Airplanes with its aircraft.cfg; returns its path.
  std::string AddAircraft(std::string_view folder, std::string_view aircraftConfig) const;

  // A complete variation: one fltsim section of manufacturer, model and variation.
  static std::string Variation(int n, std::string_view manufacturer, std::string_view model,
                               std::string_view variation, std::string_view panel = "");

 private:
  std::string Absolute(std::string_view path) const;

  std::string root_;
};

}  // namespace corvela::panelupdater::testing

#pragma once
// A simulator installation made up for measuring the scan: aircraft folders under
// SimObjects/Airplanes, each with an aircraft.cfg of realistic size and its panel file. Every
// fifth aircraft borrows its panel from another through an alias.

#include <string>

namespace corvela::panelupdater::bench {

struct SyntheticInstallation {
  std::string folder;  // the simulator folder
  int aircraft = 0;
  int variationsPerAircraft = 0;
};

// Builds the installation under parent; returns where it is.
SyntheticInstallation MakeSyntheticInstallation(const std::string& parent, int aircraft,
                                                int variationsPerAircraft);

}  // namespace corvela::panelupdater::bench

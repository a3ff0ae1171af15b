#include "synthetic_installation.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvela::panelupdater::bench {
namespace {

const char* const kManufacturers[] = {"Boeing", "Airbus", "Embraer", "Bombardier", "ATR"};

// The sections an aircraft.cfg has besides its variations, for a realistic file size.
std::string CommonSections() {
  std::ostringstream text;
  text << "[General]\r\natc_type=JET\r\natc_model=B738\r\neditable=1\r\nperformance=fast\r\n\r\n";
  for (const char* section : {"WEIGHT_AND_BALANCE", "flight_tuning", "GeneralEngineData",
                              "jet_engine", "electrical", "hydraulic_system", "flaps.0", "views",
                              "radios", "autopilot", "gear_warning_system", "contact_points"}) {
    text << "[" << section << "]\r\n";
    for (int key = 0; key < 12; ++key) {
      text << "value_" << key << " = " << key * 1.25 << ", " << key << "    // comment " << key
           << "\r\n";
    }
    text << "\r\n";
  }
  return text.str();
}

std::string AircraftConfig(int aircraft, int variations) {
  std::ostringstream text;
  const char* manufacturer = kManufacturers[aircraft % 5];
  for (int n = 0; n < variations; ++n) {
    text << "[fltsim." << n << "]\r\ntitle=" << manufacturer << " Model " << aircraft << " Livery "
         << n << "\r\nsim=model\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" << n
         << "\r\nkb_checklists=checklist\r\nkb_reference=reference\r\natc_id=N" << aircraft << n
         << "\r\natc_airline=Airline " << n << "\r\natc_flight_number=" << 100 + n
         << "\r\nui_manufacturer=" << manufacturer << "\r\nui_type=Model " << aircraft
         << "\r\nui_variation=Livery " << n
         << "\r\nui_typerole=Commercial Airliner\r\nui_createdby=Corvela\r\ndescription=A "
            "synthetic aircraft for measuring the library scan.\r\n\r\n";
  }
  return text.str() + CommonSections();
}

std::string PanelConfig() {
  std::ostringstream text;
  text << "[Window Titles]\r\n";
  for (int w = 0; w < 8; ++w) text << "Window0" << w << "=Window " << w << "\r\n";
  for (int w = 0; w < 8; ++w) {
    text << "\r\n[Window0" << w << "]\r\nsize_mm=1024,768\r\nposition=0\r\nvisible=1\r\nident=" << w
         << "\r\n";
    for (int g = 0; g < 10; ++g)
      text << "gauge0" << g << "=Module!Gauge " << g << ", 0, 0, 100, 100\r\n";
  }
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

SyntheticInstallation MakeSyntheticInstallation(const std::string& parent, int aircraft,
                                                int variationsPerAircraft) {
  std::filesystem::path sim = std::filesystem::path(parent) / "FSX";
  std::filesystem::path airplanes = sim / "SimObjects" / "Airplanes";
  std::string panel = PanelConfig();
  for (int a = 0; a < aircraft; ++a) {
    std::filesystem::path folder = airplanes / ("Aircraft_" + std::to_string(a));
    WriteFile(folder / "aircraft.cfg", AircraftConfig(a, variationsPerAircraft));
    bool borrows = a % 5 == 4;
    WriteFile(
        folder / "panel" / "panel.cfg",
        borrows ? "[fltsim]\r\nalias=Aircraft_" + std::to_string(a - 1) + "\\panel\r\n" : panel);
  }
  WriteFile(sim / "fsx.exe", "");
  return {sim.string(), aircraft, variationsPerAircraft};
}

}  // namespace corvela::panelupdater::bench

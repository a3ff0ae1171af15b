// The navigation database's files, each through its loader: the first byte chooses the table,
// the rest is the file; the other tables are their header lines only. Any text loads or is a
// NavDataError.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "navdb/navdata_error.h"
#include "navdb/table_loaders.h"

namespace {

namespace fs = std::filesystem;
using namespace corvela::navdb;

const char* const kTables[] = {kAirportsFile, kRunwaysFile, kFrequenciesFile,
                               kNavaidsFile,  kFixesFile,   kMagneticModelFile};

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string FirstLine(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string line;
  std::getline(file, line);
  return line + "\n";
}

// A folder of header-only tables and the real magnetic model, made once per process.
const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("corvela-fuzz-navdb-" + std::to_string(getpid()));
    fs::create_directories(made);
    const fs::path source = CORVELA_NAVDATA_DIR;
    for (const char* table : kTables) {
      if (std::string(table) == kMagneticModelFile) {
        fs::copy_file(source / table, made / table, fs::copy_options::overwrite_existing);
      } else {
        WriteText(made / table, FirstLine(source / table));
      }
    }
    return made;
  }();
  return folder;
}

const std::string& Original(std::size_t table) {
  static std::string texts[std::size(kTables)];
  static bool read = false;
  if (!read) {
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
      std::ifstream file(Folder() / kTables[i], std::ios::binary);
      texts[i].assign(std::istreambuf_iterator<char>(file), {});
    }
    read = true;
  }
  return texts[table];
}

// The real model, read once: an input that is not the model's file needs it only as it is.
const MagneticModel& RealModel() {
  static const MagneticModel model = MagneticModel::Load(Folder() / kMagneticModelFile);
  return model;
}

// Only the loaders that read the fuzzed table run: the others would read header lines only.
void LoadWith(const fs::path& folder, const std::string& table) {
  if (table == kMagneticModelFile) {
    LoadAirports(folder, MagneticModel::Load(folder / kMagneticModelFile));
  } else if (table == kNavaidsFile) {
    LoadNavaids(folder);
  } else if (table == kFixesFile) {
    LoadFixes(folder);
  } else {  // airports, runways, frequencies
    LoadAirports(folder, RealModel());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t table = data[0] % std::size(kTables);
  const fs::path& folder = Folder();
  Original(table);
  RealModel();
  // The table an earlier input wrote gets its header line back only when another table is
  // fuzzed: the loaders of this one read it anew anyway. One file write an input, not two.
  static std::size_t written = table;
  if (written != table) WriteText(folder / kTables[written], Original(written));
  written = table;
  WriteText(folder / kTables[table],
            std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    LoadWith(folder, kTables[table]);
  } catch (const NavDataError&) {
  }
  return 0;
}

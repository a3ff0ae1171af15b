// corvela-bitmaps: writes the vector sources of the gauge bitmaps from the gauge module's own
// layout tables, and turns their rasterised PNGs into the BMP files of the module's resources.
// tools/bitmaps/generate runs both steps with rsvg-convert between them.
//
//   corvela-bitmaps svg gauge/resources
//   corvela-bitmaps bmp airbus_mcdu.png gauge/resources/airbus_mcdu.bmp 24
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bitmap_sources.h"
#include "bmp_file.h"

namespace {

int WriteSources(const std::filesystem::path& folder) {
  for (const corvela::tools::BitmapSource& source : corvela::tools::kBitmapSources) {
    std::filesystem::path file = folder / (std::string(source.stem) + ".svg");
    std::ofstream out(file, std::ios::binary);
    out << corvela::tools::SourceSvg(source);
    if (!out) {
      std::cerr << "corvela-bitmaps: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}

int Usage() {
  std::cerr << "usage: corvela-bitmaps svg FOLDER\n"
               "       corvela-bitmaps bmp IN.png OUT.bmp 24|8\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "svg" && argc == 3) return WriteSources(argv[2]);
  if (command == "bmp" && argc == 5) {
    std::string error = corvela::tools::PngToBmp(argv[2], argv[3], std::stoi(argv[4]));
    if (error.empty()) return 0;
    std::cerr << "corvela-bitmaps: " << error << "\n";
    return 1;
  }
  return Usage();
}

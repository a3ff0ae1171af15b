// The module's three bitmaps and the vector source each is drawn from: file stems under
// gauge/resources (.svg, .bmp), resource ids, colour depth.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvela::tools {

struct BitmapSource {
  std::int32_t id;
  std::string_view stem;
  std::string_view gauge;  // the gauge whose face it is; empty for the band
  int bitsPerPixel;
};

inline constexpr std::array<BitmapSource, 3> kBitmapSources = {{
    {4096, "airbus_mcdu", "Airbus MCDU", 24},
    {4352, "boeing_cdu", "B737 CDU", 24},
    {4368, "highlight_band", "", 8},
}};

// The SVG of that bitmap as the gauge module's records draw it today.
std::string SourceSvg(const BitmapSource& source);

}  // namespace corvela::tools

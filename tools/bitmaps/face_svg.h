// The vector artwork of a gauge face and of the highlight band, written as SVG. The output
// depends only on the layout it is given, so the committed sources can be checked against it.
#pragma once

#include <string>

#include "face_layout.h"

namespace corvela::tools {

std::string FaceSvg(const Face& face);

// The band behind the Boeing first data line: the screen's own colour, so it is unseen until the
// module paints on it.
std::string BandSvg(std::int32_t width, std::int32_t height);

// The colour of the screen glass, as "#rrggbb".
inline constexpr const char* kScreenColour = "#0b100d";

}  // namespace corvela::tools

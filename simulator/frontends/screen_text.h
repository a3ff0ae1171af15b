// The screen of a gauge as plain text: title, six label/data row pairs, the bottom line.
#pragma once

#include <string>

#include "session.h"

namespace corvela::sim {

// Left lines start at the left edge, right lines end at the right edge, the Boeing centre
// lines sit in the middle; width grows to fit the longest row.
std::string FormatScreenText(const Screen& screen);

}  // namespace corvela::sim

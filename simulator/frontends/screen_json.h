// A window's screen as one JSON object, what the pilot sees: texts in UTF-8, colours as
// "0x00BBGGRR".
#pragma once

#include <string>

#include "session.h"

namespace corvela::sim {

std::string ScreenJson(const Screen& screen, std::string_view gaugeName);

}  // namespace corvela::sim

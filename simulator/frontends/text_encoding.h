// The gauge's texts are Windows-1252 bytes (0xB0 is the degree sign); front ends show UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace corvela::sim {

std::string Windows1252ToUtf8(std::string_view text);

}  // namespace corvela::sim

// Turns a rasterised PNG into the BMP file a gauge bitmap resource is: 24 bits per pixel, or
// 8 bits with a 256-colour palette.
#pragma once

#include <filesystem>
#include <string>

namespace corvela::tools {

// Empty on success, else what went wrong.
std::string PngToBmp(const std::filesystem::path& png, const std::filesystem::path& bmp,
                     int bitsPerPixel);

}  // namespace corvela::tools

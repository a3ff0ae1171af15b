// The bitmaps the gauge module handed the stand-in through its desktop services, kept as the
// bytes of their BMP files by resource id. One module per process, so one store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvela::sim {

using BitmapBytes = std::vector<std::uint8_t>;

// Keeps a copy: the module's bytes are only valid during its call.
void RegisterModuleBitmap(std::int32_t id, const std::uint8_t* bytes, std::size_t size);

// Null when the module handed over no bitmap with that id.
const BitmapBytes* FindModuleBitmap(std::int32_t id);

}  // namespace corvela::sim

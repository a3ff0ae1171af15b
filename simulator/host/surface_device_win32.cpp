#include <windows.h>

#include "host/surface.h"

namespace corvela::sim {

namespace {

// A device context with its bitmap selected; both go when the last owner lets go.
struct MemoryDevice {
  HDC context = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;

  ~MemoryDevice() {
    if (context != nullptr && previous != nullptr) SelectObject(context, previous);
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (context != nullptr) DeleteDC(context);
  }
};

}  // namespace

std::shared_ptr<void> NewSurfaceDevice(std::int32_t width, std::int32_t height) {
  auto device = std::make_shared<MemoryDevice>();
  device->context = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows, as the surface's pixels
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  device->bitmap = CreateDIBSection(device->context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (device->context == nullptr || device->bitmap == nullptr) return nullptr;
  device->previous = SelectObject(device->context, device->bitmap);
  // The module receives the context; the rest of the record stays alive behind it.
  return std::shared_ptr<void>(device, device->context);
}

}  // namespace corvela::sim

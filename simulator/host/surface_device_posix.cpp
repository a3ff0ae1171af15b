#include "host/surface.h"

namespace corvela::sim {

std::shared_ptr<void> NewSurfaceDevice(std::int32_t, std::int32_t) {
  return nullptr;
}

}  // namespace corvela::sim

#include "bitmap_sources.h"

#include <stdexcept>

#include "face_svg.h"
#include "host/gauge_roles.h"

namespace corvela::tools {

namespace {

const corvela::GaugeHeader& Gauge(std::string_view name) {
  for (const corvela::GaugeHeader* gauge : LinkedGauges()) {
    if (name == gauge->name) return *gauge;
  }
  throw std::runtime_error("the module has no gauge \"" + std::string(name) + "\"");
}

}  // namespace

std::string SourceSvg(const BitmapSource& source) {
  if (!source.gauge.empty()) return FaceSvg(FaceOf(Gauge(source.gauge)));
  const corvela::Element& band = sim::RolesOf(Gauge(sim::kBoeingGaugeName)).band->element;
  return BandSvg(band.width, band.height);
}

}  // namespace corvela::tools

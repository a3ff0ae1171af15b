#include "navdata/gps_module_link.h"

#include "core/fmc.h"
#include "host/sim_host.h"

namespace corvela {

GpsModuleLink::GpsModuleLink() {
  panel_ = Host().GetGpsPanelCallback(kGpsModuleName);
  aircraft_ = Host().GetGpsAircraftCallback(kGpsModuleName);
  values_ = aircraft_ != nullptr ? aircraft_->GetValues() : nullptr;
  FMC::Log("%X / %X / %X", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(panel_)),
           static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(aircraft_)),
           static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(values_)));
}

GpsModuleLink::~GpsModuleLink() {
  aircraft_ = nullptr;
  panel_ = nullptr;
  values_ = nullptr;
  pending_ = kNone;
  result_ = nullptr;
}

std::int32_t GpsModuleLink::PropertyId(const char* property) {
  std::int32_t id = 0;
  if (panel_ != nullptr) panel_->GetPropertyId(property, &id);
  return id;
}

double GpsModuleLink::GetNumber(const char* property) {
  double value = 0;
  if (values_ != nullptr) values_->GetNumber(PropertyId(property), &value);
  return value;
}

const char* GpsModuleLink::GetString(const char* property) {
  const char* text = nullptr;
  if (values_ != nullptr) values_->GetText(PropertyId(property), &text);
  return text;
}

void GpsModuleLink::SetNumber(const char* property, double value) {
  if (values_ != nullptr) values_->SetNumber(PropertyId(property), value);
}

void GpsModuleLink::SetString(const char* property, const char* text) {
  if (values_ != nullptr) values_->SetText(PropertyId(property), text);
}

}  // namespace corvela

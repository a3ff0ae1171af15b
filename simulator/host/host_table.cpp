#include "host/host_table.h"

#include "host/stand_in_host.h"

namespace corvela::sim {

namespace {

StandInHost& Current() {
  return *StandInHost::Current();
}

std::int32_t CORVELA_HOSTCALL IsPanelWindowVisible(std::int32_t windowIdent) {
  return Current().IsPanelWindowVisible(windowIdent) ? 1 : 0;
}

void CORVELA_HOSTCALL BindSharedVariable(corvela::TokenVariable* variable, const char* name) {
  variable->pointerWord = reinterpret_cast<corvela::HostWord>(Current().SharedData(name));
}

void CORVELA_HOSTCALL ReadTokenVariable(corvela::TokenVariable* variable) {
  Current().ReadTokenVariable(*variable);
}

std::int32_t CORVELA_HOSTCALL RegisterNamedVariable(const char* name) {
  return Current().RegisterNamedVariable(name);
}

double CORVELA_HOSTCALL GetNamedVariable(std::int32_t id) {
  return Current().NamedVariable(id);
}

void CORVELA_HOSTCALL SetNamedVariable(std::int32_t id, double value) {
  Current().SetNamedVariable(id, value);
}

std::int32_t CORVELA_HOSTCALL ExecuteCalculatorCode(const char* expression, double*, std::int32_t*,
                                                    const char** text) {
  const char* result =
      expression != nullptr ? Current().EvaluateTextExpression(expression) : nullptr;
  if (text != nullptr) *text = result;
  return result != nullptr;
}

std::int32_t CORVELA_HOSTCALL UnitsByName(const char* units) {
  return Current().UnitsByName(units);
}

std::int32_t CORVELA_HOSTCALL AircraftVariableByName(const char* variable) {
  return variable != nullptr ? Current().AircraftVariableByName(variable) : 0;
}

double CORVELA_HOSTCALL ReadAircraftVariable(std::int32_t variable, std::int32_t units,
                                             std::int32_t index) {
  return Current().ReadAircraftVariable(variable, units, index);
}

corvela::GpsPanel* CORVELA_HOSTCALL GetGpsPanelCallback(const char*) {
  return Current().gps().panel();
}

corvela::GpsAircraft* CORVELA_HOSTCALL GetGpsAircraftCallback(const char*) {
  return Current().gps().aircraft();
}

void CORVELA_HOSTCALL TriggerKeyEvent(std::uint32_t event, std::uint32_t value) {
  Current().TriggerKeyEvent(event, value);
}

// The gauges' standard routines hand over an element tree; this host runs the trees itself.
void CORVELA_HOSTCALL IgnoreElementTree(corvela::Element*) {}
void CORVELA_HOSTCALL IgnoreElementTreeWith(corvela::Element*, corvela::HostWord) {}

}  // namespace

void FillHostTable(corvela::SimHost& table) {
  table = {};
  table.IsPanelWindowVisible = IsPanelWindowVisible;
  table.QueryElementTree = IgnoreElementTree;
  table.InstallElementTree = IgnoreElementTreeWith;
  table.InitializeElementTree = IgnoreElementTree;
  table.UpdateElementTree = IgnoreElementTree;
  table.GenerateElementTree = IgnoreElementTreeWith;
  table.DrawElementTree = IgnoreElementTree;
  table.DestroyElementTree = IgnoreElementTree;
  table.BindSharedVariable = BindSharedVariable;
  table.ReadTokenVariable = ReadTokenVariable;
  table.RegisterNamedVariable = RegisterNamedVariable;
  table.GetNamedVariable = GetNamedVariable;
  table.SetNamedVariable = SetNamedVariable;
  table.ExecuteCalculatorCode = ExecuteCalculatorCode;
  table.UnitsByName = UnitsByName;
  table.AircraftVariableByName = AircraftVariableByName;
  table.ReadAircraftVariable = ReadAircraftVariable;
  table.GetGpsPanelCallback = GetGpsPanelCallback;
  table.GetGpsAircraftCallback = GetGpsAircraftCallback;
  table.TriggerKeyEvent = TriggerKeyEvent;
}

}  // namespace corvela::sim

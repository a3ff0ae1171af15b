#include "flightplan/flight_plan_edits.h"

#include "navdata/gps_module_link.h"

namespace corvela::flightplan {

FixedText<20> AirportIcao(const char* ident) {
  FixedText<20> icao;
  icao.Format("A      %s", ident);
  return icao;
}

void DescribeWaypointByIcao(GpsModuleLink& link, const char* icao) {
  link.SetString("FlightPlanNewWaypointICAO", icao);
}

void DescribeWaypointAt(GpsModuleLink& link, Position position, const char* ident) {
  link.SetNumber("FlightPlanNewWaypointLatitude", position.latitude);
  link.SetNumber("FlightPlanNewWaypointLongitude", position.longitude);
  link.SetString("FlightPlanNewWaypointIdent", ident);
}

double ActiveWaypoint(GpsModuleLink& link) {
  return link.GetNumber("FlightPlanActiveWaypoint");
}

// The index goes to the module as an unsigned number.
void AddWaypoint(GpsModuleLink& link, std::int32_t index) {
  link.SetNumber("FlightPlanAddWaypoint", static_cast<std::uint32_t>(index));
}

void SetActiveWaypoint(GpsModuleLink& link, double active) {
  link.SetNumber("FlightPlanActiveWaypoint", active);
}

}  // namespace corvela::flightplan

// A flight plan scripted into the fake GPS module, waypoint by waypoint.
#pragma once

#include <string>
#include <vector>

#include "fake_gps.h"

namespace corvela::testing {

struct PlanWaypoint {
  std::string icao;
  std::string ident;
  double latitude;
  double longitude;
  double type;
  std::string airway = "";
  double headingFromPrevious = 0;
  double metresFromPrevious = 0;
};

inline void ScriptPlan(FakeGps& gps, const std::vector<PlanWaypoint>& plan, bool active = true) {
  const std::string index = "FlightPlanWaypointIndex";
  std::vector<std::string> icaos, idents, airways;
  std::vector<double> latitudes, longitudes, types, headings, distances, altitudes;
  for (const PlanWaypoint& w : plan) {
    icaos.push_back(w.icao);
    idents.push_back(w.ident);
    airways.push_back(w.airway);
    latitudes.push_back(w.latitude);
    longitudes.push_back(w.longitude);
    types.push_back(w.type);
    headings.push_back(w.headingFromPrevious);
    distances.push_back(w.metresFromPrevious);
    altitudes.push_back(100);
  }
  gps.Set("FlightPlanWaypointsNumber", static_cast<double>(plan.size()));
  gps.Set("FlightPlanIsActiveFlightPlan", active ? 1.0 : 0.0);
  gps.SetIndexed("FlightPlanWaypointICAO", index, icaos);
  gps.SetIndexed("FlightPlanWaypointIdent", index, idents);
  gps.SetIndexed("FlightPlanWaypointAirwayIdent", index, airways);
  gps.SetIndexed("FlightPlanWaypointLatitude", index, latitudes);
  gps.SetIndexed("FlightPlanWaypointLongitude", index, longitudes);
  gps.SetIndexed("FlightPlanWaypointType", index, types);
  gps.SetIndexed("FlightPlanWaypointMagneticHeading", index, headings);
  gps.SetIndexed("FlightPlanWaypointDistance", index, distances);
  gps.SetIndexed("FlightPlanWaypointAltitude", index, altitudes);
}

// KSEA, SEA, KLAX.
inline std::vector<PlanWaypoint> SeattleToLosAngeles() {
  return {{"A      KSEA", "KSEA", 47.449, -122.309, 1},
          {"VK1    SEA ", "SEA", 47.435, -122.310, 3, "J1", 185, 1852.176},
          {"A      KLAX", "KLAX", 33.942, -118.408, 1, "", 160, 1852.176 * 800}};
}

}  // namespace corvela::testing

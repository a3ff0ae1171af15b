// Flight-plan files (".pln"): the simulator's AceXML flight-plan document, as the FMC's export
// and other planners write it. A short example of what a file holds:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <SimBase.Document Type="AceXML" version="1,0">
//       <FlightPlan.FlightPlan>
//           <Title>KSEA to KLAX</Title>
//           <Descr>TOVAQ - KSEA/16L, KLAX/25R</Descr>
//           <CruisingAlt>35000</CruisingAlt>
//           <ATCWaypoint id="SEA">
//               <ATCWaypointType>VOR</ATCWaypointType>
//               <WorldPosition>N47° 26' 07.34",W122° 18' 34.62",+000000.00</WorldPosition>
//               <ATCAirway>J1</ATCAirway>
//               <ICAO>
//                   <ICAORegion>K1</ICAORegion>
//                   <ICAOIdent>SEA</ICAOIdent>
//               </ICAO>
//           </ATCWaypoint>
//       </FlightPlan.FlightPlan>
//   </SimBase.Document>
//
// Only what makes the plan is read: the description, the cruising altitude (feet) and the
// waypoints; the departure and destination lines repeat the first and last waypoint.
//
//   PlnDocument document = ReadPlnFile("KSEA to KLAX.pln");   // throws PlnError
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "world/pln_coordinates.h"

namespace corvela::sim {

// A file that cannot be read or is no flight plan; the message names the file, the line where
// it is known, and the problem.
class PlnError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class PlnWaypointType { kAirport, kIntersection, kVor, kNdb, kUser };

struct PlnWaypoint {
  PlnWaypointType type = PlnWaypointType::kIntersection;
  std::string ident;
  std::string region;  // as written; may be blank
  WorldPosition world;
  std::string airway;
};

struct PlnDocument {
  std::string title;
  std::string description;
  std::optional<double> cruisingAltitudeFeet;
  std::vector<PlnWaypoint> waypoints;  // at least one
};

// `name` stands for the text in messages.
PlnDocument ParsePln(std::string_view text, const std::string& name);
PlnDocument ReadPlnFile(const std::filesystem::path& path);

}  // namespace corvela::sim

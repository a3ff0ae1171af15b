// The AceXML document of a flight plan. A short example of what it holds:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//
//   <SimBase.Document Type="AceXML" version="1,0">
//       <Descr>AceXML Document</Descr>
//       <FlightPlan.FlightPlan>
//           <Title>KSEA to KLAX</Title>
//           <Descr>TOVAQ - KSEA/16L, KLAX</Descr>
//           ...
//           <ATCWaypoint id="SEA">
//               <ATCWaypointType>VOR</ATCWaypointType>
//               <WorldPosition>N47° 26' 07.00",W122° 18' 36.00",+000000.00</WorldPosition>
//               (the altitude is that of the waypoint's constraint, +000000.00 without one)
//               <ICAO>
//                   <ICAORegion>K1</ICAORegion>
//                   <ICAOIdent>SEA</ICAOIdent>
//               </ICAO>
//           </ATCWaypoint>
//       </FlightPlan.FlightPlan>
//   </SimBase.Document>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/fmc.h"
#include "flightplan/flight_plan_export.h"
#include "flightplan/route_annotations.h"

namespace corvela {

namespace {

// Idents and texts come from the pilot and the GPS module: escaped so they cannot break the
// document.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

class Document {
 public:
  void Line(int tabs, const char* format, ...) CORVELA_PRINTF_FORMAT(3, 4) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    text_.append(tabs, '\t');
    text_ += buffer;
    text_ += "\r\n";
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

const char* WaypointType(const RouteWaypoint& waypoint) {
  switch (waypoint.icao.c_str()[0]) {
    case 'A':
      return "Airport";
    case 'V':
      return "VOR";
    case 'N':
      return "NDB";
    default:
      return "Intersection";
  }
}

// The coordinate texts share buffers: the latitude is copied before the longitude is made.
FixedText<80> PositionText(double latitude, double longitude) {
  FixedText<80> text(FMC::LatitudeFileText(latitude));
  text.Append(",");
  text.Append(FMC::LongitudeFileText(longitude));
  return text;
}

// The altitude a waypoint's constraint gives it, in feet: the value of an at, at or above and at
// or below constraint, the lower limit of a between one (the least the aircraft may be at);
// 0 without a constraint.
double ConstraintAltitudeFt(const FMC& fmc, const RouteWaypoint& waypoint) {
  if (!fmc.routeAnnotations) return 0;
  const RouteAnnotation* note = fmc.routeAnnotations->Find(waypoint);
  if (note == nullptr || note->altitudeKind == routes::Constraint::kNone) return 0;
  return note->altitude1Ft;
}

void WriteWaypoint(Document& document, const FMC& fmc, const RouteWaypoint& waypoint) {
  std::string ident = Escaped(waypoint.ident.view());
  document.Line(2, "<ATCWaypoint id=\"%s\">", ident.c_str());
  document.Line(3, "<ATCWaypointType>%s</ATCWaypointType>", WaypointType(waypoint));
  document.Line(3, "<WorldPosition>%s,%+010.2f</WorldPosition>",
                PositionText(waypoint.latitude, waypoint.longitude).c_str(),
                ConstraintAltitudeFt(fmc, waypoint));
  if (!waypoint.airway.Empty()) {
    document.Line(3, "<ATCAirway>%s</ATCAirway>", Escaped(waypoint.airway.view()).c_str());
  }
  document.Line(3, "<ICAO>");
  std::string_view icao = waypoint.icao.view();
  if (icao.size() >= 2) {
    document.Line(4, "<ICAORegion>%s</ICAORegion>", Escaped(icao.substr(1, 2)).c_str());
  }
  document.Line(4, "<ICAOIdent>%s</ICAOIdent>", ident.c_str());
  document.Line(3, "</ICAO>");
  document.Line(2, "</ATCWaypoint>");
}

// The ident as the header lines hold it: cut to 11 characters, without the blanks the cut may
// leave at its end, which a reader trims (the title would no longer read back as written).
std::string HeaderIdent(const RouteWaypoint& waypoint) {
  FixedText<12> cut(waypoint.ident.view());
  std::string_view text = cut.view();
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return Escaped(text);
}

std::string RunwaySuffix(const FixedText<10>& runway) {
  return runway.Empty() ? std::string() : "/" + Escaped(runway.view());
}

}  // namespace

std::string FlightPlanDocument(const FMC& fmc) {
  const RouteWaypoint& first = fmc.waypoints[0];
  const RouteWaypoint& last = fmc.waypoints[fmc.waypointCount - 1];
  std::string departure = HeaderIdent(first);
  std::string destination = HeaderIdent(last);

  Document document;
  document.Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  document.Line(0, "%s", "");
  document.Line(0, "<SimBase.Document Type=\"AceXML\" version=\"1,0\">");
  document.Line(1, "<Descr>AceXML Document</Descr>");
  document.Line(1, "<FlightPlan.FlightPlan>");
  document.Line(2, "<Title>%s to %s</Title>", departure.c_str(), destination.c_str());
  document.Line(2, "<Descr>TOVAQ - %s%s, %s%s</Descr>", departure.c_str(),
                RunwaySuffix(fmc.departureRunway).c_str(), destination.c_str(),
                RunwaySuffix(fmc.arrivalRunway).c_str());
  document.Line(2, "<FPType>IFR</FPType>");
  document.Line(2, "<RouteType>HighAlt</RouteType>");
  document.Line(2, "<CruisingAlt>%d</CruisingAlt>", fmc.cruiseAltitude);
  document.Line(2, "<DepartureID>%s</DepartureID>", departure.c_str());
  document.Line(2, "<DepartureLLA>%s,%+010.2f</DepartureLLA>",
                PositionText(first.latitude, first.longitude).c_str(), first.altitude);
  document.Line(2, "<DestinationID>%s</DestinationID>", destination.c_str());
  document.Line(2, "<DestinationLLA>%s,%+010.2f</DestinationLLA>",
                PositionText(last.latitude, last.longitude).c_str(), last.altitude);
  if (!fmc.departureRunway.Empty()) {
    document.Line(2, "<DeparturePosition>%s</DeparturePosition>",
                  Escaped(fmc.departureRunway.view()).c_str());
  }
  document.Line(2, "<DepartureName>%s</DepartureName>", departure.c_str());
  document.Line(2, "<DestinationName>%s</DestinationName>", destination.c_str());
  document.Line(2, "<AppVersion>");
  document.Line(3, "<AppVersionMajor>10</AppVersionMajor>");
  document.Line(3, "<AppVersionBuild>60905</AppVersionBuild>");
  document.Line(2, "</AppVersion>");
  for (std::uint32_t i = 0; i < fmc.waypointCount; ++i) {
    WriteWaypoint(document, fmc, fmc.waypoints[i]);
  }
  document.Line(1, "</FlightPlan.FlightPlan>");
  document.Line(0, "</SimBase.Document>");
  return document.Take();
}

}  // namespace corvela

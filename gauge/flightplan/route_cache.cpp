// The mirror of the simulator's active flight plan: copied into the route cache twice a second
// at most; a new first or last waypoint starts the lookup of that airport.
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "base/units.h"
#include "core/activities.h"
#include "core/fmc.h"
#include "flightplan/predictions.h"
#include "flightplan/route_annotations.h"
#include "flightplan/vertical_guidance.h"
#include "navdata/gps_module_link.h"

namespace corvela {

namespace {

std::int32_t Truncated(double value) {
  return static_cast<std::int32_t>(std::trunc(value));
}

// The plans this system writes describe themselves as "TOVAQ - KSEA/16L, KLAX/25R".
constexpr const char* kDescriptionMarker = "TOVAQ";

// The airport ident of a token: its last word before the slash ("TOVAQ - KSEA" gives KSEA).
std::string_view HintIdent(std::string_view beforeSlash) {
  while (!beforeSlash.empty() && beforeSlash.back() == ' ') beforeSlash.remove_suffix(1);
  std::size_t blank = beforeSlash.rfind(' ');
  return blank == std::string_view::npos ? beforeSlash : beforeSlash.substr(blank + 1);
}

// The runway after the slash of token 1 (departure) or 2 (arrival) of the description, taken
// only when the token names the airport it is for: a description left from another plan must
// not give a runway to a new departure or arrival.
void ReadRunwayHint(GpsModuleLink& link, int tokenNumber, std::string_view airportIdent,
                    FixedText<10>& runway) {
  const char* description = link.GetString(GpsProperty::kFlightPlanDescription);
  if (description == nullptr) return;
  FixedText<100> buffer(description);
  if (std::strncmp(buffer.c_str(), kDescriptionMarker, std::strlen(kDescriptionMarker)) != 0) {
    return;
  }
  std::string_view text = buffer.view();
  std::size_t firstComma = text.find(',');
  std::optional<std::string_view> token;
  if (tokenNumber == 1) {
    token = text.substr(0, firstComma);
  } else if (firstComma != std::string_view::npos) {
    std::string_view rest = text.substr(firstComma + 1);
    token = rest.substr(0, rest.find(','));
  }
  FixedText<100> tokenText(token.value_or(""));
  FMC::Log(tokenNumber == 1 ? "Token 1: %s" : "Token 2: %s", tokenText.c_str());
  if (!token) return;
  std::size_t slash = token->find('/');
  FixedText<100> fromSlash(slash != std::string_view::npos ? token->substr(slash) : "None");
  FMC::Log(tokenNumber == 1 ? "Dep Rwy: %s" : "Arr Rwy: %s", fromSlash.c_str());
  if (slash == std::string_view::npos) return;
  if (HintIdent(token->substr(0, slash)) != airportIdent) {
    FMC::Log("Runway hint for another airport ignored");
    return;
  }
  runway.Set(token->substr(slash + 1));
}

template <std::size_t N>
bool IsAirportKey(const FixedText<N>& icao) {
  return icao.c_str()[0] == 'A';
}

void ForgetAirport(AirportRecord& airport) {
  airport.ident.Clear();
  airport.runwayEndCount = 0;
  airport.frequencyCount = 0;
  airport.loaded = 0;
}

// Until the pilot enters a cruise altitude the FMC takes the plan's cruising altitude; after
// that the plan takes the FMC's, so the simulator flies what was entered, also on a new plan.
// A plan's cruising altitude above this is no altitude (and would not fit the field).
constexpr double kHighestPlanFeet = 1e6;

void KeepCruiseAltitude(FMC& fmc, GpsModuleLink& link) {
  const double planFeet = link.GetNumber(GpsProperty::kFlightPlanCruisingAltitude) * units::kFeetPerMetre;
  const bool planHasAltitude = planFeet > 0 && planFeet < kHighestPlanFeet;
  // The nearest 100 ft, halves up.
  const std::int32_t planAltitude =
      planHasAltitude ? static_cast<std::int32_t>(std::floor(planFeet / 100 + 0.5) * 100) : 0;
  if (fmc.cruiseAltitudeEntered) {
    if (planAltitude != fmc.cruiseAltitude) {
      link.SetNumber(GpsProperty::kFlightPlanCruisingAltitude, fmc.cruiseAltitude / units::kFeetPerMetre);
    }
  } else if (planHasAltitude) {
    fmc.cruiseAltitude = planAltitude;
  }
}

}  // namespace

void FMC::RefreshRouteCache() {
  if (!gpsLink) return;
  GpsModuleLink& link = *gpsLink;
  waypointCount = static_cast<std::uint32_t>(
      Truncated(link.GetNumber(GpsProperty::kFlightPlanWaypointsNumber)));
  planActive = link.GetNumber(GpsProperty::kFlightPlanIsActiveFlightPlan) != 0 && waypointCount > 0;
  if (!planActive) {
    ClearPublishedRunways();
    UpdatePredictions(*this);
    UpdateVerticalGuidance(*this);
    return;
  }
  if (capacity < waypointCount) {
    waypoints = std::make_unique<RouteWaypoint[]>(waypointCount);
    capacity = waypointCount;
  }

  KeepCruiseAltitude(*this, link);

  std::int32_t active = Truncated(gps::ActiveWaypoint(link));
  for (std::uint32_t i = 0; i < waypointCount; ++i) {
    link.SetNumber(GpsProperty::kFlightPlanWaypointIndex, i);
    RouteWaypoint& waypoint = waypoints[i];
    waypoint.latitude = link.GetNumber(GpsProperty::kFlightPlanWaypointLatitude);
    waypoint.longitude = link.GetNumber(GpsProperty::kFlightPlanWaypointLongitude);
    waypoint.altitude =
        link.GetNumber(GpsProperty::kFlightPlanWaypointAltitude) * units::kFeetPerMetre;
    const char* icao = link.GetString(GpsProperty::kFlightPlanWaypointICAO);
    waypoint.icao.Set(icao != nullptr ? icao : "");
    const char* ident = link.GetString(GpsProperty::kFlightPlanWaypointIdent);
    waypoint.ident.Set(ident != nullptr ? ident : "");
    waypoint.type = Truncated(link.GetNumber(GpsProperty::kFlightPlanWaypointType));
    waypoint.airway.Clear();
    waypoint.legCourse = 0;
    waypoint.legDistance = 0;
    if (static_cast<std::int32_t>(i) == active) {
      activeWaypointDistance =
          static_cast<float>(link.GetNumber(GpsProperty::kFlightPlanWaypointRemainingDistance)) /
          units::kMetresPerNauticalMile;
    }
    if (i > 0) {
      RouteWaypoint& previous = waypoints[i - 1];
      previous.legCourse =
          static_cast<float>(link.GetNumber(GpsProperty::kFlightPlanWaypointMagneticHeading));
      previous.legDistance = static_cast<float>(
          link.GetNumber(GpsProperty::kFlightPlanWaypointDistance) / units::kMetresPerNauticalMile);
      const char* airway = link.GetString(GpsProperty::kFlightPlanWaypointAirwayIdent);
      waypoint.airway.Set(airway != nullptr ? airway : "");
    }
  }
  // The airways of the waypoints the FMC inserted, which the GPS module does not keep.
  if (routeAnnotations) routeAnnotations->ApplyTo(waypoints.get(), waypointCount);
  remainingDistance =
      static_cast<float>(link.GetNumber(GpsProperty::kFlightPlanWaypointRemainingTotalDistance)) /
      units::kMetresPerNauticalMile;
  UpdatePredictions(*this);
  UpdateVerticalGuidance(*this);

  // Only an airport's key is requested as an airport: a navaid or fix at either end would
  // never answer and would hold every later lookup. Until an airport is there, there is none.
  const RouteWaypoint& departure = waypoints[0];
  if (!(departure.ident == lastDepartureIdent.view()) && activity == activities::kNone) {
    lastDepartureIdent.Set(departure.ident.view());
    departureRunway.Clear();
    if (IsAirportKey(departure.icao)) {
      Log("Must request information for departure '%s'", departure.ident.c_str());
      link.RequestAirport(lastDepartureIdent.c_str());
      activity = activities::kFromAirportCheck;
      ReadRunwayHint(link, 1, departure.ident.view(), departureRunway);
      arrivalEntryFollows = false;
    } else {
      Log("No departure airport: '%s' is not one", departure.ident.c_str());
      ForgetAirport(departureAirport);
      PublishDepartureRunway(RunwayEnd{});
    }
  }
  const RouteWaypoint& arrival = waypoints[waypointCount - 1];
  if (!(arrival.ident == lastArrivalIdent.view()) && activity == activities::kNone) {
    lastArrivalIdent.Set(arrival.ident.view());
    arrivalRunway.Clear();
    if (IsAirportKey(arrival.icao)) {
      Log("Must request information for arrival '%s'", arrival.ident.c_str());
      ReadRunwayHint(link, 2, arrival.ident.view(), arrivalRunway);
      link.RequestAirport(lastArrivalIdent.c_str());
      activity = activities::kToAirportDetails;
    } else {
      Log("No arrival airport: '%s' is not one", arrival.ident.c_str());
      ForgetAirport(arrivalAirport);
      PublishArrivalRunway(RunwayEnd{});
    }
  }
}

}  // namespace corvela

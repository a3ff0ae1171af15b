// Waypoints entered on a flight-plan line: by ident, by latitude and longitude, or by place,
// bearing and distance. Besides "N47 26.5/W122 18.3" and "SEA/090/12" the forms pilots type on
// either aircraft are read: "N4726.5W12218.3" and "4726.5N/12218.3W", and "SEA090/12".
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/module_state.h"
#include "base/units.h"
#include "core/activities.h"
#include "core/common_pages.h"
#include "core/entry_numbers.h"
#include "core/field_entries.h"
#include "core/fmc.h"
#include "core/messages.h"
#include "flightplan/flight_plan_edits.h"
#include "flightplan/route_points.h"
#include "hostapi/sim_host.h"
#include "navdata/gps_module_link.h"
#include "navdata/icao_key.h"
#include "navdata/magnetic_variation.h"

namespace corvela {

namespace {

// Numbers the latitude/longitude waypoints of every FMC: WPT-01, WPT-02, ...; never reset.
std::int32_t gLatLonWaypointCounter = 1;
const ModuleStateReset kResetLatLonCounter([] { gLatLonWaypointCounter = 1; });

constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;
constexpr double kMinutesPerDegree = 60;

// Splits at any of the separator characters, skipping empty fields as a tokenizer does.
template <std::size_t N>
int SplitFields(std::string_view text, std::string_view separators, FixedText<50> (&fields)[N]) {
  int count = 0;
  std::size_t position = 0;
  while (count < static_cast<int>(N)) {
    position = text.find_first_not_of(separators, position);
    if (position == std::string_view::npos) break;
    std::size_t end = text.find_first_of(separators, position);
    fields[count++].Set(text.substr(position, end - position));
    position = end;
  }
  return count;
}

// A place/bearing/distance waypoint lies at most half the earth's circumference away.
constexpr double kMaxBearingDistanceNm = 10800;

constexpr std::size_t kLatitudeDegreeDigits = 2;
constexpr std::size_t kLongitudeDegreeDigits = 3;
constexpr std::size_t kMinuteDigits = 2;
constexpr std::size_t kBearingDigits = 3;
constexpr int kDegreesPerTurn = 360;

// One coordinate of the packed forms: whole degrees of a fixed number of digits, then
// optionally two digits of minutes with a fraction ("4726.5", "47"), and its hemisphere letter.
struct PackedCoordinate {
  char hemisphere = 0;
  int degrees = 0;
  double minutes = 0;
};

std::optional<PackedCoordinate> ReadPackedDigits(std::string_view digits, std::size_t degreeDigits,
                                                 char hemisphere) {
  if (digits.size() < degreeDigits) return std::nullopt;
  FieldEntry<std::int32_t> degrees = WholeNumberEntry(digits.substr(0, degreeDigits), 0, 999);
  if (!degrees.accepted()) return std::nullopt;
  PackedCoordinate coordinate{hemisphere, degrees.value, 0};
  std::string_view minutes = digits.substr(degreeDigits);
  if (minutes.empty()) return coordinate;
  // Whole minutes are two digits, so that "4726.5" cannot be read as 47° 2.65'.
  const std::size_t point = std::min(minutes.find('.'), minutes.size());
  std::optional<double> read = ReadPlainDecimal(minutes);
  if (!read || point != kMinuteDigits) return std::nullopt;
  coordinate.minutes = *read;
  return coordinate;
}

bool IsOneOf(char c, std::string_view letters) {
  return letters.find(c) != std::string_view::npos;
}

struct PackedLatLon {
  PackedCoordinate latitude;
  PackedCoordinate longitude;
};

// "N4726.5W12218.3": the latitude's letter first, the longitude's where the longitude starts.
std::optional<PackedLatLon> ReadLetterFirstLatLon(std::string_view text) {
  if (text.empty() || !IsOneOf(text.front(), "NS")) return std::nullopt;
  const std::size_t split = text.find_first_of("EW");
  if (split == std::string_view::npos) return std::nullopt;
  auto latitude = ReadPackedDigits(text.substr(1, split - 1), kLatitudeDegreeDigits, text[0]);
  auto longitude = ReadPackedDigits(text.substr(split + 1), kLongitudeDegreeDigits, text[split]);
  if (!latitude || !longitude) return std::nullopt;
  return PackedLatLon{*latitude, *longitude};
}

// "4726.5N" and "12218.3W": each coordinate with its letter last.
std::optional<PackedLatLon> ReadLetterLastLatLon(std::string_view latitudeText,
                                                 std::string_view longitudeText) {
  if (latitudeText.empty() || longitudeText.empty()) return std::nullopt;
  const char north = latitudeText.back();
  const char east = longitudeText.back();
  if (!IsOneOf(north, "NS") || !IsOneOf(east, "EW")) return std::nullopt;
  latitudeText.remove_suffix(1);
  longitudeText.remove_suffix(1);
  auto latitude = ReadPackedDigits(latitudeText, kLatitudeDegreeDigits, north);
  auto longitude = ReadPackedDigits(longitudeText, kLongitudeDegreeDigits, east);
  if (!latitude || !longitude) return std::nullopt;
  return PackedLatLon{*latitude, *longitude};
}

// Signed degrees of a coordinate within its range; nullopt beyond it.
std::optional<double> SignedDegrees(const PackedCoordinate& coordinate, double maxDegrees,
                                    char negative) {
  double value = coordinate.minutes / kMinutesPerDegree + coordinate.degrees;
  if (coordinate.minutes >= kMinutesPerDegree || value > maxDegrees) return std::nullopt;
  return coordinate.hemisphere == negative ? -value : value;
}

std::optional<Position> PositionOf(const PackedLatLon& entry) {
  std::optional<double> latitude = SignedDegrees(entry.latitude, kMaxLatitude, 'S');
  std::optional<double> longitude = SignedDegrees(entry.longitude, kMaxLongitude, 'W');
  if (!latitude || !longitude) return std::nullopt;
  return Position{*latitude, *longitude};
}

// "SEA090": a place ident with the three digits of a bearing joined to it.
bool SplitPlaceBearing(std::string_view text, std::string_view& place, std::string_view& bearing) {
  if (text.size() <= kBearingDigits) return false;
  bearing = text.substr(text.size() - kBearingDigits);
  place = text.substr(0, text.size() - kBearingDigits);
  return bearing.find_first_not_of("0123456789") == std::string_view::npos &&
         !(place.back() >= '0' && place.back() <= '9');
}

}  // namespace

void FMC::InsertWaypointEntry(std::uint32_t index) {
  if (!gpsLink) return;
  if (deleteArmed) {
    DeleteRouteWaypoint(*this, index);
    deleteArmed = false;
    return;
  }
  if (scratchpad.Empty()) {
    OpenRouteEntryDetail(static_cast<std::int32_t>(index));
    return;
  }
  insertionIndex = static_cast<std::int32_t>(index);
  FixedText<50> fields[3];
  int count = SplitFields(scratchpad.view(), fieldSeparator.view(), fields);
  pbdBearing = -1;
  std::optional<PackedLatLon> packed =
      count == 1   ? ReadLetterFirstLatLon(fields[0].view())
      : count == 2 ? ReadLetterLastLatLon(fields[0].view(), fields[1].view())
                   : std::nullopt;
  std::string_view place;
  std::string_view bearing;
  if (packed) {
    Log("Lat/Long entered");
    std::optional<Position> position = PositionOf(*packed);
    if (!position) {
      message.Set(messages::kEntryOutOfRange);
      return;
    }
    Log("Waypoint Pos = %.4f / %.4f", position->latitude, position->longitude);
    InsertLatLonWaypoint(*position);
  } else if (count == 1) {
    SearchIdent(fields[0].c_str(), SearchKinds::kRouteWaypoints, SearchPurpose::kInsertWaypoint);
  } else if ((fields[0].c_str()[0] == 'N' || fields[0].c_str()[0] == 'S') &&
             (fields[1].c_str()[0] == 'E' || fields[1].c_str()[0] == 'W')) {
    EnterLatLon(fields[0].c_str(), fields[1].c_str());
  } else if (count == 2 && SplitPlaceBearing(fields[0].view(), place, bearing)) {
    FixedText<50> placeIdent(place);
    FixedText<4> bearingDigits(bearing);
    EnterPlaceBearingDistance(placeIdent.c_str(), bearingDigits.c_str(), fields[1].c_str());
  } else {
    EnterPlaceBearingDistance(fields[0].c_str(), fields[1].c_str(),
                              count > 2 ? fields[2].c_str() : nullptr);
  }
}

// Reads "N47 26.5" into signed degrees. An unreadable part sets "FORMAT ERROR"; any message
// still shown stops the entry. Degrees or minutes beyond a coordinate's range are refused.
std::optional<double> FMC::ReadCoordinate(const char* field, double maxDegrees, char negative) {
  FixedText<50> words[2];
  if (SplitFields(field, " ", words) == 0) {
    message.Set(messages::kFormatError);
    return std::nullopt;
  }
  std::optional<int> degrees = ReadWholeDegrees(words[0].view().substr(1));
  if (!degrees) {
    message.Set(messages::kFormatError);
    return std::nullopt;
  }
  double minutes = 0;
  if (!words[1].Empty()) {
    std::optional<double> read = ReadPlainDecimal(words[1].view());
    if (read) {
      minutes = *read;
    } else {
      message.Set(messages::kFormatError);
    }
  }
  if (!message.Empty()) return std::nullopt;
  double value = minutes / kMinutesPerDegree + *degrees;
  if (*degrees > maxDegrees || minutes >= kMinutesPerDegree || value > maxDegrees) {
    message.Set(messages::kEntryOutOfRange);
    return std::nullopt;
  }
  return words[0].c_str()[0] == negative ? -value : value;
}

void FMC::EnterLatLon(const char* latitudeField, const char* longitudeField) {
  Log("Lat/Long entered");
  std::optional<double> latitude = ReadCoordinate(latitudeField, kMaxLatitude, 'S');
  if (!latitude) return;
  std::optional<double> longitude = ReadCoordinate(longitudeField, kMaxLongitude, 'W');
  if (!longitude) return;
  Log("Waypoint Pos = %.4f / %.4f", *latitude, *longitude);
  InsertLatLonWaypoint({*latitude, *longitude});
}

void FMC::EnterPlaceBearingDistance(const char* place, const char* bearing, const char* distance) {
  Log("Place/Bearing/Distance entered");
  std::optional<int> degrees = ReadWholeDegrees(bearing);
  if (!degrees) {
    message.Set(messages::kFormatError);
    return;
  }
  // A bearing is 0 to 360 degrees; a larger one is not taken round the compass.
  if (*degrees > kDegreesPerTurn) {
    message.Set(messages::kEntryOutOfRange);
    return;
  }
  pbdBearing = *degrees;
  if (distance == nullptr) {
    message.Set(messages::kFormatError);
    return;
  }
  pbdDistance = -1;
  std::optional<double> nauticalMiles = ReadPlainDecimal(distance);
  if (!nauticalMiles) {
    message.Set(messages::kFormatError);
    return;
  }
  if (*nauticalMiles > kMaxBearingDistanceNm) {
    message.Set(messages::kEntryOutOfRange);
    return;
  }
  pbdDistance = static_cast<float>(*nauticalMiles);
  SearchIdent(place, SearchKinds::kRouteWaypoints, SearchPurpose::kBearingDistancePlace);
}

void FMC::InsertLatLonWaypoint(Position position) {
  if (!gpsLink) return;
  FixedText<10> name;
  name.Format("WPT-%02d", gLatLonWaypointCounter++);
  flightplan::InsertKeepingActive(*gpsLink, insertionIndex, [&] {
    flightplan::DescribeWaypointAt(*gpsLink, position, name.c_str());
  });
  Log("Inserted.");
  scratchpad.Clear();
  currentPage = common_pages::kRoute;
}

void FMC::RequestBearingDistancePlace(const char* icao) {
  if (!gpsLink) return;
  Log("Starting insertion waypoint located %d\xB0 / %.1fNM of %s", pbdBearing, pbdDistance, icao);
  gpsLink->RequestFacility(icao);
  activity = activities::kBearingDistancePlace;
}

bool FMC::RouteHasIdent(std::string_view ident) const {
  std::uint32_t records = waypointCount < capacity ? waypointCount : capacity;
  for (std::uint32_t i = 0; i < records; ++i) {
    if (waypoints[i].ident == ident) return true;
  }
  return false;
}

void FMC::InsertBearingDistanceWaypoint(const char* placeIcao, Position placePosition) {
  if (!gpsLink) return;
  // The bearing is magnetic at the place, whose variation may be far from the aircraft's.
  double variation = MagneticVariationAt(placePosition.latitude, placePosition.longitude);
  double angle = -(pbdBearing + variation) * units::kRadiansPerDegree;
  Position position = ProjectPosition(placePosition, pbdDistance, angle);
  Log("Computed position: %.4f / %.4f", position.latitude, position.longitude);

  FixedText<16> baseIdent = IdentOfIcaoKey(placeIcao);
  FixedText<20> name;
  int n = 1;
  do {
    name.Format("%s%d", baseIdent.c_str(), n++);
  } while (RouteHasIdent(name.view()));
  Log("Final name : %s", name.c_str());

  flightplan::InsertKeepingActive(*gpsLink, insertionIndex, [&] {
    flightplan::DescribeWaypointAt(*gpsLink, position, name.c_str());
  });
  Log("Inserted.");
  scratchpad.Clear();
  currentPage = common_pages::kRoute;
}

void FMC::InsertWaypointByIcao(const char* icao) {
  if (!gpsLink) return;
  Log("Insertion of %s at index %d", icao, insertionIndex);
  flightplan::InsertKeepingActive(*gpsLink, insertionIndex,
                                  [&] { flightplan::DescribeWaypointByIcao(*gpsLink, icao); });
  currentPage = common_pages::kRoute;
}

}  // namespace corvela

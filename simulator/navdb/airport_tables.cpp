// airports.csv, runways.csv and frequencies.csv:
//
//   ident,name,latitude,longitude,elevation_m,country,source
//   KSEA,SEATTLE-TACOMA INTL,47.449889,-122.311778,131.8,US,faa
//
//   airport,runway,end,latitude,longitude,elevation_m,true_heading_deg,length_m,width_m,
//     ils_ident,ils_type,ils_frequency_hz,ils_course_mag_deg          (one line in the file)
//   KSEA,16L-34R,16L,47.463795,-122.307750,131.8,180.34,3627.4,45.7,ISNQ,ILS,110300000,164.34
//
//   airport,type,name,frequency_hz
//   KSEA,TWR,Seattle Tower,119900000

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "navdb/csv_file.h"
#include "navdb/geodesy.h"
#include "navdb/row_checks.h"
#include "navdb/runway_geometry.h"
#include "navdb/table_loaders.h"

namespace corvela::navdb {

namespace {

namespace airport_column {
enum : std::size_t { kIdent, kName, kLatitude, kLongitude, kElevation, kCountry, kSource };
}
namespace runway_column {
enum : std::size_t {
  kAirport,
  kRunway,
  kEnd,
  kLatitude,
  kLongitude,
  kElevation,
  kTrueHeading,
  kLength,
  kWidth,
  kIlsIdent,
  kIlsType,
  kIlsFrequency,
  kIlsCourse
};
}
namespace frequency_column {
enum : std::size_t { kAirport, kType, kName, kFrequency };
}

// The place of each airport in the list by its ident, for the rows of the other tables. The
// importer writes the airports in ident order: while they come so, the list itself is searched by
// halving; an airport out of order moves every ident to a hash table.
class AirportsByIdent {
 public:
  explicit AirportsByIdent(const std::vector<Airport>& airports) : airports_(airports) {}

  // Takes the list's last airport; false when its ident is there already.
  bool AddLast() {
    const std::size_t index = airports_.size() - 1;
    const std::string& ident = airports_[index].ident;
    if (hashed_.empty()) {
      if (index == 0 || airports_[index - 1].ident < ident) return true;
      if (airports_[index - 1].ident == ident) return false;
      for (std::size_t i = 0; i < index; ++i) hashed_.emplace(airports_[i].ident, i);
    }
    return hashed_.emplace(ident, index).second;
  }

  std::optional<std::size_t> Find(std::string_view ident) const {
    if (!hashed_.empty()) {
      const auto found = hashed_.find(std::string(ident));
      if (found == hashed_.end()) return std::nullopt;
      return found->second;
    }
    const auto found = std::lower_bound(
        airports_.begin(), airports_.end(), ident,
        [](const Airport& airport, std::string_view wanted) { return airport.ident < wanted; });
    if (found == airports_.end() || found->ident != ident) return std::nullopt;
    return static_cast<std::size_t>(found - airports_.begin());
  }

 private:
  const std::vector<Airport>& airports_;
  std::unordered_map<std::string, std::size_t> hashed_;  // empty while the idents come in order
};

void ReadAirports(const std::filesystem::path& folder, std::vector<Airport>& airports,
                  AirportsByIdent& byIdent) {
  using namespace airport_column;
  const CsvFile file(folder / kAirportsFile, {"ident", "name", "latitude", "longitude",
                                              "elevation_m", "country", "source"});
  airports.reserve(file.LineCount());
  file.ForEachRow([&](const CsvRow& row) {
    Airport airport;
    airport.ident = CheckedIdent(row, kIdent);
    airport.name = row.text(kName);
    airport.position = CheckedPosition(row, kLatitude, kLongitude);
    airport.elevationMetres = row.Number(kElevation);
    airport.country = row.text(kCountry);
    airports.push_back(std::move(airport));
    if (!byIdent.AddLast()) row.fail("airport " + airports.back().ident + " is listed twice");
  });
}

// The airport a row belongs to. Rows come grouped by airport, so the previous row's airport
// is tried first.
class AirportFinder {
 public:
  AirportFinder(std::vector<Airport>& airports, const AirportsByIdent& byIdent)
      : airports_(airports), byIdent_(byIdent) {}

  Airport& of(const CsvRow& row, std::size_t column) {
    const std::string_view ident = row.text(column);
    if (last_ != nullptr && last_->ident == ident) return *last_;
    const auto found = byIdent_.Find(ident);
    if (!found) row.fail("airport " + std::string(ident) + " is not in " + kAirportsFile);
    last_ = &airports_[*found];
    return *last_;
  }

 private:
  std::vector<Airport>& airports_;
  const AirportsByIdent& byIdent_;
  Airport* last_ = nullptr;
};

std::unique_ptr<Localizer> LocalizerOf(const CsvRow& row) {
  using namespace runway_column;
  if (row.text(kIlsIdent).empty()) return nullptr;
  auto localizer = std::make_unique<Localizer>();
  localizer->ident = CheckedIdent(row, kIlsIdent);
  localizer->label = row.text(kIlsType);
  if (localizer->label.size() != 3) row.fail("ils_type must be three letters such as ILS");
  localizer->frequencyHz = row.WholeNumber(kIlsFrequency);
  localizer->courseMagneticDeg = row.OptionalNumber(kIlsCourse);
  return localizer;
}

// Adds one end to the airport's runway of that name, which the previous rows may have begun.
void AddRunwayEnd(const CsvRow& row, Airport& airport,
                  std::vector<std::optional<double>>& headings) {
  using namespace runway_column;
  const std::string_view runwayName = row.text(kRunway);
  const bool continues = !airport.runways.empty() &&
                         airport.runways.back().designation == runwayName &&
                         airport.runways.back().ends.size() < EndCountOf(runwayName);
  if (!continues) {
    Runway runway;
    runway.designation = runwayName;
    runway.lengthMetres = row.Number(kLength);
    runway.widthMetres = row.OptionalNumber(kWidth).value_or(0.0);
    runway.ends.reserve(EndCountOf(runwayName));
    airport.runways.push_back(std::move(runway));
  }
  Runway& runway = airport.runways.back();
  RunwayEnd end;
  end.designation = row.text(kEnd);
  if (!IsEndOfRunway(end.designation, runway.designation, runway.ends.size())) {
    row.fail("end " + end.designation + " is not the next end of runway " + runway.designation);
  }
  const auto latitude = row.OptionalNumber(kLatitude);
  const auto longitude = row.OptionalNumber(kLongitude);
  if (latitude.has_value() != longitude.has_value()) row.fail("half a threshold position");
  if (latitude) {
    end.threshold = CheckedPosition(row, kLatitude, kLongitude);
    end.thresholdKnown = true;
  }
  end.elevationMetres = row.OptionalNumber(kElevation).value_or(airport.elevationMetres);
  end.localizer = LocalizerOf(row);
  headings.push_back(row.OptionalNumber(kTrueHeading));
  runway.ends.push_back(std::move(end));
}

void ReadRunways(const std::filesystem::path& folder, std::vector<Airport>& airports,
                 const AirportsByIdent& byIdent, const MagneticModel& model) {
  using namespace runway_column;
  const CsvFile file(
      folder / kRunwaysFile,
      {"airport", "runway", "end", "latitude", "longitude", "elevation_m", "true_heading_deg",
       "length_m", "width_m", "ils_ident", "ils_type", "ils_frequency_hz", "ils_course_mag_deg"});
  // Headings as the file gives them, per airport and end, until the geometry is completed.
  std::vector<std::vector<std::optional<double>>> headings(airports.size());
  AirportFinder finder(airports, byIdent);
  file.ForEachRow([&](const CsvRow& row) {
    Airport& airport = finder.of(row, kAirport);
    AddRunwayEnd(row, airport, headings[&airport - airports.data()]);
  });
  for (std::size_t a = 0; a < airports.size(); ++a) {
    CompleteRunwayGeometry(airports[a], headings[a], model);
  }
}

void ReadFrequencies(const std::filesystem::path& folder, std::vector<Airport>& airports,
                     const AirportsByIdent& byIdent) {
  using namespace frequency_column;
  const CsvFile file(folder / kFrequenciesFile, {"airport", "type", "name", "frequency_hz"});
  AirportFinder finder(airports, byIdent);
  file.ForEachRow([&](const CsvRow& row) {
    Airport& airport = finder.of(row, kAirport);
    airport.frequencies.push_back(
        {std::string(row.text(kType)), std::string(row.text(kName)), row.WholeNumber(kFrequency)});
  });
}

}  // namespace

std::vector<Airport> LoadAirports(const std::filesystem::path& folder, const MagneticModel& model) {
  std::vector<Airport> airports;
  AirportsByIdent byIdent(airports);
  ReadAirports(folder, airports, byIdent);
  ReadRunways(folder, airports, byIdent, model);
  ReadFrequencies(folder, airports, byIdent);
  // The importer writes them in order; sorting moves whole airports, so only when needed.
  const auto byIdentOrder = [](const Airport& a, const Airport& b) { return a.ident < b.ident; };
  if (!std::is_sorted(airports.begin(), airports.end(), byIdentOrder)) {
    std::sort(airports.begin(), airports.end(), byIdentOrder);
  }
  return airports;
}

}  // namespace corvela::navdb

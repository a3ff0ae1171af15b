#include "navdb/navdb.h"

#include <algorithm>

#include "navdb/table_loaders.h"

namespace corvela::navdb {

NavDatabase NavDatabase::Load(const std::filesystem::path& folder) {
  NavDatabase db;
  db.magneticModel_ = MagneticModel::Load(folder / kMagneticModelFile);
  db.airports_ = LoadAirports(folder, db.magneticModel_);
  std::vector<Navaid> navaids = LoadNavaids(folder);
  const auto vorCount = static_cast<std::size_t>(std::count_if(
      navaids.begin(), navaids.end(), [](const Navaid& n) { return n.kind == FacilityKind::Vor; }));
  db.vors_.reserve(vorCount);
  db.ndbs_.reserve(navaids.size() - vorCount);
  for (auto& navaid : navaids) {
    (navaid.kind == FacilityKind::Vor ? db.vors_ : db.ndbs_).push_back(std::move(navaid));
  }
  db.fixes_ = LoadFixes(folder);
  db.BuildIdentIndex();
  db.BuildStationIndex();
  db.routes_ = routes::RouteFile::Load(folder / routes::kRouteFileName, db.routesProblem_);
  return db;
}

std::filesystem::path NavDatabase::DefaultFolder() {
  return CORVELA_DEFAULT_NAVDATA_DIR;
}

void NavDatabase::BuildIdentIndex() {
  auto index = [](std::size_t i) { return static_cast<std::uint32_t>(i); };
  identIndex_.Reserve(FacilityKind::Airport, airports_.size());
  identIndex_.Reserve(FacilityKind::Vor, vors_.size());
  identIndex_.Reserve(FacilityKind::Ndb, ndbs_.size());
  identIndex_.Reserve(FacilityKind::Waypoint, fixes_.size());
  for (std::size_t i = 0; i < airports_.size(); ++i) {
    identIndex_.Add(MakeIndexedFacility(FacilityKind::Airport, "", airports_[i].ident, index(i)));
  }
  for (const auto* list : {&vors_, &ndbs_}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Navaid& navaid = (*list)[i];
      identIndex_.Add(MakeIndexedFacility(navaid.kind, navaid.region, navaid.ident, index(i)));
    }
  }
  for (std::size_t i = 0; i < fixes_.size(); ++i) {
    identIndex_.Add(
        MakeIndexedFacility(FacilityKind::Waypoint, fixes_[i].region, fixes_[i].ident, index(i)));
  }
  identIndex_.Sort();
}

namespace {

std::size_t LocalizerCount(const std::vector<Airport>& airports) {
  std::size_t count = 0;
  for (const auto& airport : airports) {
    for (const auto& runway : airport.runways) {
      for (const auto& end : runway.ends) count += end.localizer ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

void NavDatabase::BuildStationIndex() {
  std::vector<Station> stations;
  stations.reserve(vors_.size() + ndbs_.size() + LocalizerCount(airports_));
  auto addNavaids = [&](const std::vector<Navaid>& list, StationKind kind) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      stations.push_back({kind, list[i].ident, list[i].frequencyHz, list[i].position,
                          static_cast<std::uint32_t>(i)});
    }
  };
  addNavaids(vors_, StationKind::Vor);
  addNavaids(ndbs_, StationKind::Ndb);
  for (std::size_t a = 0; a < airports_.size(); ++a) {
    for (const auto& runway : airports_[a].runways) {
      for (const auto& end : runway.ends) {
        if (!end.localizer) continue;
        stations.push_back({StationKind::Localizer, end.localizer->ident,
                            end.localizer->frequencyHz, end.localizer->antennaPosition,
                            static_cast<std::uint32_t>(a), end.trueHeadingDeg});
      }
    }
  }
  stationIndex_.Build(std::move(stations));
}

std::optional<IndexedFacility> NavDatabase::FindKey(std::string_view icaoKey) const {
  return identIndex_.WithKey(icaoKey);
}

namespace {

template <typename Record>
const Record* RecordOf(const std::optional<IndexedFacility>& found, FacilityKind kind,
                       const std::vector<Record>& list) {
  return found && found->kind == kind ? &list[found->index] : nullptr;
}

}  // namespace

const Airport* NavDatabase::AirportByKey(std::string_view icaoKey) const {
  return RecordOf(FindKey(icaoKey), FacilityKind::Airport, airports_);
}

const Navaid* NavDatabase::VorByKey(std::string_view icaoKey) const {
  return RecordOf(FindKey(icaoKey), FacilityKind::Vor, vors_);
}

const Navaid* NavDatabase::NdbByKey(std::string_view icaoKey) const {
  return RecordOf(FindKey(icaoKey), FacilityKind::Ndb, ndbs_);
}

const Fix* NavDatabase::FixByKey(std::string_view icaoKey) const {
  return RecordOf(FindKey(icaoKey), FacilityKind::Waypoint, fixes_);
}

std::vector<IndexedFacility> NavDatabase::WithIdent(std::string_view ident, KindSet kinds) const {
  return identIndex_.WithIdent(ident, kinds);
}

std::vector<IndexedFacility> NavDatabase::IcaoSearch(std::string_view entered,
                                                     KindSet kinds) const {
  auto matches = identIndex_.WithIdent(entered, kinds);
  if (!matches.empty()) return matches;
  if (auto next = identIndex_.FirstAfter(entered, kinds)) return {*next};
  return {};
}

Position NavDatabase::PositionOf(const IndexedFacility& facility) const {
  switch (facility.kind) {
    case FacilityKind::Airport:
      return airports_[facility.index].position;
    case FacilityKind::Vor:
      return vors_[facility.index].position;
    case FacilityKind::Ndb:
      return ndbs_[facility.index].position;
    case FacilityKind::Waypoint:
      return fixes_[facility.index].position;
  }
  return {};
}

std::vector<StationHit> NavDatabase::StationsWithin(
    const Position& from, double rangeNm, std::optional<std::uint32_t> frequencyHz) const {
  return stationIndex_.Within(from, rangeNm, frequencyHz);
}

std::optional<StationHit> NavDatabase::NearestOnFrequency(const Position& from,
                                                          std::uint32_t frequencyHz,
                                                          double rangeNm) const {
  const auto hits = stationIndex_.Within(from, rangeNm, frequencyHz);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

double NavDatabase::MagneticVariationDeg(const Position& position, double decimalYear) const {
  return magneticModel_.DeclinationDeg(position, 0.0, decimalYear);
}

}  // namespace corvela::navdb

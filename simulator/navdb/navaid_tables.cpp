// navaids.csv and fixes.csv:
//
//   kind,ident,region,type,name,latitude,longitude,elevation_m,frequency_hz
//   V,SEA,K1,VORTAC,SEATTLE,47.435373,-122.309616,106.2,116800000
//
//   ident,region,latitude,longitude
//   AAALL,K6,42.120189,-71.141761
#include "csv_file.h"
#include "row_checks.h"
#include "table_loaders.h"

namespace corvela::navdb {

namespace {

namespace navaid_column {
enum : std::size_t {
  kKind,
  kIdent,
  kRegion,
  kType,
  kName,
  kLatitude,
  kLongitude,
  kElevation,
  kFrequency
};
}
namespace fix_column {
enum : std::size_t { kIdent, kRegion, kLatitude, kLongitude };
}

FacilityKind navaidKindOf(const CsvRow& row) {
  const std::string_view kind = row.text(navaid_column::kKind);
  if (kind == "V") return FacilityKind::Vor;
  if (kind == "N") return FacilityKind::Ndb;
  row.fail("kind must be V or N");
}

}  // namespace

std::vector<Navaid> loadNavaids(const std::filesystem::path& folder) {
  using namespace navaid_column;
  const CsvFile file(folder / kNavaidsFile, {"kind", "ident", "region", "type", "name", "latitude",
                                             "longitude", "elevation_m", "frequency_hz"});
  std::vector<Navaid> navaids;
  navaids.reserve(file.lineCount());
  file.forEachRow([&](const CsvRow& row) {
    Navaid navaid;
    navaid.kind = navaidKindOf(row);
    navaid.ident = checkedIdent(row, kIdent);
    navaid.region = checkedRegion(row, kRegion);
    navaid.type = row.text(kType);
    navaid.name = row.text(kName);
    navaid.position = checkedPosition(row, kLatitude, kLongitude);
    navaid.elevationMetres = row.optionalNumber(kElevation).value_or(0.0);
    navaid.frequencyHz = row.wholeNumber(kFrequency);
    navaids.push_back(std::move(navaid));
  });
  return navaids;
}

std::vector<Fix> loadFixes(const std::filesystem::path& folder) {
  using namespace fix_column;
  const CsvFile file(folder / kFixesFile, {"ident", "region", "latitude", "longitude"});
  std::vector<Fix> fixes;
  fixes.reserve(file.lineCount());
  file.forEachRow([&](const CsvRow& row) {
    fixes.push_back({std::string(checkedIdent(row, kIdent)),
                     std::string(checkedRegion(row, kRegion)),
                     checkedPosition(row, kLatitude, kLongitude)});
  });
  return fixes;
}

}  // namespace corvela::navdb

#include "navdata/routes/route_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace corvela::routes {

static_assert(std::endian::native == std::endian::little,
              "the route file is little endian and read in place");

namespace {

constexpr char kMagic[8] = {'C', 'O', 'R', 'V', 'R', 'T', 'E', '\x1a'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 68;
constexpr std::size_t kCycleBytes = 10;
constexpr std::size_t kRecordBytes[] = {16, 16, 8, 16, 36, 16, 24};
constexpr std::uint16_t kNoValue = 0xFFFF;
constexpr double kMicroDegrees = 1e6;
// The file's largest plausible size: a corrupted count must not make the reader allocate.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

template <typename T>
T Read(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A zero-padded text field: up to its first zero byte.
std::string_view Text(const std::uint8_t* at, std::size_t width) {
  const char* chars = reinterpret_cast<const char*>(at);
  return {chars, static_cast<std::size_t>(std::find(chars, chars + width, '\0') - chars)};
}

std::optional<double> Scaled(std::uint16_t raw, double scale) {
  if (raw == kNoValue) return std::nullopt;
  return raw / scale;
}

bool IsPrintable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < 127; });
}

bool InRange(std::uint32_t first, std::uint32_t count, std::uint32_t total) {
  return first <= total && count <= total - first;
}

constexpr std::string_view kPointKinds = "AVNWROU";

}  // namespace

std::uint32_t PayloadChecksum(const std::uint8_t* payload, std::size_t size) {
  constexpr std::uint64_t kBasis = 0xCBF29CE484222325ull;
  constexpr std::uint64_t kPrime = 0x100000001B3ull;
  constexpr int kLanes = 4;
  std::uint64_t lanes[kLanes] = {kBasis, kBasis, kBasis, kBasis};
  const std::size_t words = (size + 7) / 8;
  std::size_t w = 0;
  // Whole blocks of four words, one to each lane: the lanes' multiplications overlap.
  for (; w + kLanes <= size / 8; w += kLanes) {
    for (int k = 0; k < kLanes; ++k) {
      std::uint64_t word;
      std::memcpy(&word, payload + (w + k) * 8, 8);
      lanes[k] = (lanes[k] ^ word) * kPrime;
    }
  }
  for (; w < words; ++w) {
    std::uint64_t word = 0;
    std::memcpy(&word, payload + w * 8, std::min<std::size_t>(8, size - w * 8));
    std::uint64_t& lane = lanes[w % kLanes];
    lane = (lane ^ word) * kPrime;
  }
  const std::uint64_t combined = lanes[0] ^ std::rotl(lanes[1], 17) ^ std::rotl(lanes[2], 31) ^
                                 std::rotl(lanes[3], 47);
  return static_cast<std::uint32_t>(combined ^ (combined >> 32));
}

std::optional<RouteFile> RouteFile::Load(const std::filesystem::path& path,
                                         std::string& problem) {
  MappedFile::Problem failure{};
  std::optional<MappedFile> mapped = MappedFile::Open(path, kMaxFileBytes, failure);
  if (!mapped) {
    switch (failure) {
      case MappedFile::Problem::kMissing:
        problem = "missing: " + path.string();
        break;
      case MappedFile::Problem::kUnreadable:
        problem = "unreadable: " + path.string();
        break;
      case MappedFile::Problem::kTooLarge:
        problem = "damaged: too large";
        break;
    }
    return std::nullopt;
  }
  RouteFile file;
  file.bytes_ = mapped->bytes();
  file.mapped_ = std::move(mapped);
  if (!file.ParseBytes(problem)) return std::nullopt;
  return file;
}

std::optional<RouteFile> RouteFile::Parse(std::vector<std::uint8_t> bytes, std::string& problem) {
  RouteFile file;
  file.given_ = std::move(bytes);
  file.bytes_ = file.given_;
  if (!file.ParseBytes(problem)) return std::nullopt;
  return file;
}

bool RouteFile::ParseBytes(std::string& problem) {
  auto fail = [&](const char* what) {
    problem = what;
    return false;
  };
  if (bytes_.size() < kHeaderBytes || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0) {
    return fail("damaged: not a route file");
  }
  const std::uint8_t* header = bytes_.data();
  if (Read<std::uint32_t>(header + 8) != kVersion) return fail("damaged: unknown version");
  const std::uint32_t payloadBytes = Read<std::uint32_t>(header + 12);
  if (payloadBytes != bytes_.size() - kHeaderBytes) return fail("damaged: truncated or extended");
  if (PayloadChecksum(header + kHeaderBytes, payloadBytes) != Read<std::uint32_t>(header + 16)) {
    return fail("damaged: checksum");
  }
  airwayCycle_ = std::string(Text(header + 20, kCycleBytes));
  procedureCycle_ = std::string(Text(header + 30, kCycleBytes));
  std::uint64_t offset = kHeaderBytes;
  for (int s = 0; s < kSectionCount; ++s) {
    counts_[s] = Read<std::uint32_t>(header + 40 + 4 * s);
    offsets_[s] = static_cast<std::size_t>(offset);
    offset += static_cast<std::uint64_t>(counts_[s]) * kRecordBytes[s];
  }
  if (offset != bytes_.size()) return fail("damaged: section sizes");
  if (!IsPrintable(airwayCycle_) || !IsPrintable(procedureCycle_)) {
    return fail("damaged: cycle dates");
  }
  return CheckReferences(problem);
}

// Every index inside its section, every enumeration in range, positions on the earth, and the
// airports and airways sorted as the lookups' binary searches need.
bool RouteFile::CheckReferences(std::string& problem) const {
  auto fail = [&](const char* what) {
    problem = std::string("damaged: ") + what;
    return false;
  };
  for (std::uint32_t i = 0; i < counts_[kPoints]; ++i) {
    const std::uint8_t* r = Record(kPoints, i);
    const char kind = static_cast<char>(r[7]);
    const std::int32_t lat = Read<std::int32_t>(r + 8);
    const std::int32_t lon = Read<std::int32_t>(r + 12);
    if (kPointKinds.find(kind) == std::string_view::npos || kind == '\0') return fail("point kind");
    if (lat < -90'000'000 || lat > 90'000'000 || lon < -180'000'000 || lon > 180'000'000) {
      return fail("point position");
    }
  }
  for (std::uint32_t i = 0; i < counts_[kAirways]; ++i) {
    const Airway a = airway(i);
    if (static_cast<std::uint8_t>(a.area) > 2) return fail("airway area");
    if (!InRange(a.firstPoint, a.pointCount, counts_[kAirwayPoints])) return fail("airway points");
    if (i > 0) {
      const Airway before = airway(i - 1);
      if (before.designation > a.designation ||
          (before.designation == a.designation && before.area >= a.area)) {
        return fail("airway order");
      }
    }
  }
  for (std::uint32_t i = 0; i < counts_[kAirwayPoints]; ++i) {
    if (airwayPoint(i).point >= counts_[kPoints]) return fail("airway point");
  }
  for (std::uint32_t i = 0; i < counts_[kAirports]; ++i) {
    const std::uint8_t* r = Record(kAirports, i);
    if (!InRange(Read<std::uint32_t>(r + 8), Read<std::uint32_t>(r + 12), counts_[kProcedures])) {
      return fail("airport procedures");
    }
    if (i > 0 && !(AirportIdent(i - 1) < AirportIdent(i))) return fail("airport order");
  }
  for (std::uint32_t i = 0; i < counts_[kProcedures]; ++i) {
    const std::uint8_t* r = Record(kProcedures, i);
    if (r[22] < 1 || r[22] > 3 || r[23] >= kApproachTypeCount) return fail("procedure type");
    const Procedure p = procedure(i);
    if (!InRange(p.firstTransition, p.transitionCount, counts_[kTransitions])) {
      return fail("procedure transitions");
    }
  }
  for (std::uint32_t i = 0; i < counts_[kTransitions]; ++i) {
    const Transition t = transition(i);
    if (static_cast<std::uint8_t>(t.role) > 4) return fail("transition role");
    if (!InRange(t.firstLeg, t.legCount, counts_[kLegs])) return fail("transition legs");
  }
  for (std::uint32_t i = 0; i < counts_[kLegs]; ++i) {
    const std::uint8_t* r = Record(kLegs, i);
    if (r[0] >= kPathTerminatorCount || r[1] > 4 || r[2] > 4) return fail("leg codes");
    const std::uint32_t fix = Read<std::uint32_t>(r + 4);
    if (fix != kNoPoint && fix >= counts_[kPoints]) return fail("leg fix");
  }
  return true;
}

const std::uint8_t* RouteFile::Record(Section section, std::uint32_t index) const {
  return bytes_.data() + offsets_[section] + std::size_t{index} * kRecordBytes[section];
}

Point RouteFile::point(std::uint32_t index) const {
  const std::uint8_t* r = Record(kPoints, index);
  return {Text(r, 5), Text(r + 5, 2), static_cast<PointKind>(r[7]),
          Read<std::int32_t>(r + 8) / kMicroDegrees, Read<std::int32_t>(r + 12) / kMicroDegrees};
}

Airway RouteFile::airway(std::uint32_t index) const {
  const std::uint8_t* r = Record(kAirways, index);
  return {Text(r, 7), static_cast<AirwayArea>(r[7]), Read<std::uint32_t>(r + 8),
          Read<std::uint32_t>(r + 12)};
}

AirwayPoint RouteFile::airwayPoint(std::uint32_t index) const {
  const std::uint8_t* r = Record(kAirwayPoints, index);
  return {Read<std::uint32_t>(r), Read<std::int32_t>(r + 4)};
}

Procedure RouteFile::procedure(std::uint32_t index) const {
  const std::uint8_t* r = Record(kProcedures, index);
  return {Text(r, 16),
          Text(r + 16, 6),
          static_cast<ProcedureType>(r[22]),
          static_cast<ApproachType>(r[23]),
          Text(r + 24, 4),
          Read<std::uint32_t>(r + 28),
          Read<std::uint32_t>(r + 32)};
}

Transition RouteFile::transition(std::uint32_t index) const {
  const std::uint8_t* r = Record(kTransitions, index);
  return {Text(r, 6), static_cast<TransitionRole>(r[6]), Read<std::uint32_t>(r + 8),
          Read<std::uint32_t>(r + 12)};
}

Leg RouteFile::leg(std::uint32_t index) const {
  const std::uint8_t* r = Record(kLegs, index);
  Leg leg;
  leg.path = static_cast<PathTerminator>(r[0]);
  leg.altitudeKind = static_cast<Constraint>(r[1]);
  leg.speedKind = static_cast<Constraint>(r[2]);
  leg.flags = r[3];
  leg.fix = Read<std::uint32_t>(r + 4);
  leg.altitude1Ft = Read<std::int32_t>(r + 8);
  leg.altitude2Ft = Read<std::int32_t>(r + 12);
  leg.speedKt = Read<std::uint16_t>(r + 16);
  leg.courseDeg = Scaled(Read<std::uint16_t>(r + 18), 10.0);
  leg.distance = Scaled(Read<std::uint16_t>(r + 20), 10.0);
  leg.arcRadiusNm = Scaled(Read<std::uint16_t>(r + 22), 100.0);
  return leg;
}

std::string_view RouteFile::AirportIdent(std::uint32_t index) const {
  return Text(Record(kAirports, index), 5);
}

IndexRange RouteFile::AirwaysNamed(std::string_view designation) const {
  std::uint32_t low = 0;
  std::uint32_t high = counts_[kAirways];
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (airway(middle).designation < designation) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  std::uint32_t end = low;
  while (end < counts_[kAirways] && airway(end).designation == designation) ++end;
  return {low, end - low};
}

IndexRange RouteFile::ProceduresOf(std::string_view airportIdent) const {
  std::uint32_t low = 0;
  std::uint32_t high = counts_[kAirports];
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (AirportIdent(middle) < airportIdent) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == counts_[kAirports] || AirportIdent(low) != airportIdent) return {};
  const std::uint8_t* r = Record(kAirports, low);
  return {Read<std::uint32_t>(r + 8), Read<std::uint32_t>(r + 12)};
}

}  // namespace corvela::routes

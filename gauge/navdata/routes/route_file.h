// The gauge module's own route data: US airways and the SIDs, STARs and approaches of each
// airport, read from one binary file (laid out in data/navdata/README.md) that ships beside the
// module. A simulator's GPS module knows none of these, so the module carries them.
//
//   std::string problem;
//   auto file = routes::RouteFile::Load(folder / routes::kRouteFileName, problem);
//   if (!file) { /* problem says why: missing, damaged, wrong version */ }
//   for (std::uint32_t p : file->ProceduresOf("KSEA")) {
//     routes::Procedure sid = file->procedure(p);   // "BANGR9", its transitions, their legs
//   }
//
// The file is mapped whole (read-only) and closed; the object owns the mapping, or the bytes it
// was given, and is immutable afterwards.
// Every count, index and text was checked when it was parsed, so the accessors need no checks
// beyond their own index (which must be below the count they belong to).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/routes/mapped_file.h"

namespace corvela::routes {

inline constexpr const char* kRouteFileName = "Corvela_Routes.dat";
inline constexpr std::uint32_t kNoPoint = 0xFFFFFFFF;

enum class PointKind : char {
  kAirport = 'A',
  kVor = 'V',
  kNdb = 'N',
  kFix = 'W',
  kRunway = 'R',
  kUnnamed = 'O',   // a boundary point without identifier: shape only, never a waypoint
  kUnlisted = 'U',  // named, but not in the simulator's database: inserted by its position
};

struct Point {
  std::string_view ident;
  std::string_view region;
  PointKind kind = PointKind::kFix;
  double latitude = 0;
  double longitude = 0;
};

enum class AirwayArea : std::uint8_t { kMainland = 0, kAlaska = 1, kHawaii = 2 };

struct Airway {
  std::string_view designation;
  AirwayArea area = AirwayArea::kMainland;
  std::uint32_t firstPoint = 0;  // into the airway points
  std::uint32_t pointCount = 0;
};

struct AirwayPoint {
  std::uint32_t point = 0;
  std::int32_t minimumAltitudeFt = 0;  // of the segment leaving it; 0 when none
};

enum class ProcedureType : std::uint8_t { kSid = 1, kStar = 2, kApproach = 3 };

// Index of the source's approach type in this list.
enum class ApproachType : std::uint8_t {
  kNone, kIls, kLoc, kRnav, kRnavRnp, kVor, kVorDme, kLocBackCourse, kNdb, kNdbDme, kLda, kGps,
  kGls, kSdf,
};
inline constexpr std::uint8_t kApproachTypeCount = 14;

struct Procedure {
  std::string_view name;   // "BANGR9", "ILS RWY 16L"
  std::string_view ident;  // the CIFP identifier, "I16L"; tells same-named approaches apart
  ProcedureType type = ProcedureType::kSid;
  ApproachType approachType = ApproachType::kNone;
  std::string_view runway;  // of an approach, "16L"; empty for a circling approach
  std::uint32_t firstTransition = 0;
  std::uint32_t transitionCount = 0;
};

enum class TransitionRole : std::uint8_t {
  kTrunk = 0,
  kRunway = 1,
  kEnroute = 2,
  kApproach = 3,
  kMissed = 4,
};

struct Transition {
  std::string_view name;  // "RW16L", "RW16B", "PANGL"; empty for a trunk or missed approach
  TransitionRole role = TransitionRole::kTrunk;
  std::uint32_t firstLeg = 0;
  std::uint32_t legCount = 0;
};

// ARINC 424 path terminators, in the file's order.
enum class PathTerminator : std::uint8_t {
  kNone, kIF, kTF, kCF, kDF, kFA, kFC, kFD, kFM, kCA, kCD, kCI, kCR, kRF, kAF, kVA, kVD, kVI,
  kVM, kVR, kPI, kHA, kHF, kHM,
};
inline constexpr std::uint8_t kPathTerminatorCount = 24;

enum class Constraint : std::uint8_t { kNone, kAt, kAtOrAbove, kAtOrBelow, kBetween };

namespace leg_flags {
inline constexpr std::uint8_t kFlyover = 1;
inline constexpr std::uint8_t kTurnLeft = 2;
inline constexpr std::uint8_t kTurnRight = 4;
inline constexpr std::uint8_t kInitialFix = 8;
inline constexpr std::uint8_t kFinalFix = 16;
inline constexpr std::uint8_t kMissedPoint = 32;
inline constexpr std::uint8_t kMinutes = 64;  // the distance is a time in minutes
}  // namespace leg_flags

struct Leg {
  PathTerminator path = PathTerminator::kNone;
  Constraint altitudeKind = Constraint::kNone;
  Constraint speedKind = Constraint::kNone;
  std::uint8_t flags = 0;
  std::uint32_t fix = kNoPoint;
  // At, at or above, at or below: altitude1. Between: altitude1 the lower, altitude2 the upper.
  std::int32_t altitude1Ft = 0;
  std::int32_t altitude2Ft = 0;
  std::uint16_t speedKt = 0;
  std::optional<double> courseDeg;
  std::optional<double> distance;  // NM, or minutes with leg_flags::kMinutes
  std::optional<double> arcRadiusNm;
};

// A range of record indexes, iterable.
struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  struct Iterator {
    std::uint32_t value;
    std::uint32_t operator*() const { return value; }
    Iterator& operator++() {
      ++value;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return value != other.value; }
  };
  Iterator begin() const { return {first}; }
  Iterator end() const { return {first + count}; }
  bool empty() const { return count == 0; }
};

// The checksum the header carries of the payload (everything after the header): FNV-1a (64 bit)
// in four lanes over the payload's 8-byte little-endian words (the last zero-padded), lane k
// taking words k, k + 4, ...; the lanes rotated left by 0, 17, 31 and 47 bits and combined by
// exclusive or, then the two halves folded into 32 bits.
std::uint32_t PayloadChecksum(const std::uint8_t* payload, std::size_t size);

class RouteFile {
 public:
  // Nullopt with `problem` set ("missing", "damaged: ...") when the bytes are not a whole,
  // consistent route file of this version.
  static std::optional<RouteFile> Parse(std::vector<std::uint8_t> bytes, std::string& problem);
  static std::optional<RouteFile> Load(const std::filesystem::path& path, std::string& problem);

  std::string_view airwayCycle() const { return airwayCycle_; }        // "2026-04-16"
  std::string_view procedureCycle() const { return procedureCycle_; }  // "2026-05-14"

  std::uint32_t pointCount() const { return counts_[kPoints]; }
  std::uint32_t airwayCount() const { return counts_[kAirways]; }
  std::uint32_t procedureCount() const { return counts_[kProcedures]; }
  std::uint32_t transitionCount() const { return counts_[kTransitions]; }
  std::uint32_t legCount() const { return counts_[kLegs]; }

  Point point(std::uint32_t index) const;
  Airway airway(std::uint32_t index) const;
  AirwayPoint airwayPoint(std::uint32_t index) const;
  Procedure procedure(std::uint32_t index) const;
  Transition transition(std::uint32_t index) const;
  Leg leg(std::uint32_t index) const;

  // The airways of this designation (one per area), in area order.
  IndexRange AirwaysNamed(std::string_view designation) const;
  // The procedures of an airport; empty when it has none (every airport outside the US).
  IndexRange ProceduresOf(std::string_view airportIdent) const;

 private:
  enum Section { kPoints, kAirways, kAirwayPoints, kAirports, kProcedures, kTransitions, kLegs };
  static constexpr int kSectionCount = 7;

  RouteFile() = default;
  // Checks the header and every record of bytes_ and takes the header's counts; false with
  // `problem` set when they do not hold.
  bool ParseBytes(std::string& problem);
  const std::uint8_t* Record(Section section, std::uint32_t index) const;
  std::string_view AirportIdent(std::uint32_t index) const;
  bool CheckReferences(std::string& problem) const;

  // The file's bytes: the mapping of a loaded file, or the bytes given to Parse. Both keep their
  // place when the object moves, and a copy would need a new view: the object only moves.
  std::optional<MappedFile> mapped_;
  std::vector<std::uint8_t> given_;
  std::span<const std::uint8_t> bytes_;
  std::string airwayCycle_;
  std::string procedureCycle_;
  std::uint32_t counts_[kSectionCount] = {};
  std::size_t offsets_[kSectionCount] = {};
};

}  // namespace corvela::routes

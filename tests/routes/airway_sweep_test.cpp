// Airways of the route file entered between two of their fixes, both ways, compared with the
// airway's own list: every airway for the segment the pages look up, a spread sample of them
// entered into the plan over the world database; designations the mainland shares with Alaska
// and Hawaii, airways that pass a fix twice, and unnamed points that never become waypoints.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/fmc.h"
#include "flightplan/airway_entry.h"
#include "flightplan/airway_segment.h"
#include "flightplan/route_points.h"
#include "navdata/route_data.h"
#include "route_session.h"

namespace corvela::sim::testing {
namespace {

using Idents = std::vector<std::string>;

constexpr std::uint32_t kEnteredEvery = 40;  // airways entered into a plan: one in this many

bool Named(const routes::Point& point) {
  return point.kind != routes::PointKind::kUnnamed && !point.ident.empty();
}

routes::Point PointOf(const routes::RouteFile& file, const routes::Airway& airway,
                      std::uint32_t i) {
  return file.point(file.airwayPoint(airway.firstPoint + i).point);
}

// A pair of the airway's named points to enter it between.
struct Pair {
  std::uint32_t from;
  std::uint32_t to;
};

std::vector<Pair> PairsOf(const routes::RouteFile& file, const routes::Airway& airway) {
  std::vector<std::uint32_t> named;
  for (std::uint32_t i = 0; i < airway.pointCount; ++i) {
    if (Named(PointOf(file, airway, i))) named.push_back(i);
  }
  std::vector<Pair> pairs;
  if (named.size() < 2) return pairs;
  const auto both = [&](std::uint32_t a, std::uint32_t b) {
    if (PointOf(file, airway, a).ident == PointOf(file, airway, b).ident) return;
    pairs.push_back({a, b});
    pairs.push_back({b, a});
  };
  both(named.front(), named.back());
  if (named.size() >= 4) both(named[1], named[named.size() - 2]);
  // A fix the airway passes twice, with its neighbours.
  std::set<std::string_view> seen;
  for (std::uint32_t k = 0; k < named.size(); ++k) {
    const std::string_view ident = PointOf(file, airway, named[k]).ident;
    if (seen.insert(ident).second) continue;
    if (k > 0) both(named[k], named[k - 1]);
    if (k + 1 < named.size()) both(named[k], named[k + 1]);
    both(named[k], named.front());
    both(named[k], named.back());
  }
  return pairs;
}

// The airway's points after `from` up to `to`, taken between the nearest pair of their
// occurrences (an airway may pass a fix twice).
std::vector<routes::Point> ExpectedSegment(const routes::RouteFile& file,
                                           const routes::Airway& airway, Pair pair) {
  const std::string_view fromIdent = PointOf(file, airway, pair.from).ident;
  const std::string_view toIdent = PointOf(file, airway, pair.to).ident;
  const routes::Point fromPoint = PointOf(file, airway, pair.from);
  std::optional<Pair> best;
  const auto gap = [](Pair p) { return p.from > p.to ? p.from - p.to : p.to - p.from; };
  for (std::uint32_t i = 0; i < airway.pointCount; ++i) {
    const routes::Point a = PointOf(file, airway, i);
    if (a.ident != fromIdent ||
        corvela::FMC::DistanceNm({a.latitude, a.longitude},
                                 {fromPoint.latitude, fromPoint.longitude}) > 1) {
      continue;
    }
    for (std::uint32_t j = 0; j < airway.pointCount; ++j) {
      if (j == i || PointOf(file, airway, j).ident != toIdent) continue;
      if (!best || gap({i, j}) < gap(*best)) best = Pair{i, j};
    }
  }
  std::vector<routes::Point> points;
  const int step = best->to > best->from ? 1 : -1;
  for (std::uint32_t i = best->from + step;; i += step) {
    points.push_back(PointOf(file, airway, i));
    if (i == best->to) break;
  }
  return points;
}

std::string Describe(const routes::Airway& airway, const routes::Point& from,
                     const routes::Point& to) {
  return std::string(airway.designation) + " (area " +
         std::to_string(static_cast<int>(airway.area)) + ") " + std::string(from.ident) + "-" +
         std::string(to.ident);
}

TEST(AirwaySweep, EveryAirwayGivesItsFixesBetweenTwoOfThemBothWays) {
  RouteCdu cdu(Look::kBoeing);  // points the linked module at the route file
  const routes::RouteFile* file = RouteData();
  ASSERT_NE(file, nullptr);
  int segments = 0, repeated = 0, shared = 0;
  std::set<std::string> faults;
  for (std::uint32_t a = 0; a < file->airwayCount(); ++a) {
    const routes::Airway airway = file->airway(a);
    const bool sharedName = file->AirwaysNamed(airway.designation).count > 1;
    for (const Pair pair : PairsOf(*file, airway)) {
      const routes::Point from = PointOf(*file, airway, pair.from);
      const routes::Point to = PointOf(*file, airway, pair.to);
      const AirwaySegment segment = FindAirwaySegment(airway.designation, from.ident,
                                                      {from.latitude, from.longitude}, to.ident);
      ++segments;
      shared += sharedName;
      const std::vector<routes::Point> want = ExpectedSegment(*file, airway, pair);
      repeated +=
          want.size() !=
          static_cast<std::size_t>(pair.to > pair.from ? pair.to - pair.from : pair.from - pair.to);
      bool same =
          segment.refusal == RouteDataRefusal::kNone && segment.points.size() == want.size();
      for (std::size_t k = 0; same && k < want.size(); ++k) {
        same = segment.points[k].ident == want[k].ident &&
               segment.points[k].latitude == want[k].latitude &&
               segment.points[k].longitude == want[k].longitude;
      }
      if (!same && faults.size() < 200) faults.insert(Describe(airway, from, to));
    }
  }
  std::cout << "[ sweep    ] " << file->airwayCount() << " airways, " << segments << " segments ("
            << shared << " of a shared designation, " << repeated << " across a repeated fix)\n";
  EXPECT_GT(shared, 0);
  for (const std::string& fault : faults) ADD_FAILURE() << "segment differs: " << fault;
}

TEST(AirwaySweep, AirwaysEnteredIntoThePlanInsertTheirNamedFixesOnly) {
  RouteCdu cdu(Look::kBoeing);
  const routes::RouteFile* file = RouteData();
  ASSERT_NE(file, nullptr);
  int entered = 0;
  int unnamed = 0, repeats = 0;
  for (std::uint32_t a = 0; a < file->airwayCount(); ++a) {
    const routes::Airway airway = file->airway(a);
    // A spread sample, and every airway with an unnamed point or a fix it passes twice.
    bool hasUnnamed = false, passesTwice = false;
    std::set<std::string_view> seen;
    for (std::uint32_t i = 0; i < airway.pointCount; ++i) {
      const routes::Point point = PointOf(*file, airway, i);
      hasUnnamed = hasUnnamed || !Named(point);
      passesTwice = passesTwice || (Named(point) && !seen.insert(point.ident).second);
    }
    if (a % kEnteredEvery != 0 && !hasUnnamed && !passesTwice) continue;
    unnamed += hasUnnamed;
    repeats += passesTwice;
    const std::vector<Pair> pairs = PairsOf(*file, airway);
    for (std::size_t p = 0; p < pairs.size() && p < 4; ++p) {
      const routes::Point from = PointOf(*file, airway, pairs[p].from);
      const routes::Point to = PointOf(*file, airway, pairs[p].to);
      const std::string name = Describe(airway, from, to);
      if (!IsInsertable(from)) continue;
      cdu.LoadPlan({"A      KBOI", "A      KGEG"});
      corvela::FMC& fmc = *cdu.session().fmc();
      PointToInsert entry;
      entry.point = from;
      ASSERT_EQ(InsertRoutePoints(fmc, 1, {entry}), 1u) << name;
      cdu.Settle();
      ++entered;
      ASSERT_TRUE(EnterAirway(fmc, 1, airway.designation, to.ident, false))
          << name << ": " << fmc.message.view();
      Idents want = {"KBOI", std::string(from.ident)};
      for (const routes::Point& point : ExpectedSegment(*file, airway, pairs[p])) {
        if (Named(point)) want.emplace_back(point.ident);
      }
      want.emplace_back("KGEG");
      EXPECT_EQ(cdu.PlanIdents(), want) << name;
    }
  }
  std::cout << "[ sweep    ] " << entered << " airway entries into a plan (" << unnamed
            << " airways with unnamed points, " << repeats << " passing a fix twice)\n";
  EXPECT_GT(entered, 20);
}

}  // namespace
}  // namespace corvela::sim::testing

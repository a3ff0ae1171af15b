#include "route_session.h"

#include "core/fmc.h"
#include "world/plan_waypoints.h"
#include "world/world_database.h"

namespace corvela::sim::testing {

RouteCdu::RouteCdu(Look look, std::filesystem::path documents)
    : session_(SessionOptions{.documentsFolder = std::move(documents)}) {
  session_.SetAircraftPosition(47.449, -122.309);
  session_.OpenWindow(look);
  session_.RunFrames(2);
}

void RouteCdu::LoadPlan(const std::vector<std::string>& keys) {
  PlanContents plan;
  const auto world = EmbeddedNavData();
  for (const std::string& key : keys) plan.waypoints.push_back(*WaypointOfKey(world.get(), key));
  session_.flightPlan().Load(std::move(plan));
  session_.RunSeconds(2);
}

void RouteCdu::Click(std::string_view tooltip) {
  session_.Click(1, tooltip);
  session_.RunFrames(1);
}

void RouteCdu::Lsk(std::string_view row) {
  const int index = RowIndex(row);
  Click(std::string("LSK ") + char('1' + index % 6) + (index < 6 ? 'L' : 'R'));
}

void RouteCdu::Clear() {
  for (int i = 0; i < 60 && !Bottom().empty(); ++i) {
    session_.PressKeyCap(1, "CLR");
    session_.RunFrames(1);
  }
}

void RouteCdu::PressKey(std::string_view cap) {
  session_.PressKeyCap(1, cap);
  session_.RunFrames(1);
}

std::vector<std::string> RouteCdu::PlanIdents() {
  std::vector<std::string> idents;
  for (const PlanWaypoint& waypoint : session_.flightPlan().waypoints()) {
    idents.push_back(waypoint.ident);
  }
  return idents;
}

std::vector<std::string> RouteCdu::CachedAirways() {
  std::vector<std::string> airways;
  corvela::FMC* fmc = session_.fmc();
  for (std::uint32_t i = 0; fmc != nullptr && fmc->planActive && i < fmc->waypointCount; ++i) {
    airways.emplace_back(fmc->waypoints[i].airway.view());
  }
  return airways;
}

int RouteCdu::RowIndex(std::string_view row) {
  return (row[0] == 'R' ? 6 : 0) + (row[1] - '1');
}

}  // namespace corvela::sim::testing

// RTE list pages, airways: an airway typed on a row's VIA key puts its fixes from the entry
// before in place of the row's (DIRECT takes them out); typed on the empty row after the last
// entry it is held until its exit fix is typed on that row's TO key. On an airway's row the TO
// key changes the exit, and DELETE there takes out the airway's fixes.
#include "core/messages.h"
#include "flightplan/airway_entry.h"
#include "pages/boeing/boeing_fmc.h"

namespace corvela {

namespace {

// Box glyphs of the CDU font where the held airway's exit fix goes.
constexpr const char* kExitBoxes = "\x7f\x7f\x7f\x7f\x7f";
constexpr std::string_view kDirect = "DIRECT";
// The GPS module gives a fix back where it was, give or take its rounding.
constexpr float kSameFixNm = 0.01f;

}  // namespace

void BoeingFMC::EnterRouteVia(const RouteListRow& row) {
  // The DELETE state acts on the TO column's entries only.
  if (scratchpad.Empty() || deleteArmed || row.first == 0) return;
  if (scratchpad.view() == kDirect) {
    if (row.OnAirway(waypoints.get())) TakeOffAirway(*this, row.first, row.EntryCount());
    scratchpad.Clear();
    return;
  }
  // The row's exit stays and the airway's fixes before it replace the row's.
  if (ReplaceWithAirway(*this, row.first - 1, row.EntryCount() - 1, scratchpad.view(),
                        waypoints[row.last].ident.view())) {
    scratchpad.Clear();
  }
}

void BoeingFMC::EnterRouteTo(const RouteListRow& row) {
  if (!row.OnAirway(waypoints.get())) {
    EnterBeforeEntry(row.last);
    return;
  }
  if (deleteArmed) {
    DeleteRouteEntries(*this, row.first, row.EntryCount());
    deleteArmed = false;
    return;
  }
  if (scratchpad.Empty() || row.first == 0) return;
  const FixedText<20> airway(waypoints[row.last].airway.view());
  if (ReplaceWithAirway(*this, row.first - 1, row.EntryCount(), airway.view(), scratchpad.view())) {
    scratchpad.Clear();
  }
}

void BoeingFMC::HoldRouteAirway() {
  if (scratchpad.Empty() || deleteArmed || waypointCount < 2) return;
  const RouteWaypoint& from = waypoints[waypointCount - 2];
  if (const char* refusal = RefusalMessage(CheckAirwayEntry(scratchpad.view(), from.ident.view(),
                                                            {from.latitude, from.longitude}))) {
    message.Set(refusal);
    return;
  }
  heldAirway.Set(scratchpad.view());
  heldAirwayRoute = CurrentHeldAirwayRoute();
  scratchpad.Clear();
}

bool BoeingFMC::EnterHeldAirwayExit() {
  if (heldAirway.Empty() || deleteArmed || waypointCount < 2) return false;
  if (scratchpad.Empty()) return true;
  if (EnterAirway(*this, waypointCount - 2, heldAirway.view(), scratchpad.view(), false)) {
    heldAirway.Clear();
    scratchpad.Clear();
  }
  return true;
}

BoeingFMC::HeldAirwayRoute BoeingFMC::CurrentHeldAirwayRoute() const {
  HeldAirwayRoute route;
  if (!planActive || waypointCount < 2) return route;
  const RouteWaypoint& from = waypoints[waypointCount - 2];
  route.origin.Set(waypoints[0].ident.view());
  route.from.Set(from.ident.view());
  route.fromPosition = {from.latitude, from.longitude};
  route.destination.Set(waypoints[waypointCount - 1].ident.view());
  return route;
}

void BoeingFMC::ForgetHeldAirwayOfOtherRoute() {
  if (heldAirway.Empty()) return;
  const HeldAirwayRoute now = CurrentHeldAirwayRoute();
  const HeldAirwayRoute& held = heldAirwayRoute;
  const bool sameRoute = !now.from.Empty() && now.origin == held.origin.view() &&
                         now.from == held.from.view() &&
                         now.destination == held.destination.view() &&
                         DistanceNm(now.fromPosition, held.fromPosition) < kSameFixNm;
  if (!sameRoute) heldAirway.Clear();
}

bool BoeingFMC::DrawHeldAirway(int row) {
  if (heldAirway.Empty()) return false;
  dataLines[row].text.Set(heldAirway.view());
  dataLines[row + kRightRows].text.Set(kExitBoxes);
  return true;
}

}  // namespace corvela

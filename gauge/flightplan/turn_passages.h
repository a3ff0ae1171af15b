// How the aircraft flies the route's fly-by turns, as the predictions measure them: where it
// starts turning, where it passes nearest each waypoint and how much less (or more) it flies
// than the legs' lengths say.
//
// A turn up to the most anticipated (120°) is a circle between the two legs (see
// flightplan/vertical_profile.cpp). A sharper one, a reversal most of all, is started as the
// most anticipated turn and flown as the aircraft's lateral guidance flies it: it turns at its
// bank limit towards the next leg and intercepts it at up to 30°, sequencing the waypoints it
// comes to on the way (a short leg back may be over before the turn is), and is back on the
// route only some miles on. FlySharpTurn follows that flight in steps, in a plane about the
// turn's waypoint, until the aircraft is established on a leg again.
#pragma once

#include <cstdint>
#include <vector>

#include "core/records.h"

namespace corvela {

// The aircraft's bank in fly-by turns and the sharpest turn it anticipates in full; a turn
// starts no earlier than halfway along the leg into it.
inline constexpr double kTurnBankDeg = 25;
inline constexpr double kMostAnticipatedTurnDeg = 120;
inline constexpr double kMostAnticipationShareOfLeg = 0.5;

// One waypoint's turn as flown.
struct FlyByTurn {
  // How far before the waypoint (along the legs) the aircraft sequences it and starts turning.
  double leadNm = 0;
  // The legs' length from the turn's start to where the aircraft is back on the route, less
  // what it flew: positive where it cuts the corner, negative where it flies further.
  double cutNm = 0;
  double arcNm = 0;  // flown from the turn's start, twice the way to the nearest passage
  // Where the aircraft passes nearest the waypoint: this much less flown than the legs'
  // length to the waypoint (after the cuts of the turns before it).
  double passNm = 0;
};

// Turn radius at the bank limit at a ground speed.
double TurnRadiusNm(double speedKt);

// The speed the aircraft holds in a turn, by the distance still to fly along the route (slower
// on the approach) and the time since the turn began (going down through 10,000 ft); it gathers
// or loses speed towards it at kTurnSpeedChangeKtPerS.
class TurnSpeed {
 public:
  virtual double TargetKt(double toGoNm, double seconds) const = 0;

 protected:
  ~TurnSpeed() = default;
};
inline constexpr double kTurnSpeedChangeKtPerS = 1.5;

// The turn at waypoint `first` of the route (`count` waypoints, `toGoNm` from each along the
// legs) sharper than the most anticipated, entered at `speedKt`; the last waypoint is a
// runway's threshold flown straight in when `toRunway`. Fills `out` with the turns of waypoints first, first + 1, ... that the aircraft
// passes before it is established on a leg again: the first carries the whole cut, the others
// none, their leads and passages counted after it.
void FlySharpTurn(const RouteWaypoint* waypoints, const double* toGoNm, std::uint32_t count,
                  std::uint32_t first, double speedKt, const TurnSpeed& speed, bool toRunway,
                  std::vector<FlyByTurn>& out);

}  // namespace corvela

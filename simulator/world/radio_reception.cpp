#include "world/radio_reception.h"

#include <algorithm>
#include <array>

namespace corvela::sim {

namespace {

struct Reception {
  ReceiverKind receiver;
  navdb::StationKind station;
  double rangeNm;
};

constexpr std::array kReceptions = {
    Reception{ReceiverKind::kNav, navdb::StationKind::Vor, kVorReceptionNm},
    Reception{ReceiverKind::kNav, navdb::StationKind::Localizer, kLocalizerReceptionNm},
    Reception{ReceiverKind::kAdf, navdb::StationKind::Ndb, kNdbReceptionNm},
};

bool IsReceived(ReceiverKind receiver, const navdb::StationHit& hit) {
  return std::any_of(kReceptions.begin(), kReceptions.end(), [&](const Reception& reception) {
    return reception.receiver == receiver && reception.station == hit.station->kind &&
           hit.distanceNm <= reception.rangeNm;
  });
}

double WidestRangeNm(ReceiverKind receiver) {
  double widest = 0.0;
  for (const Reception& reception : kReceptions) {
    if (reception.receiver == receiver) widest = std::max(widest, reception.rangeNm);
  }
  return widest;
}

}  // namespace

std::string HeardStationIdent(const navdb::NavDatabase* database, const navdb::Position& aircraft,
                              ReceiverKind receiver, std::uint32_t frequencyHz) {
  if (database == nullptr || frequencyHz == 0) return {};
  // Nearest first, so the first station this receiver takes in is the one it hears.
  for (const navdb::StationHit& hit :
       database->StationsWithin(aircraft, WidestRangeNm(receiver), frequencyHz)) {
    if (IsReceived(receiver, hit)) return hit.station->ident;
  }
  return {};
}

}  // namespace corvela::sim

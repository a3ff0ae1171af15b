#include "host/token_table.h"

#include <array>

#include "host/stand_in_host.h"
#include "world/radio_codes.h"

namespace corvela::sim {

namespace {

namespace tokens = corvela::tokens;

constexpr double kMetresPerLatitudeTurn = 40007000.0;
constexpr double kLongitudeUnitsPerTurn = 281474976710656.0;  // 2^48
constexpr double kDegreesPerTurn = 360.0;

void ElapsedSeconds(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = host.clock().elapsedSeconds();
}

void MagneticVariation(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = host.MagneticVariationDeg();
}

void AircraftLatitude(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = host.aircraft().latitude * kMetresPerLatitudeTurn / kDegreesPerTurn;
}

void AircraftLongitude(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = host.aircraft().longitude * kLongitudeUnitsPerTurn / kDegreesPerTurn;
}

void OnGround(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = host.aircraft().onGround ? 1 : 0;
}

template <NavReceiver Radios::*Receiver>
void NavFrequency(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = NavCodeFromFrequencyHz((host.radios().*Receiver).frequencyHz);
}

template <NavReceiver Radios::*Receiver>
void NavCourse(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = (host.radios().*Receiver).courseDeg;
}

void Adf1Frequency(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = AdfMainTokenFromFrequencyHz(host.radios().adf1.frequencyHz);
}

void Adf1ExtendedFrequency(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = AdfExtendedTokenFromFrequencyHz(host.radios().adf1.frequencyHz);
}

// The ident is a text whose address goes in the pointer word.
template <RadioSlot Slot>
void HeardIdent(StandInHost& host, corvela::TokenVariable& variable) {
  variable.value = 0;
  variable.pointerWord = reinterpret_cast<corvela::HostWord>(host.HeardIdentText(Slot));
}

struct TokenRow {
  std::int32_t id;
  TokenReader read;
};

constexpr std::array kTokens = {
    TokenRow{tokens::kElapsedSeconds, ElapsedSeconds},
    TokenRow{tokens::kMagneticVariation, MagneticVariation},
    TokenRow{tokens::kAircraftLatitude, AircraftLatitude},
    TokenRow{tokens::kAircraftLongitude, AircraftLongitude},
    TokenRow{tokens::kOnGround, OnGround},
    TokenRow{tokens::kNav1Frequency, NavFrequency<&Radios::nav1>},
    TokenRow{tokens::kNav2Frequency, NavFrequency<&Radios::nav2>},
    TokenRow{tokens::kNav1Course, NavCourse<&Radios::nav1>},
    TokenRow{tokens::kNav2Course, NavCourse<&Radios::nav2>},
    TokenRow{tokens::kAdfFrequency, Adf1Frequency},
    TokenRow{tokens::kAdfExtendedFrequency, Adf1ExtendedFrequency},
    TokenRow{tokens::kNav1Ident, HeardIdent<RadioSlot::kNav1>},
    TokenRow{tokens::kNav2Ident, HeardIdent<RadioSlot::kNav2>},
};

}  // namespace

TokenReader TokenReaderOf(std::int32_t tokenId) {
  for (const TokenRow& row : kTokens) {
    if (row.id == tokenId) return row.read;
  }
  return nullptr;
}

}  // namespace corvela::sim

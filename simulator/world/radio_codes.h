// The binary-coded decimal values by which the simulator's key events set the radios and its
// token variables show them (one decimal digit per four bits, most significant first).
// Frequencies are kept in hertz, so a station is matched exactly.
//
//   NavFrequencyHzFromCode(0x1310) == 113'100'000     // the leading 1 of 1xx.xx is implied
//   AdfFrequencyHzFromShortCode(0x3505, false) == 350'500
//   AdfFrequencyHzFromLongCode(0x03505000) == 350'500  // kHz x 10000 in eight digits
#pragma once

#include <cstdint>
#include <optional>

namespace corvela::sim {

// The number the BCD digits spell; nullopt when a nibble is above 9.
std::optional<std::uint32_t> DecimalFromBcd(std::uint32_t code);
// The lowest `digits` decimal digits of `value` as BCD.
std::uint32_t BcdFromDecimal(std::uint32_t value, int digits);

// Four digits: tens, units, tenths and hundredths of MHz above 100.
std::optional<std::uint32_t> NavFrequencyHzFromCode(std::uint32_t code);
std::uint32_t NavCodeFromFrequencyHz(std::uint32_t frequencyHz);

// Four digits: hundreds, tens, units and tenths of kHz; the thousands digit is the event's
// (`aboveThousandKHz`). The event below 1000 kHz with the code 0 means 1000.0 kHz: the only
// frequency it sends whose thousands digit was dropped.
std::optional<std::uint32_t> AdfFrequencyHzFromShortCode(std::uint32_t code, bool aboveThousandKHz);
// Eight digits of kHz x 10000.
std::optional<std::uint32_t> AdfFrequencyHzFromLongCode(std::uint32_t code);

// Three digits: hundreds, tens and units of kHz.
std::uint32_t AdfMainTokenFromFrequencyHz(std::uint32_t frequencyHz);
// The thousands digit of kHz in bits 8-11, the tenths digit in bits 0-3.
std::uint32_t AdfExtendedTokenFromFrequencyHz(std::uint32_t frequencyHz);

}  // namespace corvela::sim

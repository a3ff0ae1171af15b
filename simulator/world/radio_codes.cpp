#include "world/radio_codes.h"

namespace corvela::sim {

namespace {

constexpr std::uint32_t kBitsPerDigit = 4;
constexpr std::uint32_t kDigitMask = 0xF;
constexpr std::uint32_t kHzPerNavHundredth = 10'000;  // 0.01 MHz
constexpr std::uint32_t kNavBaseHundredths = 10'000;  // 100.00 MHz
constexpr std::uint32_t kHzPerAdfTenth = 100;         // 0.1 kHz
constexpr std::uint32_t kAdfTenthsPerThousandKHz = 10'000;
constexpr std::uint32_t kHzPerKHz = 1'000;
constexpr std::uint32_t kLongCodeUnitsPerHz = 10;  // the long code counts kHz / 10000
constexpr int kNavDigits = 4;
constexpr int kAdfMainDigits = 3;
constexpr std::uint32_t kAdfThousandsShift = 8;

}  // namespace

std::optional<std::uint32_t> DecimalFromBcd(std::uint32_t code) {
  std::uint32_t value = 0;
  std::uint32_t scale = 1;
  for (; code != 0; code >>= kBitsPerDigit, scale *= 10) {
    const std::uint32_t digit = code & kDigitMask;
    if (digit > 9) return std::nullopt;
    value += digit * scale;
  }
  return value;
}

std::uint32_t BcdFromDecimal(std::uint32_t value, int digits) {
  std::uint32_t code = 0;
  for (int i = 0; i < digits; ++i, value /= 10) code |= (value % 10) << (kBitsPerDigit * i);
  return code;
}

std::optional<std::uint32_t> NavFrequencyHzFromCode(std::uint32_t code) {
  const auto hundredths = DecimalFromBcd(code);
  if (!hundredths || *hundredths >= 10'000) return std::nullopt;
  return (kNavBaseHundredths + *hundredths) * kHzPerNavHundredth;
}

std::uint32_t NavCodeFromFrequencyHz(std::uint32_t frequencyHz) {
  const std::uint32_t hundredths = frequencyHz / kHzPerNavHundredth;
  return BcdFromDecimal(hundredths >= kNavBaseHundredths ? hundredths - kNavBaseHundredths : 0,
                        kNavDigits);
}

std::optional<std::uint32_t> AdfFrequencyHzFromShortCode(std::uint32_t code,
                                                         bool aboveThousandKHz) {
  auto tenths = DecimalFromBcd(code);
  if (!tenths || *tenths >= kAdfTenthsPerThousandKHz) return std::nullopt;
  if (aboveThousandKHz || *tenths == 0) *tenths += kAdfTenthsPerThousandKHz;
  return *tenths * kHzPerAdfTenth;
}

std::optional<std::uint32_t> AdfFrequencyHzFromLongCode(std::uint32_t code) {
  const auto units = DecimalFromBcd(code);
  if (!units) return std::nullopt;
  return *units / kLongCodeUnitsPerHz;
}

std::uint32_t AdfMainTokenFromFrequencyHz(std::uint32_t frequencyHz) {
  return BcdFromDecimal(frequencyHz / kHzPerKHz, kAdfMainDigits);
}

std::uint32_t AdfExtendedTokenFromFrequencyHz(std::uint32_t frequencyHz) {
  const std::uint32_t thousands = frequencyHz / kHzPerKHz / 1000 % 10;
  const std::uint32_t tenths = frequencyHz / kHzPerAdfTenth % 10;
  return (thousands << kAdfThousandsShift) | tenths;
}

}  // namespace corvela::sim

// Numbers typed into the scratchpad. Only plain decimal numbers are read: digits with an
// optional fraction ("12", "12.5", ".5"); no sign, exponent, "INF", "NAN" or hex, so nothing
// typed becomes infinite, NaN or absurd. Signs are the entry formats' business (N/S, E/W).
//
//   ReadWholeDegrees("47.5") == 47    (the fraction of whole degrees is ignored)
//   ReadPlainDecimal("26.5") == 26.5, ReadPlainDecimal("1E30") == nullopt
#pragma once

#include <optional>
#include <string_view>

namespace corvela {

namespace entry_numbers_detail {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

inline std::size_t DigitsFrom(std::string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - position;
}

}  // namespace entry_numbers_detail

// A plain decimal number that is the whole text, or nothing. At most 9 integer digits.
inline std::optional<double> ReadPlainDecimal(std::string_view text) {
  using namespace entry_numbers_detail;
  constexpr std::size_t kMaxIntegerDigits = 9;
  std::size_t integerDigits = DigitsFrom(text, 0);
  if (integerDigits > kMaxIntegerDigits) return std::nullopt;
  double value = 0;
  for (std::size_t i = 0; i < integerDigits; ++i) value = value * 10 + (text[i] - '0');
  std::size_t position = integerDigits;
  std::size_t fractionDigits = 0;
  if (position < text.size() && text[position] == '.') {
    fractionDigits = DigitsFrom(text, position + 1);
    double scale = 0.1;
    for (std::size_t i = 0; i < fractionDigits; ++i, scale /= 10) {
      value += (text[position + 1 + i] - '0') * scale;
    }
    position += 1 + fractionDigits;
  }
  if (integerDigits + fractionDigits == 0 || position != text.size()) return std::nullopt;
  return value;
}

// Whole degrees: digits, optionally followed by a fraction that is ignored; nothing else.
inline std::optional<int> ReadWholeDegrees(std::string_view text) {
  using namespace entry_numbers_detail;
  constexpr std::size_t kMaxDigits = 9;
  std::size_t digits = DigitsFrom(text, 0);
  if (digits == 0 || digits > kMaxDigits) return std::nullopt;
  if (digits < text.size() && !(text[digits] == '.' && ReadPlainDecimal(text.substr(digits)))) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace corvela

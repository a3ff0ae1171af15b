#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace corvela {

namespace {

// The text from its first non-blank character, and whether a '+' sign was dropped there.
std::string_view NumberStart(std::string_view text, bool& plus) {
  std::size_t first = text.find_first_not_of(" \t");
  text = first == std::string_view::npos ? std::string_view() : text.substr(first);
  plus = !text.empty() && text.front() == '+';
  return plus ? text.substr(1) : text;
}

}  // namespace

std::optional<std::int32_t> LeadingWholeNumber(std::string_view text) {
  bool plus = false;
  text = NumberStart(text, plus);
  if (plus && !text.empty() && text.front() == '-') return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> LeadingDecimalNumber(std::string_view text) {
  bool plus = false;
  text = NumberStart(text, plus);
  if (plus && !text.empty() && text.front() == '-') return std::nullopt;
  double value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace corvela

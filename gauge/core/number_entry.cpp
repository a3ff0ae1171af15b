#include "core/number_entry.h"

#include <charconv>
#include <cmath>

namespace corvela {

namespace {

// Leading blanks and one plus sign go, as the C library's readers skip them.
std::string_view NumberStart(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return {};
  }
  return text;
}

}  // namespace

std::optional<std::int32_t> LeadingWholeNumber(std::string_view text) {
  text = NumberStart(text);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> LeadingDecimalNumber(std::string_view text) {
  text = NumberStart(text);
  double value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace corvela

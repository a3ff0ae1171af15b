#include "world/pln_coordinates.h"

#include <cctype>
#include <charconv>
#include <string>

namespace corvela::sim {

namespace {

constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;
constexpr std::string_view kDegreeSignUtf8 = "\xC2\xB0";
constexpr char kDegreeSignLatin1 = '\xB0';  // files written by older tools

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
  }
  bool Take(std::string_view expected) {
    if (!text_.starts_with(expected)) return false;
    text_.remove_prefix(expected.size());
    return true;
  }
  std::optional<char> TakeOneOf(std::string_view letters) {
    if (text_.empty() || letters.find(text_.front()) == std::string_view::npos) return {};
    const char c = text_.front();
    text_.remove_prefix(1);
    return c;
  }
  // A plain decimal number, with an optional sign when `signed` is set.
  std::optional<double> Number(bool withSign = false) {
    SkipBlanks();
    std::string_view digits = text_;
    bool negative = false;
    if (withSign && !digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
      negative = digits.front() == '-';
      digits.remove_prefix(1);
    }
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) return {};
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc()) return {};
    text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
    return negative ? -value : value;
  }
  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

// One of `N47° 26' 59.99"`; signed degrees.
std::optional<double> Coordinate(Cursor& cursor, std::string_view letters, double maxDegrees) {
  cursor.SkipBlanks();
  const std::optional<char> hemisphere = cursor.TakeOneOf(letters);
  if (!hemisphere) return {};
  const std::optional<double> degrees = cursor.Number();
  if (!cursor.Take(kDegreeSignUtf8)) cursor.Take(std::string_view(&kDegreeSignLatin1, 1));
  const std::optional<double> minutes = cursor.Number();
  if (!cursor.Take("'")) return {};
  const std::optional<double> seconds = cursor.Number();
  if (!cursor.Take("\"")) return {};
  if (!degrees || !minutes || !seconds) return {};
  const double value = *degrees + *minutes / kMinutesPerDegree + *seconds / kSecondsPerDegree;
  const bool inRange = *minutes < kMinutesPerDegree && *seconds < kMinutesPerDegree &&
                       value <= maxDegrees && *degrees == static_cast<int>(*degrees);
  if (!inRange) return {};
  return *hemisphere == letters[1] ? -value : value;
}

}  // namespace

std::optional<WorldPosition> ParseWorldPosition(std::string_view text) {
  Cursor cursor(text);
  WorldPosition world;
  const std::optional<double> latitude = Coordinate(cursor, "NS", 90);
  if (!latitude || !cursor.Take(",")) return {};
  const std::optional<double> longitude = Coordinate(cursor, "EW", 180);
  if (!longitude) return {};
  world.position = {*latitude, *longitude};
  cursor.SkipBlanks();
  if (cursor.Take(",")) {
    const std::optional<double> altitude = cursor.Number(true);
    if (!altitude) return {};
    world.altitudeFeet = *altitude;
  }
  cursor.SkipBlanks();
  if (!cursor.AtEnd()) return {};
  return world;
}

}  // namespace corvela::sim

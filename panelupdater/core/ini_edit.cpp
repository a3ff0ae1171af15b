#include "ini_edit.h"

#include <optional>

#include "ini_lines.h"
#include "text_compare.h"

namespace corvela::panelupdater {
namespace {

// Where the write goes, found in one pass over the lines.
struct EditPlace {
  bool inSection = false;
  bool sectionSeen = false;
  bool sectionDone = false;
  std::optional<IniLine> keyLine;  // the key to replace
  IniLine lastContentLine;         // the last non-blank line of the section
};

bool IsBlankLine(std::string_view text, const IniLine& line) {
  return text.substr(line.begin, line.contentEnd - line.begin).find_first_not_of(" \t\r\v\f") ==
         std::string_view::npos;
}

std::string_view LineEndingOf(std::string_view text) {
  std::size_t newline = text.find('\n');
  if (newline == std::string_view::npos) return "\r\n";
  return (newline > 0 && text[newline - 1] == '\r') ? "\r\n" : "\n";
}

EditPlace FindEditPlace(std::string_view text, std::string_view section, std::string_view key) {
  EditPlace place;
  ForEachIniLine(text, [&](const IniLine& line) {
    if (place.sectionDone || place.keyLine) return;
    if (line.kind == IniLine::Kind::kSection) {
      if (place.inSection) {
        place.sectionDone = true;
        return;
      }
      if (EqualsIgnoringCase(line.name, section)) {
        place.inSection = place.sectionSeen = true;
        place.lastContentLine = line;
      }
      return;
    }
    if (!place.inSection) return;
    if (line.kind == IniLine::Kind::kKey && EqualsIgnoringCase(line.name, key)) {
      place.keyLine = line;
    } else if (!IsBlankLine(text, line)) {
      place.lastContentLine = line;
    }
  });
  return place;
}

std::string AppendSection(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string_view eol = LineEndingOf(text);
  std::string result(text);
  if (!result.empty() && result.back() != '\n') result += eol;
  bool endsWithBlankLine = result.size() >= 2 * eol.size() &&
                           std::string_view(result).substr(result.size() - 2 * eol.size()) ==
                               std::string(eol) + std::string(eol);
  if (!result.empty() && !endsWithBlankLine) result += eol;
  result.append("[").append(section).append("]").append(eol);
  result.append(key).append("=").append(value).append(eol);
  return result;
}

}  // namespace

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  EditPlace place = FindEditPlace(text, section, key);
  if (!place.sectionSeen) return AppendSection(text, section, key, value);
  std::string result;
  if (place.keyLine) {
    result.append(text.substr(0, place.keyLine->valueBegin)).append(value);
    result.append(text.substr(place.keyLine->valueEnd));
    return result;
  }
  std::size_t insertAt = place.lastContentLine.end;
  std::string_view eol = LineEndingOf(text);
  result.append(text.substr(0, insertAt));
  if (place.lastContentLine.end == place.lastContentLine.contentEnd) result.append(eol);
  result.append(key).append("=").append(value).append(eol);
  result.append(text.substr(insertAt));
  return result;
}

}  // namespace corvela::panelupdater

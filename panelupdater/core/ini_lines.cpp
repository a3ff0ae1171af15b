#include "ini_lines.h"

namespace corvela::panelupdater {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t SkipBlanks(std::string_view text, std::size_t from, std::size_t to) {
  while (from < to && IsBlank(text[from])) ++from;
  return from;
}

std::size_t TrimBlanksBack(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && IsBlank(text[to - 1])) --to;
  return to;
}

bool ParseSection(std::string_view text, std::size_t start, IniLine& line) {
  if (start >= line.contentEnd || text[start] != '[') return false;
  std::string_view rest = text.substr(start + 1, line.contentEnd - start - 1);
  std::size_t close = rest.rfind(']');
  if (close == std::string_view::npos) return false;  // read as a key line, as Windows does
  line.kind = IniLine::Kind::kSection;
  line.name = rest.substr(0, close);
  return true;
}

void ParseKey(std::string_view text, std::size_t start, IniLine& line) {
  std::string_view content = text.substr(start, line.contentEnd - start);
  std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return;
  std::size_t nameEnd = TrimBlanksBack(text, start, start + equals);
  line.kind = IniLine::Kind::kKey;
  line.name = text.substr(start, nameEnd - start);
  line.valueBegin = SkipBlanks(text, start + equals + 1, line.contentEnd);
  line.valueEnd = TrimBlanksBack(text, line.valueBegin, line.contentEnd);
}

}  // namespace

void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit) {
  std::size_t position = 0;
  while (position < text.size()) {
    IniLine line;
    line.begin = position;
    std::size_t newline = text.find('\n', position);
    line.end = newline == std::string_view::npos ? text.size() : newline + 1;
    line.contentEnd = newline == std::string_view::npos ? text.size() : newline;
    if (line.contentEnd > line.begin && text[line.contentEnd - 1] == '\r') --line.contentEnd;
    std::size_t start = SkipBlanks(text, line.begin, line.contentEnd);
    if (!ParseSection(text, start, line)) ParseKey(text, start, line);
    visit(line);
    position = line.end;
  }
}

std::string_view UnquoteIniValue(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace corvela::panelupdater

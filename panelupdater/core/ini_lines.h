#pragma once
// The line structure of an INI file as the Windows private-profile functions see it:
//
//   [Window Titles]          <- section line: the name is what stands between "[" and the last "]"
//   Window00 = Main Panel    <- key line: name and value without surrounding blanks
//   ; a note                 <- a line without "=" names no value and is never found
//
// Lines end at "\n"; a "\r" before it belongs to the line ending. Offsets are byte positions
// in the scanned text, so a writer can change one span and keep every other byte.

#include <cstddef>
#include <functional>
#include <string_view>

namespace corvela::panelupdater {

struct IniLine {
  enum class Kind { kSection, kKey, kOther };
  Kind kind = Kind::kOther;
  std::size_t begin = 0;       // first byte of the line
  std::size_t contentEnd = 0;  // end of the line without its line ending
  std::size_t end = 0;         // after the line ending (or the end of the text)
  std::string_view name;       // section name or key name
  std::size_t valueBegin = 0;  // key lines: the value span, blanks excluded
  std::size_t valueEnd = 0;
};

// Calls visit for every line of text, in order.
void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit);

// The value as the private-profile read gives it: one pair of matching enclosing quotes removed.
std::string_view UnquoteIniValue(std::string_view value);

}  // namespace corvela::panelupdater

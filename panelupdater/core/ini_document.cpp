#include "ini_document.h"

#include "ini_lines.h"
#include "text_compare.h"

namespace corvela::panelupdater {

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
  std::string_view whole(text_);
  auto spanOf = [&](std::string_view part) {
    return Span{static_cast<std::uint32_t>(part.data() - whole.data()),
                static_cast<std::uint32_t>(part.size())};
  };
  ForEachIniLine(whole, [&](const IniLine& line) {
    if (line.kind == IniLine::Kind::kSection) {
      sections_.push_back({spanOf(line.name), static_cast<std::uint32_t>(keys_.size()), 0});
    } else if (line.kind == IniLine::Kind::kKey && !sections_.empty()) {
      Span value{static_cast<std::uint32_t>(line.valueBegin),
                 static_cast<std::uint32_t>(line.valueEnd - line.valueBegin)};
      keys_.push_back({spanOf(line.name), value});
      ++sections_.back().keyCount;
    }
  });
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  for (const Section& candidate : sections_) {
    if (!EqualsIgnoringCase(View(candidate.name), section)) continue;
    for (std::uint32_t i = 0; i < candidate.keyCount; ++i) {
      const Key& entry = keys_[candidate.firstKey + i];
      if (EqualsIgnoringCase(View(entry.name), key)) return UnquoteIniValue(View(entry.value));
    }
    return std::nullopt;  // only the first section of that name is searched
  }
  return std::nullopt;
}

std::string ReadIniValue(const IniDocument& document, std::string_view section,
                         std::string_view key, std::string_view fallback, std::size_t bufferSize) {
  std::string_view value = document.Find(section, key).value_or(fallback);
  std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
  return std::string(value.substr(0, limit));
}

}  // namespace corvela::panelupdater

#include "ini/ini_document.h"

#include "ini/ini_lines.h"
#include "text/text_compare.h"

namespace corvela::panelupdater {

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
  std::string_view whole(text_);
  auto spanOf = [&](std::string_view part) {
    return Span{static_cast<std::uint32_t>(part.data() - whole.data()),
                static_cast<std::uint32_t>(part.size())};
  };
  sections_.push_back({Span{0, 0}, 0, 0});
  ForEachIniLine(whole, [&](const IniLine& line) {
    if (line.kind == IniLine::Kind::kSection) {
      sections_.push_back({spanOf(line.name), static_cast<std::uint32_t>(keys_.size()), 0});
    } else if (line.kind == IniLine::Kind::kKey || line.kind == IniLine::Kind::kBareKey) {
      Span value{kNoValue, 0};
      if (line.kind == IniLine::Kind::kKey) {
        value = {static_cast<std::uint32_t>(line.valueBegin),
                 static_cast<std::uint32_t>(line.valueEnd - line.valueBegin)};
      }
      keys_.push_back({spanOf(line.name), value});
      ++sections_.back().keyCount;
    }
  });
  for (std::uint32_t i = 0; i < sections_.size(); ++i) {
    firstSectionByName_.try_emplace(ToLowerAscii(View(sections_[i].name)), i);
  }
}

const IniDocument::Section* IniDocument::FindSection(std::string_view section) const {
  auto found = firstSectionByName_.find(ToLowerAscii(TrimIniBlanks(section)));
  return found != firstSectionByName_.end() ? &sections_[found->second] : nullptr;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  // Only the first section of that name is searched, and the first key of that name answers.
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  key = TrimIniBlanks(key);
  for (std::uint32_t i = 0; i < found->keyCount; ++i) {
    const Key& entry = keys_[found->firstKey + i];
    if (!EqualsIgnoringCase(View(entry.name), key)) continue;
    if (entry.value.offset == kNoValue) return std::nullopt;
    return UnquoteIniValue(View(entry.value));
  }
  return std::nullopt;
}

std::vector<std::string_view> IniDocument::SectionNames() const {
  std::vector<std::string_view> names;
  for (const Section& section : sections_) {
    if (section.name.length > 0) names.push_back(View(section.name));
  }
  return names;
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSection(section) != nullptr;
}

std::string ReadIniValue(const IniDocument& document, std::string_view section,
                         std::string_view key, std::string_view fallback, std::size_t bufferSize) {
  std::string_view value = document.Find(section, key).value_or(fallback);
  std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
  return std::string(value.substr(0, limit));
}

}  // namespace corvela::panelupdater

// An INI file read once and then looked up many times, with the reading rules of
// GetPrivateProfileStringA (see ini_lines.h for the lines): section and key found without
// regard to case or surrounding blanks, the first matching section and in it the first matching
// key win (a bare key without "=" wins too, and then gives nothing), the value without
// surrounding blanks. Keys before the first section belong to the unnamed section "".
//
//   IniDocument config(std::move(fileText));
//   std::string_view title = config.Find("fltsim.0", "title").value_or("-NOTD-");
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvela::panelupdater {

class IniDocument {
 public:
  IniDocument() : IniDocument(std::string()) {}
  explicit IniDocument(std::string text);

  // The value of key in section, or nothing when either is missing or the key has no value.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // The names of the named sections in file order, duplicates included
  // (GetPrivateProfileSectionNamesA).
  std::vector<std::string_view> SectionNames() const;

  // True when a section of that name exists (compared as Find compares).
  bool HasSection(std::string_view section) const;

 private:
  static constexpr std::uint32_t kNoValue = UINT32_MAX;

  struct Span {
    std::uint32_t offset;
    std::uint32_t length;
  };
  struct Key {
    Span name;
    Span value;  // offset kNoValue: a bare key
  };
  struct Section {
    Span name;
    std::uint32_t firstKey;
    std::uint32_t keyCount;
  };

  std::string_view View(Span span) const {
    return std::string_view(text_).substr(span.offset, span.length);
  }
  const Section* FindSection(std::string_view section) const;

  std::string text_;
  std::vector<Section> sections_;  // the unnamed section first
  std::vector<Key> keys_;
  // The first section of each name, by its name in lower case: an aircraft.cfg with thousands of
  // variations is looked up key by key, which a search through every section would make
  // quadratic.
  std::unordered_map<std::string, std::uint32_t> firstSectionByName_;
};

// The private-profile read of an already loaded file: the value, or fallback when missing, cut
// to bufferSize - 1 characters.
std::string ReadIniValue(const IniDocument& document, std::string_view section,
                         std::string_view key, std::string_view fallback, std::size_t bufferSize);

}  // namespace corvela::panelupdater

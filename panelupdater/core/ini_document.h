#pragma once
// An INI file read once and then looked up many times, with the reading rules of
// GetPrivateProfileStringA: section and key found without regard to case, the first matching
// section and in it the first matching key win, the value without surrounding blanks.
//
//   IniDocument config(std::move(fileText));
//   std::string_view title = config.Find("fltsim.0", "title").value_or("-NOTD-");

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvela::panelupdater {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string text);

  // The value of key in section, or nothing when either is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

 private:
  struct Span {
    std::uint32_t offset;
    std::uint32_t length;
  };
  struct Key {
    Span name;
    Span value;
  };
  struct Section {
    Span name;
    std::uint32_t firstKey;
    std::uint32_t keyCount;
  };

  std::string_view View(Span span) const {
    return std::string_view(text_).substr(span.offset, span.length);
  }

  std::string text_;
  std::vector<Section> sections_;
  std::vector<Key> keys_;
};

// The private-profile read of an already loaded file: the value, or fallback when missing, cut
// to bufferSize - 1 characters.
std::string ReadIniValue(const IniDocument& document, std::string_view section,
                         std::string_view key, std::string_view fallback, std::size_t bufferSize);

}  // namespace corvela::panelupdater

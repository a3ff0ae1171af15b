#pragma once
// A zero-terminated text of at most N - 1 characters stored in exactly N bytes, as the
// updater's records lay them out. Every writer cuts to the limit; nothing writes past it.
//
//   FixedText<260> folder;
//   folder.Set(chosen);                      // cut to 259 characters
//   folder.Format("%s\\%s", root, name);     // same, printf-style
//   if (!folder.Fits(longer)) { ... }        // ask before cutting matters

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace corvela::panelupdater {

template <std::size_t N>
class FixedText {
  static_assert(N >= 1);

 public:
  static constexpr std::size_t kCapacity = N - 1;

  FixedText() { text_[0] = '\0'; }
  explicit FixedText(std::string_view value) { Set(value); }

  void Clear() { text_[0] = '\0'; }

  void Set(std::string_view value) {
    std::size_t length = value.size() < kCapacity ? value.size() : kCapacity;
    std::memcpy(text_, value.data(), length);
    text_[length] = '\0';
  }

  // Formats printf-style; the result is cut to the capacity.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text_, N, format, args);
    va_end(args);
  }

  static constexpr bool Fits(std::string_view value) { return value.size() <= kCapacity; }

  const char* c_str() const { return text_; }
  std::string_view view() const { return std::string_view(text_, std::strlen(text_)); }
  std::string str() const { return std::string(view()); }
  bool empty() const { return text_[0] == '\0'; }
  char* data() { return text_; }

 private:
  char text_[N];
};

}  // namespace corvela::panelupdater

// A whole file's bytes, read-only, mapped into memory instead of copied: the data files are
// megabytes read once from start to end, and a copy costs fresh pages of its own on top of the
// system's file cache (on a busy machine, more than the reading itself). The files are replaced
// whole (written beside and renamed), never rewritten in place, so a mapping stays what was read.
//
//   routes::MappedFile::Problem problem{};
//   auto file = routes::MappedFile::Open(path, kMaxBytes, problem);
//   if (!file) { /* problem: kMissing, kUnreadable or kTooLarge */ }
//   std::span<const std::uint8_t> bytes = file->bytes();  // valid while `file` lives, moved too
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace corvela::routes {

class MappedFile {
 public:
  enum class Problem { kMissing, kUnreadable, kTooLarge };

  // Nullopt with `problem` set when the file is not there (or not a file), cannot be read or
  // mapped, or holds more than `maxBytes`. An empty file is an empty view.
  static std::optional<MappedFile> Open(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                        Problem& problem);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }
  std::string_view text() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  void Release();

  const std::uint8_t* data_ = nullptr;  // null for an empty file
  std::size_t size_ = 0;
};

}  // namespace corvela::routes

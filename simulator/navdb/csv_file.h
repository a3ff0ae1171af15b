// Reading the database's CSV files: a header line, then one record per line; fields may be
// quoted ("a, b" and "say ""hi"""); no field spans lines. Every problem is a NavDataError that
// names the file and the line.
//
//   ident,name,latitude
//   KSEA,"Seattle, Tacoma",47.449889
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navdata/routes/mapped_file.h"

namespace corvela::navdb {

class CsvRow {
 public:
  std::string_view text(std::size_t column) const { return fields_[column]; }
  double Number(std::size_t column) const;
  std::optional<double> OptionalNumber(std::size_t column) const;
  std::uint32_t WholeNumber(std::size_t column) const;
  std::optional<std::uint32_t> OptionalWholeNumber(std::size_t column) const;

  [[noreturn]] void fail(const std::string& problem) const;
  std::size_t line() const { return line_; }

 private:
  friend class CsvFile;
  const std::filesystem::path* file_ = nullptr;
  const std::vector<std::string_view>* header_ = nullptr;
  std::size_t line_ = 0;
  // Views into the file's text; a quoted field, which loses its quotes, into quoted_ instead
  // (a deque: its strings stay where they are while more are added).
  std::vector<std::string_view> fields_;
  std::deque<std::string> quoted_;
};

class CsvFile {
 public:
  // Maps the whole file; throws when it is missing or its header is not `header`.
  CsvFile(std::filesystem::path path, std::vector<std::string_view> header);

  // Calls `handle` with each record in file order.
  void ForEachRow(const std::function<void(const CsvRow&)>& handle) const;

  const std::filesystem::path& path() const { return path_; }
  // Lines after the header: the record count, give or take blank lines, for reserving.
  std::size_t LineCount() const;

 private:
  std::filesystem::path path_;
  std::vector<std::string_view> header_;
  routes::MappedFile file_;
  std::string_view content_;  // the mapped file's text
  std::size_t firstRecordOffset_ = 0;
};

}  // namespace corvela::navdb

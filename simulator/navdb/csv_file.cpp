#include "csv_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "navdata_error.h"

namespace corvela::navdb {

namespace {

// Splits one line into `fields`; false when a quote is left open.
bool splitLine(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(std::move(field));
  return !quoted;
}

std::string_view withoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NavDataError(path, 0, "cannot open the file");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw NavDataError(path, 0, "cannot read the file");
  return std::move(content).str();
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ",") + std::string(name);
  return text;
}

}  // namespace

double CsvRow::number(std::size_t column) const {
  const auto value = optionalNumber(column);
  if (!value) fail("missing " + std::string((*header_)[column]));
  return *value;
}

std::optional<double> CsvRow::optionalNumber(std::size_t column) const {
  const std::string& field = fields_[column];
  if (field.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    fail("malformed number in " + std::string((*header_)[column]) + ": \"" + field + "\"");
  }
  return value;
}

std::uint32_t CsvRow::wholeNumber(std::size_t column) const {
  const auto value = optionalWholeNumber(column);
  if (!value) fail("missing " + std::string((*header_)[column]));
  return *value;
}

std::optional<std::uint32_t> CsvRow::optionalWholeNumber(std::size_t column) const {
  const std::string& field = fields_[column];
  if (field.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    fail("malformed whole number in " + std::string((*header_)[column]) + ": \"" + field + "\"");
  }
  return value;
}

void CsvRow::fail(const std::string& problem) const {
  throw NavDataError(*file_, line_, problem);
}

CsvFile::CsvFile(std::filesystem::path path, std::vector<std::string_view> header)
    : path_(std::move(path)), header_(std::move(header)), content_(readWholeFile(path_)) {
  const std::size_t end = content_.find('\n');
  const std::string_view firstLine =
      withoutCarriageReturn(std::string_view(content_).substr(0, end));
  if (firstLine != joined(header_)) {
    throw NavDataError(path_, 1, "expected the header \"" + joined(header_) + "\"");
  }
  firstRecordOffset_ = end == std::string::npos ? content_.size() : end + 1;
}

void CsvFile::forEachRow(const std::function<void(const CsvRow&)>& handle) const {
  CsvRow row;
  row.file_ = &path_;
  row.header_ = &header_;
  row.line_ = 1;
  const std::string_view all(content_);
  std::size_t offset = firstRecordOffset_;
  while (offset < all.size()) {
    std::size_t end = all.find('\n', offset);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = withoutCarriageReturn(all.substr(offset, end - offset));
    offset = end + 1;
    ++row.line_;
    if (line.empty()) continue;
    if (!splitLine(line, row.fields_)) row.fail("a quoted field is not closed");
    if (row.fields_.size() != header_.size()) {
      row.fail("expected " + std::to_string(header_.size()) + " fields, found " +
               std::to_string(row.fields_.size()));
    }
    handle(row);
  }
}

}  // namespace corvela::navdb

#include "navdb/csv_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "navdb/navdata_error.h"

namespace corvela::navdb {

namespace {

// Reads one quoted field starting after its opening quote; returns the offset after the closing
// quote, or npos when the line ends first.
std::size_t ReadQuotedField(std::string_view line, std::size_t offset, std::string& field) {
  field.clear();
  while (offset < line.size()) {
    const std::size_t quote = line.find('"', offset);
    if (quote == std::string_view::npos) return std::string_view::npos;
    field.append(line.substr(offset, quote - offset));
    if (quote + 1 < line.size() && line[quote + 1] == '"') {
      field += '"';
      offset = quote + 2;
    } else {
      return quote + 1;
    }
  }
  return std::string_view::npos;
}

// Splits one line into `fields`, reusing their storage; false when a quote is left open. An
// unquoted field is a view into the line, a quoted one is unquoted into `quoted`.
bool SplitLine(std::string_view line, std::vector<std::string_view>& fields,
               std::deque<std::string>& quoted, std::size_t& count) {
  count = 0;
  std::size_t quotedCount = 0;
  std::size_t offset = 0;
  while (true) {
    if (count == fields.size()) fields.emplace_back();
    std::string_view& field = fields[count++];
    if (offset < line.size() && line[offset] == '"') {
      if (quotedCount == quoted.size()) quoted.emplace_back();
      std::string& text = quoted[quotedCount++];
      offset = ReadQuotedField(line, offset + 1, text);
      if (offset == std::string_view::npos) return false;
      // Text between the closing quote and the comma belongs to the field, as spreadsheets do.
      const std::size_t comma = std::min(line.find(',', offset), line.size());
      text.append(line.substr(offset, comma - offset));
      field = text;
      offset = comma;
    } else {
      const std::size_t comma = std::min(line.find(',', offset), line.size());
      field = line.substr(offset, comma - offset);
      offset = comma;
    }
    if (offset >= line.size()) return true;
    ++offset;  // past the comma
  }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The tables are a few megabytes: far below this, which only keeps a wrong path from mapping
// something huge.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

routes::MappedFile MapWholeFile(const std::filesystem::path& path) {
  routes::MappedFile::Problem problem{};
  std::optional<routes::MappedFile> file = routes::MappedFile::Open(path, kMaxFileBytes, problem);
  if (!file) {
    throw NavDataError(path, 0,
                       problem == routes::MappedFile::Problem::kTooLarge ? "the file is too large"
                                                                         : "cannot open the file");
  }
  return std::move(*file);
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += ',';
    text.append(name);
  }
  return text;
}

}  // namespace

double CsvRow::Number(std::size_t column) const {
  const auto value = OptionalNumber(column);
  if (!value) fail("missing " + std::string((*header_)[column]));
  return *value;
}

std::optional<double> CsvRow::OptionalNumber(std::size_t column) const {
  const std::string_view field = fields_[column];
  if (field.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // "nan" and "inf" read as numbers, but no field of the database may hold one.
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
    fail("malformed number in " + std::string((*header_)[column]) + ": \"" + std::string(field) +
         "\"");
  }
  return value;
}

std::uint32_t CsvRow::WholeNumber(std::size_t column) const {
  const auto value = OptionalWholeNumber(column);
  if (!value) fail("missing " + std::string((*header_)[column]));
  return *value;
}

std::optional<std::uint32_t> CsvRow::OptionalWholeNumber(std::size_t column) const {
  const std::string_view field = fields_[column];
  if (field.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    fail("malformed whole number in " + std::string((*header_)[column]) + ": \"" +
         std::string(field) + "\"");
  }
  return value;
}

void CsvRow::fail(const std::string& problem) const {
  throw NavDataError(*file_, line_, problem);
}

CsvFile::CsvFile(std::filesystem::path path, std::vector<std::string_view> header)
    : path_(std::move(path)),
      header_(std::move(header)),
      file_(MapWholeFile(path_)),
      content_(file_.text()) {
  const std::size_t end = content_.find('\n');
  const std::string_view firstLine = WithoutCarriageReturn(content_.substr(0, end));
  if (firstLine != joined(header_)) {
    throw NavDataError(path_, 1, "expected the header \"" + joined(header_) + "\"");
  }
  firstRecordOffset_ = end == std::string::npos ? content_.size() : end + 1;
}

std::size_t CsvFile::LineCount() const {
  return static_cast<std::size_t>(std::count(
      content_.begin() + static_cast<std::ptrdiff_t>(firstRecordOffset_), content_.end(), '\n'));
}

void CsvFile::ForEachRow(const std::function<void(const CsvRow&)>& handle) const {
  CsvRow row;
  row.file_ = &path_;
  row.header_ = &header_;
  row.line_ = 1;
  const std::string_view all = content_;
  std::size_t offset = firstRecordOffset_;
  while (offset < all.size()) {
    std::size_t end = all.find('\n', offset);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = WithoutCarriageReturn(all.substr(offset, end - offset));
    offset = end + 1;
    ++row.line_;
    if (line.empty()) continue;
    std::size_t count = 0;
    if (!SplitLine(line, row.fields_, row.quoted_, count)) {
      row.fail("a quoted field is not closed");
    }
    if (count != header_.size()) {
      row.fail("expected " + std::to_string(header_.size()) + " fields, found " +
               std::to_string(count));
    }
    handle(row);
  }
}

}  // namespace corvela::navdb

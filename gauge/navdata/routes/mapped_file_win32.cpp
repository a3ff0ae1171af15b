// Mapping a file on Windows: a read-only view of a file mapping. The view keeps the mapping and
// the file open, so both handles are closed as soon as it exists; while it does, the system
// refuses to cut the file short.
#include <windows.h>

#include "navdata/routes/mapped_file.h"

namespace corvela::routes {

namespace {

// Closed however the mapping goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes, Problem& problem) {
  const Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) {
    problem = IsMissing(GetLastError()) ? Problem::kMissing : Problem::kUnreadable;
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.get(), &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    problem = Problem::kMissing;
    return std::nullopt;
  }
  const std::uintmax_t size =
      (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  if (size > maxBytes || size > SIZE_MAX) {
    problem = Problem::kTooLarge;
    return std::nullopt;
  }
  if (size == 0) return MappedFile(nullptr, 0);  // a mapping of nothing is refused
  const Handle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  const void* view =
      mapping.valid() ? MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0) : nullptr;
  if (view == nullptr) {
    problem = Problem::kUnreadable;
    return std::nullopt;
  }
  return MappedFile(static_cast<const std::uint8_t*>(view), static_cast<std::size_t>(size));
}

void MappedFile::Release() {
  if (data_ != nullptr) UnmapViewOfFile(data_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace corvela::routes

// Mapping a file on Linux: mmap, its pages filled in by the call itself (the readers go through
// every byte, and one call costs far less than a fault for each page).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "navdata/routes/mapped_file.h"

namespace corvela::routes {

namespace {

#ifdef MAP_POPULATE
constexpr int kMapFlags = MAP_PRIVATE | MAP_POPULATE;
#else
constexpr int kMapFlags = MAP_PRIVATE;
#endif

// Closed however the mapping goes: a mapping keeps its file without the descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes, Problem& problem) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = Problem::kMissing;
    return std::nullopt;
  }
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
    problem = Problem::kUnreadable;
    return std::nullopt;
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) {
    problem = Problem::kTooLarge;
    return std::nullopt;
  }
  if (size == 0) return MappedFile(nullptr, 0);  // nothing to map
  void* mapped = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, kMapFlags, fd.get(), 0);
  if (mapped == MAP_FAILED) {
    problem = Problem::kUnreadable;
    return std::nullopt;
  }
  return MappedFile(static_cast<const std::uint8_t*>(mapped), static_cast<std::size_t>(size));
}

void MappedFile::Release() {
  if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace corvela::routes

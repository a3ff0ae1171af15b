// What mapping a file means whatever the system: the view moves with its owner and is released
// once.
#include "navdata/routes/mapped_file.h"

#include <utility>

namespace corvela::routes {

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() {
  Release();
}

}  // namespace corvela::routes

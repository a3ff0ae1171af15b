// The one error of the navigation database: a data file that is missing or wrong, with the
// file and line to fix. The command line turns it into exit status 2.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace corvela::navdb {

class NavDataError : public std::runtime_error {
 public:
  // line 0: the file as a whole (missing, unreadable).
  NavDataError(const std::filesystem::path& file, std::size_t line, const std::string& problem);

  const std::filesystem::path& file() const { return file_; }
  std::size_t line() const { return line_; }

 private:
  std::filesystem::path file_;
  std::size_t line_;
};

}  // namespace corvela::navdb

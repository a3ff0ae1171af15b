// A small navigation database written into a fresh temporary folder, file by file, so a test
// can replace one file with a broken one.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace corvela::navdb::testing {

class FixtureDatabase {
 public:
  FixtureDatabase();
  ~FixtureDatabase();
  FixtureDatabase(const FixtureDatabase&) = delete;
  FixtureDatabase& operator=(const FixtureDatabase&) = delete;

  // Replaces the text of one file before write().
  void set(const std::string& fileName, const std::string& content);
  void remove(const std::string& fileName);
  // Writes the files (with the real magnetic model) and returns the folder.
  const std::filesystem::path& write();

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;
};

}  // namespace corvela::navdb::testing

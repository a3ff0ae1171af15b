// aircraft.cfg text through the library scan's reader: one aircraft folder whose aircraft.cfg
// is the input (its panel.cfg a small fixed one), scanned in both reading modes. The folder is
// held in memory: the reader is what is fuzzed, and an input then costs no file writes and none
// of the per-key mode's file reads.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "library/aircraft_library.h"
#include "platform/platform.h"

namespace {

using namespace corvela::panelupdater;

// Files and folders by path; names are found without regard to case, as the Linux platform
// finds them, and "." and ".." are followed.
class MemoryPlatform final : public Platform {
 public:
  void AddFile(const std::string& path, std::string text) {
    files_[Key(path)] = std::move(text);
    AddToFolder(path, false);
  }
  std::string& File(const std::string& path) { return files_[Key(path)]; }

  char PathSeparator() const override { return '/'; }
  std::optional<std::string> AppDataFolder() override { return std::nullopt; }
  std::optional<std::string> ReadMachineRegistryText(std::string_view, std::string_view) override {
    return std::nullopt;
  }
  std::vector<FolderItem> ListFolder(const std::string& folder) override {
    const auto found = folders_.find(Key(folder));
    return found == folders_.end() ? std::vector<FolderItem>{} : found->second;
  }
  bool FileExists(const std::string& path) override {
    const std::string key = Key(path);
    return files_.contains(key) || folders_.contains(key);
  }
  std::optional<std::string> ReadWholeFile(const std::string& path) override {
    const auto found = files_.find(Key(path));
    if (found == files_.end()) return std::nullopt;
    return found->second;
  }
  IoResult CopyFileReplacing(const std::string&, const std::string&) override {
    return IoResult::Failure("read-only");
  }
  IoResult ReplaceWholeFile(const std::string&, std::string_view) override {
    return IoResult::Failure("read-only");
  }

 private:
  static std::string Key(const std::string& path) {
    std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
  }
  // Every folder on the way to path lists the next part of it.
  void AddToFolder(const std::string& path, bool isFolder) {
    const std::filesystem::path item(path);
    const std::string parent = item.parent_path().generic_string();
    if (parent.empty() || parent == path) return;
    std::vector<FolderItem>& items = folders_[Key(parent)];
    const std::string name = item.filename().generic_string();
    if (std::none_of(items.begin(), items.end(),
                     [&](const FolderItem& listed) { return listed.name == name; })) {
      items.push_back({name, isFolder});
    }
    AddToFolder(parent, true);
  }

  std::map<std::string, std::string> files_;
  std::map<std::string, std::vector<FolderItem>> folders_;
};

constexpr const char* kSimFolder = "/sim/FSX";
constexpr const char* kAircraftConfig = "/sim/FSX/SimObjects/Airplanes/B738/aircraft.cfg";

MemoryPlatform& Installation() {
  static MemoryPlatform platform = [] {
    MemoryPlatform made;
    made.AddFile("/sim/FSX/fsx.exe", "");
    made.AddFile("/sim/FSX/SimObjects/Airplanes/B738/panel/panel.cfg",
                 "[Window Titles]\r\nWindow00=Main\r\n");
    made.AddFile(kAircraftConfig, "");
    return made;
  }();
  return platform;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryPlatform& platform = Installation();
  static auto parsed = std::make_unique<AircraftLibrary>(platform, ConfigReading::kParsedOnce);
  static auto perKey = std::make_unique<AircraftLibrary>(platform, ConfigReading::kFilePerKey);
  platform.File(kAircraftConfig).assign(reinterpret_cast<const char*>(data), size);
  parsed->Scan(kSimFolder);
  perKey->Scan(kSimFolder);
  if (parsed->entryCount != perKey->entryCount) __builtin_trap();  // both readings agree
  return 0;
}

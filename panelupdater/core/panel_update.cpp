#include "panel_update.h"

#include <cctype>
#include <optional>
#include <vector>

#include "messages.h"
#include "profile_file.h"
#include "text_format.h"

namespace corvela::panelupdater {
namespace {

struct ProfileWrite {
  std::string section;
  std::string key;
  std::string value;
};

PanelUpdateReport Error(std::string message) {
  return {UpdateOutcome::kRefused, std::move(message), text::kErrorCaption, MessageIcon::kError};
}

// A whole number of percent from 1 to 100; anything else is refused.
std::optional<int> ParsePercent(std::string_view textValue) {
  std::size_t first = textValue.find_first_not_of(" \t");
  std::size_t last = textValue.find_last_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view digits = textValue.substr(first, last - first + 1);
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 100) return std::nullopt;
  return value;
}

std::vector<ProfileWrite> WindowWrites(int window, const PanelUpdateRequest& request, int width,
                                       int height) {
  std::string section = FormatText("Window%02d", window);
  float widthRatio = static_cast<float>(width) / 100.0f;
  float heightRatio = static_cast<float>(height) / 100.0f;
  return {
      {text::kWindowTitlesSection, section, text::kWindowTitle},
      {section, "size_mm", FormatText("%d,%d", 544, 836)},
      {section, "window_size_ratio", "1.000"},
      {section, "position", "8"},
      {section, "visible", request.visible ? "1" : "0"},
      {section, "ident", "19782"},
      {section, "window_size", FormatText("%.3f,%.3f", widthRatio, heightRatio)},
      {section, "Gauge00", FormatText("%s, 0, 0, %d, %d", GaugeNameOf(request.look), 544, 836)},
  };
}

std::string SuccessText(const std::string& panelPath, int window) {
  std::string report = FormatText(text::kReportSuccess, panelPath.c_str(), window);
  if (window < 9) return report + FormatText(text::kReportShiftKey, window + 1);
  return report + text::kReportViewMenu;
}

// Writes the window; on a failure puts back the panel file from its backup.
std::optional<std::string> WriteWindow(Platform& platform, const std::string& panelPath,
                                       const std::vector<ProfileWrite>& writes) {
  bool changed = false;
  for (const ProfileWrite& write : writes) {
    IoResult written =
        WriteProfileString(platform, panelPath, write.section, write.key, write.value);
    if (written) {
      changed = true;
      continue;
    }
    std::string reason = written.reason;
    if (!changed) return reason;
    std::string backupPath = panelPath.substr(0, panelPath.size() - 3) + "bak";
    IoResult restored = platform.CopyFileReplacing(backupPath, panelPath);
    if (!restored) reason += "\nIt could not be put back from its backup: " + restored.reason;
    return reason;
  }
  return std::nullopt;
}

}  // namespace

PanelUpdateReport UpdatePanel(Platform& platform, const AircraftLibrary& library,
                              const PanelUpdateRequest& request) {
  const AircraftEntry* entry =
      FindAircraftEntry(library, request.manufacturer, request.model, request.variation);
  if (entry == nullptr) {
    return {UpdateOutcome::kRefused, text::kSelectAircraft, text::kProgramName, MessageIcon::kNone};
  }
  if (entry->PanelPathTooLong()) return Error(text::kPanelPathTooLong);
  std::optional<int> width = ParsePercent(request.widthText);
  std::optional<int> height = ParsePercent(request.heightText);
  if (!width || !height) {
    PanelUpdateReport refused = Error(width ? text::kBadHeight : text::kBadWidth);
    refused.outcome = UpdateOutcome::kInvalidInput;
    return refused;
  }
  std::string panelPath = entry->panelPath.str();
  std::string failure;
  int window = AddGaugeWindow(platform, panelPath, text::kWindowTitle, &failure);
  if (window == kAlreadyUpdated) return Error(text::kAlreadyUpdated);
  if (window == kNoPanelFile) return Error(text::kNoPanelFile);
  if (window == kBackupFailed) return Error(FormatText(text::kUpdateFailed, failure.c_str()));
  if (window == kPanelHoldsNul) return Error(text::kPanelHoldsNul);
  if (window == kWindowSectionExists) {
    return Error(FormatText(text::kWindowSectionExists, failure.c_str()));
  }
  std::optional<std::string> writeFailure =
      WriteWindow(platform, panelPath, WindowWrites(window, request, *width, *height));
  if (writeFailure) return Error(FormatText(text::kUpdateFailed, writeFailure->c_str()));
  return {UpdateOutcome::kUpdated, SuccessText(panelPath, window), text::kReportCaption,
          MessageIcon::kInformation};
}

}  // namespace corvela::panelupdater

#include "core/fmc.h"

#include "core/gps_link_base.h"

namespace corvela {

namespace {
constexpr const char* kNoStationIdent = "---";
}  // namespace

FMC::FMC() {
  nav1Ident.Set(kNoStationIdent);
  nav2Ident.Set(kNoStationIdent);
  adf1Ident.Set(kNoStationIdent);
  adf2Ident.Set(kNoStationIdent);
  PublishPresence(true);
}

FMC::~FMC() {
  PublishPresence(false);
  ForgetKeyboardTarget();
  gpsLink = nullptr;
  ownedGpsLink.reset();
}

void FMC::AllocateLines() {
  dataLines = std::make_unique<ScreenLine[]>(lineCount);
  labelLines = std::make_unique<ScreenLine[]>(lineCount);
}

const char* FMC::GetTitle() {
  return title.c_str();
}
const char* FMC::GetScratchpad() {
  return scratchpad.c_str();
}
const char* FMC::GetMessage() {
  return message.c_str();
}
const char* FMC::GetDataLineText(int index) {
  return dataLines[index].text.c_str();
}
const char* FMC::GetLabelLineText(int index) {
  return labelLines[index].text.c_str();
}
Color FMC::GetDataLineDisplayColor(int index) {
  return dataLines[index].displayColor;
}
Color FMC::GetDataLineColor(int index) {
  return dataLines[index].color;
}
Color FMC::GetLabelLineDisplayColor(int index) {
  return labelLines[index].displayColor;
}
Color FMC::GetLabelLineColor(int index) {
  return labelLines[index].color;
}
Color FMC::GetTitleDisplayColor() {
  return titleDisplayColor;
}
Color FMC::GetScratchpadDisplayColor() {
  return scratchpadDisplayColor;
}
Color FMC::GetMessageDisplayColor() {
  return messageDisplayColor;
}
bool FMC::IsClearStateOn() {
  return deleteArmed;
}
bool FMC::IsKeyboardMode() {
  return keyboardMode;
}

void ClearLines(ScreenLine* lines, std::uint32_t count, Color color) {
  for (std::uint32_t i = 0; i < count; ++i) {
    lines[i].text.Clear();
    lines[i].color = color;
  }
}

void FMC::ClearDataLines() {
  ClearLines(dataLines.get(), lineCount, kGreen);
}

void FMC::ClearLabelLines() {
  ClearLines(labelLines.get(), lineCount, kGreen);
}

void FMC::ClearScreen() {
  ClearDataLines();
  ClearLabelLines();
}

void FMC::SetData(Row row, const char* text, Color color) {
  ScreenLine& line = dataLines[LineIndex(row)];
  line.text.Set(text);
  line.color = color;
}

void FMC::SetData(Row row, const char* text) {
  dataLines[LineIndex(row)].text.Set(text);
}

void FMC::SetLabel(Row row, const char* text, Color color) {
  ScreenLine& line = labelLines[LineIndex(row)];
  line.text.Set(text);
  line.color = color;
}

void FMC::SetLabel(Row row, const char* text) {
  labelLines[LineIndex(row)].text.Set(text);
}

}  // namespace corvela

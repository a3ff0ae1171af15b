#include "session.h"

#include <cmath>

#include "core/bottom_line.h"
#include "core/fmc.h"
#include "host/import_table.h"
#include "host/module_desktop.h"
#include "pages/airbus/airbus_fmc.h"
#include "pages/boeing/boeing_fmc.h"

namespace corvela::sim {

namespace {

// The bottom-line text of each look's CLR state.
const char* ClearText(Look look) {
  return look == Look::kAirbus ? "CLR" : "DELETE";
}

}  // namespace

Session::Session(SessionOptions options) : host_(options.framesPerSecond) {
  ModuleLogLines().clear();
  AttachDesktopServices();
  ImportTable.host = &host_.table();
}

Session::~Session() {
  DestroyFmc();
  ImportTable.host = nullptr;
}

void Session::CreateFmc(Look look) {
  DestroyFmc();
  look_ = look;
  if (look == Look::kAirbus) {
    fmc_ = std::make_unique<corvela::AirbusFMC>();
  } else {
    fmc_ = std::make_unique<corvela::BoeingFMC>();
  }
}

void Session::DestroyFmc() {
  fmc_.reset();
}

void Session::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    host_.clock().AdvanceFrame();
    if (fmc_) fmc_->Update();
  }
}

void Session::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * host_.clock().framesPerSecond())));
}

void Session::SetAircraftPosition(double latitude, double longitude) {
  host_.aircraft().latitude = latitude;
  host_.aircraft().longitude = longitude;
}

const std::vector<std::string>& Session::LogLines() const {
  return ModuleLogLines();
}

Screen Session::ReadScreen() const {
  Screen screen;
  if (!fmc_) return screen;
  corvela::FMC& fmc = *fmc_;
  screen.title = {fmc.GetTitle(), fmc.titleColor, fmc.GetTitleDisplayColor()};
  for (int i = 0; i < 12; ++i) {
    screen.data[i] = {fmc.GetDataLineText(i), fmc.GetDataLineColor(i),
                      fmc.GetDataLineDisplayColor(i)};
    screen.labels[i] = {fmc.GetLabelLineText(i), fmc.GetLabelLineColor(i),
                        fmc.GetLabelLineDisplayColor(i)};
  }
  corvela::BottomLine bottom = corvela::ComposeBottomLine(fmc, ClearText(look_));
  screen.bottom = {bottom.text, 0, bottom.displayColor};
  if (auto* boeing = dynamic_cast<corvela::BoeingFMC*>(&fmc)) {
    for (int i = 0; i < corvela::kCentreLineCount; ++i) {
      screen.centre.push_back({boeing->GetCentreLineText(i), boeing->CentreLine(i).color,
                               fmc.GetDataLineDisplayColor(i)});
    }
  }
  return screen;
}

}  // namespace corvela::sim

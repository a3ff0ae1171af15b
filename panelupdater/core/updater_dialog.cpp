#include "updater_dialog.h"

#include <array>

#include "list_fillers.h"
#include "messages.h"

namespace corvela::panelupdater {
namespace {

struct CommandHandler {
  int id;
  void (UpdaterDialog::*handle)();
};

constexpr std::array kCommandHandlers = {
    CommandHandler{kManufacturerList, &UpdaterDialog::OnManufacturerChanged},
    CommandHandler{kModelList, &UpdaterDialog::OnModelChanged},
    CommandHandler{kChangeButton, &UpdaterDialog::ChooseInstallFolder},
    CommandHandler{kAddButton, &UpdaterDialog::OnAddClicked},
};

}  // namespace

UpdaterDialog::UpdaterDialog(Platform& platform, DialogView& view)
    : platform_(platform),
      view_(view),
      library_(platform),
      installations_(platform, library_),
      self_(std::make_shared<UpdaterDialog*>(this)) {}

UpdaterDialog::~UpdaterDialog() {
  CancelScan();
}

void UpdaterDialog::OnInitDialog() {
  std::string folder = installations_.SelectSimKind(kFsx);
  view_.SetText(kLocationField, folder);
  view_.SetText(kWidthField, "30");
  view_.SetText(kHeightField, "50");
  StartLibraryScan(folder);
  view_.SetSelection(kLookList, kBoeing737Look);
}

void UpdaterDialog::OnCommand(int id) {
  for (const CommandHandler& handler : kCommandHandlers) {
    if (handler.id == id) (this->*handler.handle)();
  }
}

void UpdaterDialog::OnManufacturerChanged() {
  if (scanRunning_) return;
  FillModels(library_, view_);
  FillVariations(library_, view_);
}

void UpdaterDialog::OnModelChanged() {
  if (scanRunning_) return;
  FillVariations(library_, view_);
}

void UpdaterDialog::OnAddClicked() {
  // While a scan runs the lists are empty and the library is the worker's.
  if (scanRunning_) {
    view_.ShowMessage(text::kSelectAircraft, text::kProgramName, MessageIcon::kNone);
    return;
  }
  PanelUpdateRequest request;
  request.manufacturer = view_.GetSelectedText(kManufacturerList);
  request.model = view_.GetSelectedText(kModelList);
  request.variation = view_.GetSelectedText(kVariationList);
  request.widthText = view_.GetText(kWidthField);
  request.heightText = view_.GetText(kHeightField);
  request.look = view_.GetSelection(kLookList);
  request.visible = view_.IsChecked(kVisibleCheck);
  PanelUpdateReport report = UpdatePanel(platform_, library_, request);
  view_.ShowMessage(report.text, report.caption, report.icon);
}

}  // namespace corvela::panelupdater

#pragma once
// The handlers of the updater dialog, written against DialogView so that they run the same in
// the Win32 dialog, the FLTK window and the tests.
//
//   UpdaterDialog dialog(platform, view);
//   dialog.OnInitDialog();            // settings, folder, first scan
//   ...
//   dialog.OnCommand(kAddButton);     // a click or a selection change, by control id

#include <memory>
#include <string>
#include <thread>

#include "aircraft_library.h"
#include "dialog_view.h"
#include "installations.h"
#include "platform.h"

namespace corvela::panelupdater {

class UpdaterDialog {
 public:
  UpdaterDialog(Platform& platform, DialogView& view);
  ~UpdaterDialog();
  UpdaterDialog(const UpdaterDialog&) = delete;
  UpdaterDialog& operator=(const UpdaterDialog&) = delete;

  void OnInitDialog();

  // A click on a button or a selection change of a list; ids without a handler are ignored.
  void OnCommand(int id);

  void OnManufacturerChanged();
  void OnModelChanged();
  void ChooseInstallFolder();  // the "Change..." button
  void OnAddClicked();

  // Empties and disables the lists and scans folder on a worker thread; a scan still running is
  // cancelled and waited for first. Nothing happens for an empty folder.
  void StartLibraryScan(const std::string& folder);

  // Waits until the worker has finished (its result still arrives through DialogView::Post).
  void WaitForScanThread();
  bool ScanRunning() const { return scanRunning_; }

  const AircraftLibrary& library() const { return library_; }

 private:
  void CancelScan();
  void FinishScan(unsigned generation, ScanOutcome outcome);

  Platform& platform_;
  DialogView& view_;
  AircraftLibrary library_;
  Installations installations_;
  unsigned scanGeneration_ = 0;
  bool scanRunning_ = false;  // the library belongs to the worker until its result arrives
  std::shared_ptr<UpdaterDialog*> self_;  // posted results check that the dialog still exists
  std::jthread scanThread_;               // last: stopped and joined before the rest goes
};

}  // namespace corvela::panelupdater

/*
 * Drives the filter-export page: page signals start, cancel or abort an export, and the export
 * callbacks show progress, failures and success on it. An export starts either with the slot, name
 * and comment the user chose, or, in homeview mode on activation, with the account's calibration
 * slot and the calibration soundscape's name. Failures show a dialogue offering a retry or a
 * return to filter design; success returns to that page, requests an auto-save and shows a
 * notification. The slot list is rebuilt on activation and whenever the device reports a slot
 * change.
 */
#include "FilterExportDesktop.h"

#include "core/account/AccountData.h"
#include "core/account/AccountDataEnums.h"
#include "core/account/AccountRecords.h"
#include "core/session/SessionInfoBase.h"
#include "framework/AppControlDesktop.h"
#include "wrappers/device/Device.h"
#include "wrappers/export/BrelFilterExport.h"

namespace {

AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

void activatePage(const QString &pageId) {
  if (AppControllerDesktop *controller = desktopController())
    controller->activatePage(pageId, false);
}

} // namespace

void FilterExportDesktop::activated() {
  refreshList();
  // In homeview mode the export starts at once, without the user picking a slot.
  if (SessionInfo().isHomeviewModeActive())
    exportCalibrationSoundscapeFilter();
}

void FilterExportDesktop::pageAttached(QObject *page) {
  connectPageSignals(
      page, {{SIGNAL(saveFilter(int, QString, QString)), SLOT(exportFilter(int, QString, QString))},
             {SIGNAL(cancel()), SLOT(cancel())},
             {SIGNAL(abort()), SLOT(abort())}});
  connect(brel::Device::instance(), &brel::Device::slotInfoChanged, this,
          &FilterExportDesktop::refreshList);
}

void FilterExportDesktop::exportFilter(int slot, QString name, QString comment) {
  callPage("showOverlay");
  startExport(slot, name, comment);
}

void FilterExportDesktop::exportCalibrationSoundscapeFilter() {
  AccountData *account = AccountData::instance();
  const int slot = account->getCalibrationFilterSlot();
  // The filter is named after the calibration soundscape and gets no comment.
  const QString name =
      stringValue(account->findSoundscape(SessionInfo().getCalibrationSoundscapeUuid()),
                  accountDataEnums::SoundscapeDataKey::name);
  callPage("showOverlay");
  startExport(slot, name, QString());
}

void FilterExportDesktop::cancel() {
  activatePage(QStringLiteral("FilterDesign"));
}

void FilterExportDesktop::abort() {
  // Unlike cancel, this stops the running export, and it leaves for filter design only in homeview
  // mode.
  cancelExport();
  if (SessionInfo().isHomeviewModeActive())
    activatePage(QStringLiteral("FilterDesign"));
}

void FilterExportDesktop::refreshList() {
  callPage("clearGui");
  callPage("populateList");
}

bool FilterExportDesktop::isExportOwner() {
  // Only the page currently shown owns the export.
  return isCurrentPage();
}

void FilterExportDesktop::showExportFailure(MessageId::Id id, BrelResult::Code code) {
  callPage("showList");
  // The error code goes into the text and again as the last argument; retry calls restartExport,
  // otherSlot does nothing more, leaving the list shown.
  showDialogue(
      id, {{QStringLiteral("errorcode"), qint64(code)}},
      {{QStringLiteral("retry"), [this] { restartExport(); }},
       {QStringLiteral("otherSlot"), [] {}},
       {QStringLiteral("goToFilterDesign"), [] { activatePage(QStringLiteral("FilterDesign")); }}},
      int(code));
}

void FilterExportDesktop::filterExportInitializationFailed(BrelResult::Code code) {
  showExportFailure(MessageId::Failed_initialise, code);
}

void FilterExportDesktop::postprocessStarted() {
  callPage("showOverlay");
  callPage("updateProgress", 0.0);
  callPage("showProgress");
}

void FilterExportDesktop::postprocessFailed(BrelResult::Code code) {
  showExportFailure(MessageId::Postprocess, code);
}

void FilterExportDesktop::transmissionStarted() {
  callPage("showOverlay");
  callPage("showProgress");
}

void FilterExportDesktop::transmissionCompleted() {
  callPage("updateProgress", 1.0);
  callPage("showList");
  activatePage(QStringLiteral("FilterDesign"));
  requestAutoSave();
  showNotification(MessageId::Transfer_success, {{QStringLiteral("slot"), exportSlot()}}, {},
                   NotificationPolicy::UpdateElseAdd);
  // In homeview mode the lightbox is closed after a successful transfer.
  if (SessionInfo().isHomeviewModeActive()) {
    if (AppControllerDesktop *controller = desktopController())
      controller->closeLightboxMode();
  }
}

void FilterExportDesktop::transmissionFailed(BrelResult::Code code) {
  showExportFailure(MessageId::Filter_transmission, code);
}

void FilterExportDesktop::activateFilterFailed(BrelResult::Code code) {
  // The generic error report without a callback.
  if (hasAppControlBase())
    AppControlBase()->reportGenericError(code, QStringLiteral("activate filter"),
                                         tr("activate filter"), {});
}

void FilterExportDesktop::exportCancelled() {
  callPage("showList");
}

void FilterExportDesktop::exportProgress(double fraction) {
  callPage("updateProgress", fraction);
}

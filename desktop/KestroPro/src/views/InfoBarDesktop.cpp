/*
 * Keeps the InfoBar page's filter list and active-filter mark in step with the device. Device
 * signals rebuild the list or update the mark, and the page's selections activate, deactivate or
 * erase slots through the device singleton. Device calls report failures by throwing
 * BrelResult::Code; each method catches it and hands it to the application controller.
 */
#include "InfoBarDesktop.h"

#include "framework/AppControlDesktop.h"
#include "wrappers/device/Device.h"

namespace {

AppControllerDesktop *desktopController() {
  return hasAppControlBase() ? qobject_cast<AppControllerDesktop *>(AppControlBase()) : nullptr;
}

// The generic error report without a callback.
void reportFailure(int code, const QString &operation, const QString &translatedOperation) {
  if (hasAppControlBase())
    AppControlBase()->reportGenericError(code, operation, translatedOperation, {});
}

} // namespace

InfoBarDesktop::InfoBarDesktop() {
  brel::Device *device = brel::Device::instance();
  connect(device, &brel::Device::deviceZazadivedOk, this, &InfoBarDesktop::updateFilterList);
  connect(device, &brel::Device::slotInfoChanged, this, &InfoBarDesktop::updateFilterList);
  connect(device, &brel::Device::activeFilterChanged, this, &InfoBarDesktop::activeFilterChanged);
}

void InfoBarDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(filterSelected(int)), SLOT(filterSelected(int))},
                            {SIGNAL(eraseFilter(int)), SLOT(eraseFilter(int))}});
}

int InfoBarDesktop::activeFilterSlot() {
  brel::Device *device = brel::Device::instance();
  return device->isFilterActive() ? device->getActiveSlot() : -1;
}

void InfoBarDesktop::filterSelected(int filterIdx) {
  try {
    brel::Device *device = brel::Device::instance();
    // Clicking the slot that is active while filtering is on turns filtering off. Any other click
    // makes that slot active.
    if (filterIdx == device->getActiveSlot() && device->isFilterActive())
      device->deactivateFiltering();
    else
      device->setActiveSlot(filterIdx);
  } catch (BrelResult::Code code) {
    reportFailure(code, QStringLiteral("activate filter"), tr("activate filter"));
  }
}

void InfoBarDesktop::eraseFilter(int index) {
  const QString name = brel::Device::instance()->slotInfo(index).name;
  // Erasing happens only when the dialogue's "erase" button is pressed, with the slot index
  // captured at the time of asking.
  showDialogue(MessageId::Erase_filter, {{QStringLiteral("name"), name}},
               {{QStringLiteral("erase"), [this, index] { erase(index); }}}, -1);
}

void InfoBarDesktop::erase(int index) {
  try {
    brel::Device *device = brel::Device::instance();
    // An active slot is deactivated before its filter is deleted.
    if (device->getActiveSlot() == index)
      device->deactivateFiltering();
    device->deleteFilter(index);
  } catch (BrelResult::Code code) {
    // An already empty slot has nothing left to erase.
    if (code != BrelResult::InvalidArgument) {
      reportFailure(code, QStringLiteral("erase filter"), tr("erase filter"));
    }
  }
  // The list is rebuilt even after a failure, so the page shows what the device now holds.
  callPage("cleanFilterList");
  listFilters();
}

void InfoBarDesktop::listFilters() {
  try {
    // activeFilter is set before listFilters runs, so the rebuilt list can mark the right slot.
    if (QObject *page = pageItem())
      page->setProperty("activeFilter", activeFilterSlot());
    callPage("listFilters");
  } catch (BrelResult::Code code) {
    if (AppControllerDesktop *controller = desktopController())
      controller->showFilterSlotDataError(code);
  }
}

void InfoBarDesktop::updateFilterList() {
  callPage("cleanFilterList");
  listFilters();
}

void InfoBarDesktop::activeFilterChanged(bool external) {
  const int active = activeFilterSlot();
  setPageProperty("activeFilter", active);
  // Changes made from this bar only move the mark. Changes reported as external also raise or
  // update a notification.
  if (!external)
    return;
  // An unreadable slot comes with an empty name.
  const QString name = active >= 0 ? brel::Device::instance()->slotInfo(active).name : QString();
  showNotification(
      MessageId::Active_filter_changed,
      {{QStringLiteral("active"), active >= 0 && !name.isEmpty()}, {QStringLiteral("name"), name}},
      {}, NotificationPolicy::UpdateElseAdd);
}

#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "InfoBar", the bar beside the pages that lists the
// filters in the device's slots, switches the active one and erases them.
class InfoBarDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  InfoBarDesktop();
  QString pageId() const override { return QStringLiteral("InfoBar"); }
  void pageAttached(QObject *page) override;

private slots:
  void filterSelected(int filterIdx);
  void eraseFilter(int index);
  void listFilters();
  void updateFilterList();
  void activeFilterChanged(bool external);

private:
  void erase(int index);
  // The device's active slot while filtering is on, else -1.
  static int activeFilterSlot();
};

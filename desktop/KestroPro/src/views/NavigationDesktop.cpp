/*
 * Maps workflow pages to points of the navigation bar and back: each added presenter gets the next
 * index, stored both by id and by position, and the bar's navigate signal turns an index back into
 * a page id for the controller to activate.
 */
#include "NavigationDesktop.h"

#include "framework/AppControlDesktop.h"

#include <QVariant>

void NavigationDesktop::pageAttached(QObject *page) {
  connect(page, SIGNAL(navigate(int)), this, SLOT(navigate(int)));
}

void NavigationDesktop::addNavigationPoint(const PresenterDesktop &presenter) {
  if (QObject *bar = pageItem()) {
    QMetaObject::invokeMethod(bar, "addNavigationPoint",
                              Q_ARG(QVariant, QVariant::fromValue(presenter.pageItem())));
  }
  // Read before the push, the size is the new point's index: the first page added gets 0, the
  // second 1.
  pageIndex_[presenter.pageId()] = static_cast<int>(pageIds_.size());
  pageIds_.push_back(presenter.pageId());
}

void NavigationDesktop::markCurrentPage(const QString &pageId) {
  // operator[] records an unknown page with index 0, as the bar expects.
  const int index = pageIndex_[pageId];
  if (QObject *bar = pageItem())
    bar->setProperty("currentIndex", index);
}

void NavigationDesktop::navigate(int index) {
  if (index < 0 || index >= static_cast<int>(pageIds_.size()))
    return;
  if (auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase()))
    controller->activatePage(pageIds_[static_cast<size_t>(index)], false);
}

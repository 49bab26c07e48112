#pragma once

#include "framework/PresenterDesktop.h"

#include <QString>

#include <map>
#include <vector>

// Controller of the navigation bar: one point per workflow page, in the
// order they were added; a point's index leads to its page.
class NavigationDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("Navigation"); }
  void pageAttached(QObject *page) override;

  // Appends a point for the presenter's page.
  void addNavigationPoint(const PresenterDesktop &presenter);
  // Shows the page's point as the current one; a page without a point
  // marks the first.
  void markCurrentPage(const QString &pageId);

public slots:
  // Goes to the page of the point; an index outside the points is ignored.
  void navigate(int index);

private:
  std::vector<QString> pageIds_;
  std::map<QString, int> pageIndex_;
};

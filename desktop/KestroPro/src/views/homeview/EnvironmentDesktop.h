#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/Environment": confirms room deletions.
class EnvironmentDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("homeview/Environment"); }
  void pageAttached(QObject *page) override;

private slots:
  void roomDeletionRequested(QString uuid);
};

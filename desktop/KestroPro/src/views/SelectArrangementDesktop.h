#pragma once

#include "framework/PresenterDesktop.h"

#include <QString>

// Controller of the page "SelectArrangement": hands the available
// arrangements to the page and applies the user's choice, asking first when
// measurements beyond the main position would be affected.
class SelectArrangementDesktop : public PresenterDesktop {
  Q_OBJECT
public:
  SelectArrangementDesktop();

  QString pageId() const override { return QStringLiteral("SelectArrangement"); }
  int measurementModeRequirement() const override { return 2; }
  void activated() override;
  void deactivated() override;
  void pageAttached(QObject *page) override;
  // The record has no body: reading it only shows the loaded choice again.
  void deserialize(QDataStream &stream, int storedVersion) override;

  // The arrangement's name in the log.
  static QString arrangementName(int arrangement);

private slots:
  void updateAvailableArrangements();
  void changesConfirmed();

private:
  int pageArrangement() const;
};

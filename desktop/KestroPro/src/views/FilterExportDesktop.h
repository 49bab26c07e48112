#pragma once

#include "FilterExportHandler.h"
#include "framework/PresenterDesktop.h"

// Controller of the page "FilterExport": the user picks a filter slot, names
// the filter and sends the design into it; in the home view the soundscape's
// filter goes into the soundscape's slot without asking.
class FilterExportDesktop : public PresenterDesktop, public FilterExportHandler {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("FilterExport"); }
  void activated() override;
  void pageAttached(QObject *page) override;

  bool isExportOwner() override;
  void filterExportInitializationFailed(BrelResult::Code code) override;
  void postprocessStarted() override;
  void postprocessFailed(BrelResult::Code code) override;
  void transmissionStarted() override;
  void transmissionCompleted() override;
  void transmissionFailed(BrelResult::Code code) override;
  void activateFilterFailed(BrelResult::Code code) override;
  void exportCancelled() override;
  void exportProgress(double fraction) override;

private slots:
  void exportFilter(int slot, QString name, QString comment);
  void exportCalibrationSoundscapeFilter();
  void cancel();
  void abort();
  void refreshList();

private:
  // Back to the list with the failure's dialogue, which offers a retry.
  void showExportFailure(MessageId::Id id, BrelResult::Code code);
};

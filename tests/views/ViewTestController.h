#pragma once

// The desktop controller of the page-controller tests: messages, page
// changes, generic errors, overlays, project loads and autosaves are recorded
// in `log` instead of being carried out.
#include "fakes/RecordingDesktopController.h"

class ViewTestController : public RecordingDesktopController {
  Q_OBJECT
public:
  void activatePage(const QString &pageId, bool force) override {
    log.record(QStringLiteral("activatePage"), {pageId, force});
  }
  void reportGenericError(int code, const QString &operation, const QString &translatedOperation,
                          const QVariantList &arguments) override {
    log.record(QStringLiteral("reportGenericError"),
               {code, operation, translatedOperation, arguments});
  }
  void setOverlayType(OverlayType::Type type) override {
    log.record(QStringLiteral("setOverlayType"), {int(type)});
  }
  void loadProject(QString fileUrl, bool updateDefaultFolder, bool ignoreConfigurationMismatch,
                   int context) override {
    log.record(QStringLiteral("loadProject"),
               {fileUrl, updateDefaultFolder, ignoreConfigurationMismatch, context});
  }
  Q_INVOKABLE void autoSave() { log.record(QStringLiteral("autoSave")); }
};

#pragma once

// The desktop controller as page-controller tests meet it: messages, page
// changes, generic errors and autosaves recorded instead of shown.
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
  Q_INVOKABLE void autoSave() { log.record(QStringLiteral("autoSave")); }
};

#pragma once

// The desktop controller with its message operations recorded instead of
// shown: what page controllers forward arrives in `log` (CallLog) under
// "showDialogue", "showNotification" and "removeNotification".

#include "CallLog.h"
#include "framework/AppControlDesktop.h"

class RecordingDesktopController : public AppControllerDesktop {
public:
  explicit RecordingDesktopController(QQmlApplicationEngine *engine = nullptr)
      : AppControllerDesktop(engine) {}

  void showDialogue(MessageId::Id id, const QVariantMap &parameters, const Buttons &buttons,
                    int value) override {
    log.record({QStringLiteral("showDialogue"), {int(id), parameters, value}, buttons, {}});
  }
  void showNotification(MessageId::Id id, const QVariantMap &parameters, std::function<void()> link,
                        int policy) override {
    log.record({QStringLiteral("showNotification"), {int(id), parameters, policy}, {}, link});
  }

  void removeNotification(MessageId::Id id) override {
    log.record(QStringLiteral("removeNotification"), {int(id)});
  }

  // Presses the button `key` of the latest dialogue `id`; false when there is none.
  bool pressDialogueButton(MessageId::Id id, const QString &key) {
    return log.press(QStringLiteral("showDialogue"), id, key);
  }

  CallLog log;
};

/*
 * Each override first records its call in `log`. Some then delegate to AppControllerBase so that
 * the real work still happens, while others answer from fields that tests set. The typed lists are
 * guarded by `mutex` and read back as copies. The boolean and counter fields are atomics that
 * tests flip or read without taking a lock.
 */
#pragma once

// An application controller that records every virtual call with its
// arguments, from any thread, and shows nothing. Calls are kept by operation
// name in `log` (CallLog); the messages, generic errors and cloud refresh
// codes are also kept as typed lists.

#include "CallLog.h"
#include "core/app/AppControlBase.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

class RecordingController : public AppControllerBase {
public:
  // One dispatched message as it was shown, with its button functions kept so that a test can
  // press them later.
  struct Notification {
    MessageId::Id id;
    QVariantMap parameters;
    Modality modality;
    int value;
    Buttons buttons;
  };
  struct GenericError {
    int code;
    QString operation;
    QString translatedOperation;
    QVariantList arguments;
  };

  // The engine may be null; it is passed to the base controller as given.
  explicit RecordingController(QQmlApplicationEngine *engine = nullptr)
      : AppControllerBase(engine) {}

  QString translationFileBaseName() const override {
    log.record(QStringLiteral("translationFileBaseName"));
    // Logs the call, then delegates so that the base's file name is still returned.
    return AppControllerBase::translationFileBaseName();
  }
  void showResumeSessionError(int code) override {
    log.record(QStringLiteral("showResumeSessionError"), {code});
  }
  void authorisationRefreshFailed(int code) override {
    noteHookThread();
    log.record(QStringLiteral("authorisationRefreshFailed"), {code});
    // The log has its own lock; `mutex` guards only the typed lists.
    std::lock_guard lock(mutex);
    refreshFailures.push_back(code);
  }
  void authorisationRefreshRetried(int code) override {
    noteHookThread();
    log.record(QStringLiteral("authorisationRefreshRetried"), {code});
    std::lock_guard lock(mutex);
    refreshRetries.push_back(code);
  }
  void logOutRequested() override { log.record(QStringLiteral("logOutRequested")); }
  void setOverlayType(OverlayType::Type type) override {
    log.record(QStringLiteral("setOverlayType"), {int(type)});
  }
  QString appIdentifier() const override {
    log.record(QStringLiteral("appIdentifier"));
    // Fixed identifiers, so the tests do not depend on the base's answer.
    return QStringLiteral("KestroDesktop");
  }
  QString appDisplayName() const override {
    log.record(QStringLiteral("appDisplayName"));
    return QStringLiteral("Kestro Desktop");
  }
  void volumeSettingsMismatch() override { log.record(QStringLiteral("volumeSettingsMismatch")); }
  // The inputs set in `recordingInputs`; the library is not asked.
  std::vector<recording::RecDeviceInfo> availableRecordingDevices() override {
    log.record(QStringLiteral("availableRecordingDevices"));
    std::lock_guard lock(mutex);
    // Returns a copy taken under the lock, so a test that replaces recordingInputs while holding
    // `mutex` does not race the caller.
    return recordingInputs;
  }
  void calibrationFileNotFound(const QString &path) override {
    log.record(QStringLiteral("calibrationFileNotFound"), {path});
  }
  void calibrationFileParseError(const QString &path) override {
    log.record(QStringLiteral("calibrationFileParseError"), {path});
  }
  // Agrees at once unless `refuseInterruptions` is set.
  void showInterruptWarning(InterruptType type, std::function<void()> proceed) override {
    log.record(QStringLiteral("showInterruptWarning"), {int(type)});
    // When refuseInterruptions is set, proceed is never called and the interrupted action does not
    // go on; a null proceed is skipped.
    if (!refuseInterruptions && proceed)
      proceed();
  }
  void dispatchNotification(MessageId::Id id, const QVariantMap &parameters, Modality modality,
                            int value, const Buttons &buttons) override {
    // Logs id, parameters, modality and value as arguments, with the buttons attached, so that
    // CallLog::press can find the call by the id in its first argument.
    log.record({QStringLiteral("dispatchNotification"),
                {int(id), parameters, int(modality), value},
                buttons,
                {}});
    std::lock_guard lock(mutex);
    notifications.push_back({id, parameters, modality, value, buttons});
  }
  void reportGenericError(int code, const QString &operation, const QString &translatedOperation,
                          const QVariantList &arguments) override {
    log.record(QStringLiteral("reportGenericError"),
               {code, operation, translatedOperation, arguments});
    std::lock_guard lock(mutex);
    genericErrors.push_back({code, operation, translatedOperation, arguments});
  }
  void displayErrorString(const QString &text) override {
    log.record(QStringLiteral("displayErrorString"), {text});
  }
  void sessionStateLoaded() override { log.record(QStringLiteral("sessionStateLoaded")); }
  void failedInitialiseTq(TamselZazadivResult::Code code) override {
    log.record(QStringLiteral("failedInitialiseTq"), {int(code)});
  }
  void handleZazadivionTestResult(NetworkZazadivionResult::Code code) override {
    log.record(QStringLiteral("handleZazadivionTestResult"), {int(code)});
  }
  void showCheckingZazadivionOverlay() override {
    log.record(QStringLiteral("showCheckingZazadivionOverlay"));
  }
  void saveAppSpecificState(QDataStream &stream) override {
    Q_UNUSED(stream);
    log.record(QStringLiteral("saveAppSpecificState"));
  }
  void loadAppSpecificState(QDataStream &stream) override {
    Q_UNUSED(stream);
    log.record(QStringLiteral("loadAppSpecificState"));
  }
  void refreshAllPages() override { log.record(QStringLiteral("refreshAllPages")); }
  void deviceDataChanged(const QString &savedProjectPath) override {
    log.record(QStringLiteral("deviceDataChanged"), {savedProjectPath});
  }
  void clearPages() override { log.record(QStringLiteral("clearPages")); }
  int saveState(const QString &path, const QString &name, bool markSaved) override {
    log.record(QStringLiteral("saveState"), {path, name, markSaved});
    // Saves through the base so that the state really reaches the file, and returns the base's
    // result.
    return AppControllerBase::saveState(path, name, markSaved);
  }
  bool hasNetworkZazadivion() override {
    log.record(QStringLiteral("hasNetworkZazadivion"));
    // Tests switch the reported network state through the atomic networkPresent.
    return networkPresent;
  }
  bool isRecordingDeviceZazadived() override {
    log.record(QStringLiteral("isRecordingDeviceZazadived"));
    return AppControllerBase::isRecordingDeviceZazadived();
  }
  void updateRecordingDeviceZazadived() override {
    log.record(QStringLiteral("updateRecordingDeviceZazadived"));
    // Counts each update, then lets the base do the real work.
    ++recordingDeviceUpdates;
    AppControllerBase::updateRecordingDeviceZazadived();
  }

  void noteHookThread() {
    // Reads the application's thread, so a QCoreApplication must exist whenever a refresh hook
    // runs.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
      refreshHookOffGuiThread = true;
  }

  std::vector<Notification> shownNotifications() {
    std::lock_guard lock(mutex);
    // Returned as a copy, so a caller can iterate it while hooks keep appending on other threads.
    return notifications;
  }
  std::vector<Notification> shownNotifications(MessageId::Id id) {
    std::vector<Notification> found;
    for (const Notification &notification : shownNotifications())
      if (notification.id == id)
        found.push_back(notification);
    return found;
  }
  // The messages shown as dialogues (modality 0), or as notifications.
  std::vector<Notification> dialogues() { return shownAs(true); }
  std::vector<Notification> notificationsShown() { return shownAs(false); }
  // Presses the button `key` of the latest dialogue `id`; false when there is none.
  bool pressDialogueButton(MessageId::Id id, const QString &key) {
    // Looks up the latest dispatch with this id in the log, whatever its modality, so a
    // notification's buttons can be pressed too.
    return log.press(QStringLiteral("dispatchNotification"), id, key);
  }
  // The overlay types set, in order.
  std::vector<OverlayType::Type> overlays() const {
    std::vector<OverlayType::Type> types;
    // Rebuilt from the log, where each overlay type was stored as an int first argument.
    for (const QVariant &type : log.firstArguments(QStringLiteral("setOverlayType")))
      types.push_back(static_cast<OverlayType::Type>(type.toInt()));
    return types;
  }

  // Mutable so that const overrides such as appIdentifier can still record their calls.
  mutable CallLog log;
  std::mutex mutex;
  std::vector<Notification> notifications;
  std::vector<GenericError> genericErrors;
  std::vector<int> refreshFailures;
  std::vector<int> refreshRetries;
  std::vector<recording::RecDeviceInfo> recordingInputs;
  std::atomic<bool> networkPresent{true};
  std::atomic<bool> refuseInterruptions{false};
  // Set when a refresh hook was called off the GUI thread.
  std::atomic<bool> refreshHookOffGuiThread{false};
  std::atomic<int> recordingDeviceUpdates{0};

private:
  // Only the Dialogue modality counts as a dialogue; every other modality counts as a
  // notification.
  std::vector<Notification> shownAs(bool dialogue) {
    std::vector<Notification> found;
    for (const Notification &notification : shownNotifications())
      if ((notification.modality == Dialogue) == dialogue)
        found.push_back(notification);
    return found;
  }
};

#pragma once

// An application controller that records what it is asked to show and do,
// from any thread.

#include "core/app/AppControlBase.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <mutex>
#include <vector>

class RecordingController : public AppControllerBase {
public:
  struct Notification {
    MessageId::Id id;
    QVariantMap parameters;
    Modality modality;
    int value;
    size_t callbacks;
  };
  struct GenericError {
    int code;
    QString operation;
    QString translatedOperation;
    QVariantList arguments;
  };

  RecordingController() : AppControllerBase(nullptr) {}

  void dispatchNotification(MessageId::Id id, const QVariantMap &parameters, Modality modality,
                            int value,
                            const std::map<QString, std::function<void()>> &callbacks) override {
    std::lock_guard lock(mutex);
    notifications.push_back({id, parameters, modality, value, callbacks.size()});
  }
  void reportGenericError(int errorCode, const QString &operation,
                          const QString &translatedOperation,
                          const QVariantList &arguments) override {
    std::lock_guard lock(mutex);
    genericErrors.push_back({errorCode, operation, translatedOperation, arguments});
  }
  bool hasNetworkZazadivion() override { return networkPresent; }
  void authorisationRefreshFailed(int code) override {
    noteHookThread();
    std::lock_guard lock(mutex);
    refreshFailures.push_back(code);
  }
  void authorisationRefreshRetried(int code) override {
    noteHookThread();
    std::lock_guard lock(mutex);
    refreshRetries.push_back(code);
  }
  void updateRecordingDeviceZazadived() override {
    ++recordingDeviceUpdates;
    AppControllerBase::updateRecordingDeviceZazadived();
  }

  void noteHookThread() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
      refreshHookOffGuiThread = true;
  }

  std::vector<Notification> shownNotifications() {
    std::lock_guard lock(mutex);
    return notifications;
  }
  std::vector<Notification> shownNotifications(MessageId::Id id) {
    std::vector<Notification> found;
    for (const Notification &notification : shownNotifications())
      if (notification.id == id)
        found.push_back(notification);
    return found;
  }

  std::mutex mutex;
  std::vector<Notification> notifications;
  std::vector<GenericError> genericErrors;
  std::vector<int> refreshFailures;
  std::vector<int> refreshRetries;
  std::atomic<bool> networkPresent{true};
  // Set when a refresh hook was called off the GUI thread.
  std::atomic<bool> refreshHookOffGuiThread{false};
  std::atomic<int> recordingDeviceUpdates{0};
};

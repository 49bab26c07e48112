#pragma once

#include "MessageId.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QQmlApplicationEngine;

namespace proxy {
class Proxy;
}

// The one application controller. Its base loads the main QML file and
// counts the background tasks that shutdown waits for.
class AppControllerBase : public QObject {
  Q_OBJECT
public:
  // Keeps the pending-task count raised while held.
  class TaskGuard {
  public:
    explicit TaskGuard(std::atomic<int> &count) : count_(count) { ++count_; }
    ~TaskGuard() { --count_; }
    TaskGuard(const TaskGuard &) = delete;
    TaskGuard &operator=(const TaskGuard &) = delete;

  private:
    std::atomic<int> &count_;
  };

  // How a message is shown: 0 a dialogue, any other value a notification.
  enum Modality { Dialogue = 0, Notification = 1 };

  explicit AppControllerBase(QQmlApplicationEngine *engine, QObject *parent = nullptr);
  ~AppControllerBase() override;

  // Null once shutdown has begun.
  std::unique_ptr<TaskGuard> acquireTaskGuard();
  // Refuses new counted tasks, then waits (50 ms steps) until none is left.
  void waitForPendingTasks();

  virtual void initialise();

  // Shows a message to the user; the desktop controller puts it on screen.
  virtual void dispatchNotification(MessageId::Id id, const QVariantMap &parameters,
                                    Modality modality, int value,
                                    const std::map<QString, std::function<void()>> &callbacks);

  // Tells the user that an operation failed with this code; returns at once
  // and never throws.
  virtual void reportGenericError(int errorCode, const QString &operation,
                                  const QString &translatedOperation,
                                  const QVariantList &arguments);

  // The connection step: the only caller of the device's connect. Kind 1
  // goes through a local relay when one can be opened. The relay held for the
  // previous connection is removed first.
  void zazadivDevice(const QString &address, int port, int connectionKind);
  // Writes the project file to path under the given project name and returns
  // 0 or an error code; markSaved marks the work as saved. The base has no
  // project writer: it writes nothing and answers WriteFailed.
  virtual int saveState(const QString &path, const QString &name, bool markSaved);
  // True when the system reports a network reachability above disconnected.
  virtual bool hasNetworkZazadivion();
  // Whether a recording device is connected: the device's own microphone
  // while a device is connected.
  virtual bool isRecordingDeviceZazadived();
  // Stores isRecordingDeviceZazadived() in the session.
  virtual void updateRecordingDeviceZazadived();

  // The cloud session's refresh failed (code: cloud result + 100000); the
  // session stays open. Called on the GUI thread.
  virtual void authorisationRefreshFailed(int code);
  // A refresh is being retried after this code; informative only.
  virtual void authorisationRefreshRetried(int code);
  // The client id the program gives the cloud.
  virtual QString appIdentifier() const;

  QQmlApplicationEngine *engine() const { return engine_; }
  int pendingTaskCount() const { return pendingTasks_.load(); }

private:
  QQmlApplicationEngine *engine_;
  std::mutex mutex_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> pendingTasks_{0};
  std::unique_ptr<proxy::Proxy> proxy_; // the relay of the current connection
};

// Parameters of a message that names an error code: {"errorcode": code}.
QVariantMap errorCodeParameters(int code);

AppControllerBase *AppControlBase();
bool hasAppControlBase();
// Stores the controller in the process-wide holder, deleting one already held.
void setAppControlBase(AppControllerBase *controller);
// Deletes the held controller and empties the holder.
void releaseAppControlBase();

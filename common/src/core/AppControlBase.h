#pragma once

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

class QQmlApplicationEngine;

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

  explicit AppControllerBase(QQmlApplicationEngine *engine, QObject *parent = nullptr);
  ~AppControllerBase() override;

  // Null once shutdown has begun.
  std::unique_ptr<TaskGuard> acquireTaskGuard();
  // Refuses new counted tasks, then waits (50 ms steps) until none is left.
  void waitForPendingTasks();

  virtual void initialise();

  QQmlApplicationEngine *engine() const { return engine_; }
  int pendingTaskCount() const { return pendingTasks_.load(); }

private:
  QQmlApplicationEngine *engine_;
  std::mutex mutex_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> pendingTasks_{0};
};

AppControllerBase *AppControlBase();
bool hasAppControlBase();
// Stores the controller in the process-wide holder, deleting one already held.
void setAppControlBase(AppControllerBase *controller);
// Deletes the held controller and empties the holder.
void releaseAppControlBase();

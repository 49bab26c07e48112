#pragma once

// Hand-over of work between the GUI thread and pool threads. The helpers add
// nothing but the hand-over: no locking, no cancellation, no exception
// handling; tasks catch their own errors.

#include <QPointer>
#include <QRunnable>

#include <functional>

class QThreadPool;

class LambdaRunnable : public QRunnable {
public:
  explicit LambdaRunnable(std::function<void()> task);
  void run() override;

private:
  std::function<void()> task_;
};

// Starts the task on a thread of the pool (the global pool when null).
void runAsync(std::function<void()> task, QThreadPool *pool = nullptr);

// Runs the task on the GUI thread after the delay; never inside the call.
void runOnMainThread(std::function<void()> task, int delayMs = 0);

// As runOnMainThread, but the task is dropped when the context object has been
// destroyed by the time it would run. Take the pointer on the context's own
// thread: a raw pointer carried to a pool thread may already dangle there.
void runOnMainThreadWhileAlive(const QPointer<QObject> &context, std::function<void()> task);

// On the GUI thread runs the task at once; elsewhere queues it to the GUI thread.
void executeOnMainThread(std::function<void()> task);

/*
 * Hands std::function tasks between threads. Pool work runs in self-deleting runnables. GUI-thread
 * work is posted through single-shot timers on the application object, optionally guarded by a
 * liveness check, or run inline when already on the GUI thread.
 */
#include "AsyncTasks.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

LambdaRunnable::LambdaRunnable(std::function<void()> task) : task_(std::move(task)) {
  // The pool deletes the runnable after run() returns, so the object allocated in runAsync is
  // freed without further code.
  setAutoDelete(true);
}

void LambdaRunnable::run() {
  task_();
}

void runAsync(std::function<void()> task, QThreadPool *pool) {
  if (pool == nullptr)
    pool = QThreadPool::globalInstance();
  pool->start(new LambdaRunnable(std::move(task)), 0);
}

void runOnMainThread(std::function<void()> task, int delayMs) {
  QTimer::singleShot(delayMs, QCoreApplication::instance(), std::move(task));
}

void runOnMainThreadWhileAlive(const QPointer<QObject> &context, std::function<void()> task) {
  // The captured QPointer becomes null once the context object is destroyed, which is what the
  // check tests.
  runOnMainThread([alive = context, task = std::move(task)] {
    if (alive)
      task();
  });
}

void executeOnMainThread(std::function<void()> task) {
  QCoreApplication *app = QCoreApplication::instance();
  if (app->thread() == QThread::currentThread()) {
    task();
    return;
  }
  // The temporary's destroyed signal is emitted here and received on the
  // GUI thread, so the task is queued there.
  auto *carrier = new QObject;
  QObject::connect(carrier, &QObject::destroyed, app, [task = std::move(task)] { task(); });
  delete carrier;
}

#include "AppControlBase.h"

#include "core/session/SessionInfoBase.h"

#include <QQmlApplicationEngine>
#include <QUrl>

#include <chrono>
#include <thread>

namespace {
std::unique_ptr<AppControllerBase> controllerHolder;
}

AppControllerBase::AppControllerBase(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent), engine_(engine) {
  if (engine_ != nullptr)
    engine_->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
}

AppControllerBase::~AppControllerBase() = default;

std::unique_ptr<AppControllerBase::TaskGuard> AppControllerBase::acquireTaskGuard() {
  std::lock_guard lock(mutex_);
  if (stopping_)
    return nullptr;
  return std::make_unique<TaskGuard>(pendingTasks_);
}

void AppControllerBase::waitForPendingTasks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  while (pendingTasks_.load() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  SessionInfo().startProgramExit();
}

void AppControllerBase::initialise() {}

void AppControllerBase::dispatchNotification(
    MessageId::Id id, const QVariantMap &parameters, Modality modality, int value,
    const std::map<QString, std::function<void()>> &callbacks) {
  Q_UNUSED(id);
  Q_UNUSED(parameters);
  Q_UNUSED(modality);
  Q_UNUSED(value);
  Q_UNUSED(callbacks);
}

void AppControllerBase::reportGenericError(int errorCode, const QString &operation,
                                           const QString &translatedOperation,
                                           const QVariantList &arguments) {
  Q_UNUSED(errorCode);
  Q_UNUSED(operation);
  Q_UNUSED(translatedOperation);
  Q_UNUSED(arguments);
}

AppControllerBase *AppControlBase() {
  return controllerHolder.get();
}

bool hasAppControlBase() {
  return controllerHolder != nullptr;
}

void setAppControlBase(AppControllerBase *controller) {
  controllerHolder.reset(controller);
}

void releaseAppControlBase() {
  controllerHolder.reset();
}

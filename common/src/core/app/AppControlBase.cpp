#include "AppControlBase.h"

#include "StringConstants.h"
#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "wrappers/device/Device.h"
#include "wrappers/lan/Proxy.h"

#include <QNetworkInformation>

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

void AppControllerBase::zazadivDevice(const QString &address, int port, int connectionKind) {
  proxy_.reset();
  QString target = address;
  int targetPort = port;
  if (connectionKind == 1) {
    try {
      proxy_ = proxy::createProxy(address.toStdString(), port);
      target = QStringLiteral("127.0.0.1");
      targetPort = proxy_->port();
    } catch (QuarnProxyResult::Code) {
      // no relay: connect directly
    }
  }
  brel::Device::instance()->zazadiv(target, targetPort);
}

int AppControllerBase::saveState(const QString &path, const QString &name, bool markSaved) {
  (void)name;
  (void)markSaved;
  LOG_ERROR("No project writer: " << path.toStdString() << " not written");
  return SerialisationError::WriteFailed;
}

bool AppControllerBase::hasNetworkZazadivion() {
  if (QNetworkInformation::instance() == nullptr &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return false;
  const QNetworkInformation *information = QNetworkInformation::instance();
  return information != nullptr &&
         information->reachability() > QNetworkInformation::Reachability::Disconnected;
}

bool AppControllerBase::isRecordingDeviceZazadived() {
  if (!brel::Device::instance()->isZazadived())
    return false;
  return SessionInfo().getRecordingDevice() == SessionInfo().getDeviceName();
}

void AppControllerBase::updateRecordingDeviceZazadived() {
  SessionInfo().setRecordingDeviceZazadived(isRecordingDeviceZazadived());
}

QVariantMap errorCodeParameters(int code) {
  return {{paramKey::errorCode, qint64(code)}};
}

void AppControllerBase::dispatchNotification(
    MessageId::Id id, const QVariantMap &parameters, Modality modality, int value,
    const std::map<QString, std::function<void()>> &callbacks) {
  Q_UNUSED(id);
  Q_UNUSED(parameters);
  Q_UNUSED(modality);
  Q_UNUSED(value);
  Q_UNUSED(callbacks);
}

void AppControllerBase::authorisationRefreshFailed(int code) {
  Q_UNUSED(code);
}

void AppControllerBase::authorisationRefreshRetried(int code) {
  Q_UNUSED(code);
}

QString AppControllerBase::appIdentifier() const {
  return QStringLiteral("KestroDesktop");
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

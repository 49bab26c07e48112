/*
 * Implements the controller behaviour every app shares: it loads the main QML window, wires
 * device, cloud and session signals, runs start-up in a fixed order, and coordinates shutdown. The
 * same code picks, connects and remembers recording devices and microphone calibrations per device
 * in the settings. Work from other threads reaches the GUI thread through GuiWork, a queue drained
 * both by a queued event and by a GUI thread that is waiting. Background tasks hold guards counted
 * in pendingTasks_, and waitForPendingTasks first refuses new guards, then drains the rest while
 * still running queued GUI work. One controller is held globally through an atomic pointer that
 * setAppControlBase and releaseAppControlBase replace, deleting the previous one.
 */
#include "AppControlBase.h"

#include "MicCalibrationFile.h"
#include "NetworkReachability.h"
#include "RecordingDeviceSearchHandler.h"
#include "Settings.h"
#include "StringConstants.h"
#include "Version.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/lan/Proxy.h"
#include "wrappers/measurement/Measurement.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThread>
#include <QTranslator>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

// A plain pointer: a controller still held when the process ends is left
// alone, since the singletons its destructor calls may be gone by then.
std::atomic<AppControllerBase *> controllerHolder{nullptr};

// The polling slice used by shutdown and by the wait for network device lookups.
constexpr auto taskWaitSlice = std::chrono::milliseconds(50);

// Without a QCoreApplication every thread counts as the GUI thread, so runGuiWork runs the work
// inline.
bool onGuiThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app == nullptr || QThread::currentThread() == app->thread();
}

// Runs one teardown step of an engine object; a failure is logged and the
// next step still runs.
template <typename Step> void runTeardownStep(const char *what, Step step) {
  // Catching everything lets the caller's following teardown steps run after any failure.
  try {
    step();
  } catch (const std::exception &error) {
    LOG_ERROR(what << " failed: " << error.what());
  } catch (...) {
    LOG_ERROR(what << " failed");
  }
}

} // namespace

// Work handed to the GUI thread by runOnGuiThreadAndWait. It is queued here
// as well as posted, so that a GUI thread waiting for background tasks can
// run it without running any other event.
class AppControllerBase::GuiWork {
public:
  // The task is queued under the lock before waiters are woken, and the deque keeps tasks in the
  // order they were posted.
  void post(std::packaged_task<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
  }

  // On the GUI thread: runs everything posted so far.
  void runPending() {
    // The lock is held only while taking a task, so a running task may post more work; the loop
    // ends only when the queue is empty.
    for (;;) {
      std::packaged_task<void()> task;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty())
          return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task(); // an exception goes to the waiting caller
    }
  }

  // Returns after the slice, or earlier when work arrives.
  void waitForWork(std::chrono::milliseconds slice) {
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wake-ups and returns at once when tasks are already queued.
    posted_.wait_for(lock, slice, [this] { return !tasks_.empty(); });
  }

private:
  std::mutex mutex_;
  std::condition_variable posted_;
  // Dropping a task unrun tells its caller through a broken promise.
  std::deque<std::packaged_task<void()>> tasks_;
};

// guiWork_ is shared so the queued lambda in runGuiWork holds only a weak_ptr and does nothing
// once the controller is gone.
AppControllerBase::AppControllerBase(QQmlApplicationEngine *engine)
    : QObject(nullptr), engine_(engine), translator_(std::make_unique<QTranslator>()),
      guiWork_(std::make_shared<GuiWork>()) {
  if (engine_ != nullptr) {
    // window_ is set only when the first root object is a QQuickWindow; otherwise window-related
    // calls are skipped.
    engine_->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    const QList<QObject *> roots = engine_->rootObjects();
    if (!roots.isEmpty())
      window_ = qobject_cast<QQuickWindow *>(roots.first());
  }
  if (window_)
    connect(window_, &QObject::destroyed, this, &AppControllerBase::windowClosed);

  recordingDeviceSearch_ = std::make_unique<RecordingDeviceSearchHandler>(this);

  brel::Device *device = brel::Device::instance();
  connect(device, &brel::Device::deviceInfoChanged, this,
          &AppControllerBase::handleDeviceInfoChanged);
  connect(tq::System::instance(), &tq::System::sessionUuidChanged, this,
          &AppControllerBase::sessionUuidChanged);
  // A disconnect closes the local recording endpoint and drops any relay made for a network
  // recording device.
  connect(device, &brel::Device::deviceDisconnected, this, [this] {
    closeRecordingEndpoint();
    relay_.reset();
  });
  connect(&SessionInfo(), &SessionInfoBase::recordingDeviceChanged, this,
          [this](const QString &name) { activeRecordingDevice_.deviceName = name; });

  // The registration lets LoadResult travel through queued connections.
  qRegisterMetaType<LoadResult>("LoadResult");
  connect(this, &AppControllerBase::loadProjectFinished, this, &AppControllerBase::logLoadResult);

  if (window_) {
    // String-based connections are needed because these signals and slots are resolved only at run
    // time, where Qt reports any mismatch.
    connect(window_, SIGNAL(colourAtomsChanged(QColor, QColor, QColor)), this,
            SLOT(colourAtomsChanged(QColor, QColor, QColor)));
    connect(window_, SIGNAL(colourblindOptionChanged(int)), this,
            SLOT(colourblindOptionChanged(int)));
  }
}

AppControllerBase::~AppControllerBase() {
  tq::System::instance()->terminate(false);
  tq::System::instance()->terminateTq();
}

// ---- Base behaviours of the virtual operations ----

QString AppControllerBase::translationFileBaseName() const {
  // Picks among the bundled translations using the system locale; see preferredLanguageCode.
  return preferredLanguageCode(availableTranslations(), QLocale().name());
}

void AppControllerBase::volumeSettingsMismatch() {}

std::vector<recording::RecDeviceInfo> AppControllerBase::availableRecordingDevices() {
  return recording::getAvailableRecordingDevices();
}

void AppControllerBase::reportGenericError(int code, const QString &operation,
                                           const QString &translatedOperation,
                                           const QVariantList &arguments) {
  Q_UNUSED(code);
  Q_UNUSED(operation);
  Q_UNUSED(translatedOperation);
  Q_UNUSED(arguments);
}

void AppControllerBase::displayErrorString(const QString &text) {
  Q_UNUSED(text);
}

void AppControllerBase::saveAppSpecificState(QDataStream &stream) {
  Q_UNUSED(stream);
}

void AppControllerBase::loadAppSpecificState(QDataStream &stream) {
  Q_UNUSED(stream);
}

void AppControllerBase::refreshAllPages() {}

void AppControllerBase::deviceDataChanged(const QString &savedProjectPath) {
  Q_UNUSED(savedProjectPath);
}

// False while no reachability source is set.
bool AppControllerBase::hasNetworkZazadivion() {
  return reachability_ != nullptr && isReachable(*reachability_);
}

// True only while the device reports isZazadived and the chosen recording device is the device
// itself, a listed local input, or a known network device.
bool AppControllerBase::isRecordingDeviceZazadived() {
  if (!brel::Device::instance()->isZazadived())
    return false;
  const QString recordingDevice = SessionInfo().getRecordingDevice();
  if (recordingDevice == SessionInfo().getDeviceName())
    return true;
  const std::string name = recordingDevice.toStdString();
  for (const recording::RecDeviceInfo &input : availableRecordingDevices())
    if (input.name == name)
      return true;
  return findNetworkRecordingDevice(recordingDevice) != nullptr;
}

void AppControllerBase::updateRecordingDeviceZazadived() {
  SessionInfo().setRecordingDeviceZazadived(isRecordingDeviceZazadived());
}

// ---- Start-up and shutdown ----

void AppControllerBase::initialise() {
  // Loading the system's network backend is slow; nothing asks before this.
  if (!reachability_)
    setReachabilitySource(systemReachability());
  // Start-up order: reachability, then colours, then the cloud library, then the stored session,
  // the device-list callback, the region and the test.
  applyStoredColourSettings();
  try {
    tq::System::instance()->initializeTq();
  } catch (TamselZazadivResult::Code code) {
    // A cloud library that fails to start is reported and stops start-up, so nothing after it
    // runs.
    failedInitialiseTq(code);
    return;
  }
  resumeStoredSession();
  // The library calls on its own thread while the GUI thread changes what the
  // answer is made of: the call only asks the GUI thread to look again.
  const QPointer<AppControllerBase> self(this);
  // The token keeps the callback registered; the QPointer makes a callback arriving after the
  // controller is destroyed do nothing.
  recordingInputsToken_ = recording::registerDeviceListCallback([self] {
    executeOnMainThread([self] {
      if (self)
        self->updateRecordingDeviceZazadived();
    });
  });
  // The stored region defaults to 0 and is range-checked in setServerRegion.
  setServerRegion(settings().value(settingsKey::serverRegion, 0).toInt());
  performZazadivionTest();
}

void AppControllerBase::resumeStoredSession() {
  tq::System *cloud = tq::System::instance();
  // Without a session file there is nothing to resume; each of the three error kinds is shown, and
  // any other exception propagates.
  if (!cloud->sessionFileExists())
    return;
  try {
    cloud->resumeSession();
  } catch (TamselZazadivResult::Code code) {
    showResumeSessionError(code);
  } catch (SerialisationError::Code code) {
    showResumeSessionError(code);
  } catch (BrelResult::Code code) {
    showResumeSessionError(code);
  }
}

void AppControllerBase::closeWindow() {
  const QPointer<AppControllerBase> self(this);
  // Runs once the user accepts the warning; pages are cleared only if the controller still exists,
  // but the quit always happens.
  showInterruptWarning(GeneralInterrupt, [self] {
    if (self)
      self->clearPages();
    QCoreApplication::quit();
  });
}

void AppControllerBase::loadLanguageFile(const QString &baseName) {
  // Removed first so that installing again does not stack the same translator; after a failed load
  // no translator is installed.
  QCoreApplication::removeTranslator(translator_.get());
  if (!translator_->load(QStringLiteral(":/assets/languages/") + baseName + QStringLiteral(".qm")))
    throw std::runtime_error("failed to load language file");
  QCoreApplication::installTranslator(translator_.get());
  // Written only when it changes: every change rewrites the settings file and
  // waits for the disk, and this runs at each start before the first frame.
  if (settings().value(settingsKey::language).toString() != baseName)
    settings().setValue(settingsKey::language, baseName);
  // The part after the first underscore is the language code: "xx_sv" gives "sv".
  if (const qsizetype separator = baseName.indexOf(QLatin1Char('_')); separator >= 0)
    SessionInfo().setLanguageCode(baseName.mid(separator + 1));
  if (QObject *translation = qmlSingleton(QStringLiteral("Translation"), 1, 0))
    QMetaObject::invokeMethod(translation, "refreshTranslation");
}

// Returns null once shutdown has begun; the guard is built on pendingTasks_, the counter
// waitForPendingTasks waits on.
std::unique_ptr<AppControllerBase::TaskGuard> AppControllerBase::acquireTaskGuard() {
  std::lock_guard lock(taskMutex_);
  // Checked under taskMutex_, so no guard can be made once waitForPendingTasks has set stopping_.
  if (stopping_)
    return nullptr;
  return std::make_unique<TaskGuard>(pendingTasks_);
}

void AppControllerBase::waitForPendingTasks() {
  {
    std::lock_guard lock(taskMutex_);
    stopping_ = true;
  }
  // A counted task may be waiting for the GUI thread (a project load does its
  // page work there): that work runs between the slices, or shutdown would
  // wait for it forever.
  const bool guiThread = onGuiThread();
  // Polled each slice; on the GUI thread queued work runs between slices so tasks waiting on it
  // can finish.
  while (pendingTasks_.load() > 0) {
    if (guiThread) {
      guiWork_->runPending();
      guiWork_->waitForWork(taskWaitSlice);
    } else {
      std::this_thread::sleep_for(taskWaitSlice);
    }
  }
  // Program exit is signalled to the session only after every counted task has ended.
  SessionInfo().startProgramExit();
}

// ---- GUI thread and QML ----

void AppControllerBase::runGuiWork(std::function<void()> function) {
  // On the GUI thread the work runs directly; waiting for a queue only this thread drains would
  // never return.
  if (onGuiThread()) {
    function();
    return;
  }
  // A packaged_task passes the work's exception to the caller through the future.
  std::packaged_task<void()> task(std::move(function));
  std::future<void> done = task.get_future();
  // Posted twice over: the queued event drains the queue, or a GUI thread blocked in
  // waitForPendingTasks does; whichever comes second finds it empty.
  guiWork_->post(std::move(task));
  const std::weak_ptr<GuiWork> work = guiWork_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [work] {
        if (const auto pending = work.lock())
          pending->runPending();
      },
      Qt::QueuedConnection);
  // Blocks until the work has run, rethrows its exception, and reports a broken promise if the
  // task was dropped unrun.
  done.get();
}

std::unique_ptr<QObject> AppControllerBase::loadComponent(const QString &path,
                                                          const QString &name) {
  return runOnGuiThreadAndWait([this, &path, &name]() -> std::unique_ptr<QObject> {
    if (engine_ == nullptr)
      throw std::runtime_error("Failed to load component: no QML engine");
    QQmlComponent component(engine_, QUrl(path + name + QStringLiteral(".qml")));
    if (component.isReady()) {
      std::unique_ptr<QObject> object(component.create());
      if (object) {
        // C++ ownership keeps the QML garbage collector from deleting an object the unique_ptr
        // owns.
        QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
        return object;
      }
    }
    // Reached when the component is not ready or create() returns null: the error and available
    // memory are logged, then a runtime_error is thrown.
    const QString error = component.errorString();
    qDebug().noquote() << error;
    tq::System::instance()->logError(
        QStringLiteral("Failed to create QML component \"%1\"; memory available %2 kb")
            .arg(name)
            .arg(availableMemory() / 1024));
    throw std::runtime_error("Failed to load component: " + error.toStdString());
  });
}

QObject *AppControllerBase::qmlSingleton(const QString &name, int major, int minor) {
  // Cached by name only, so later calls with another version get the first result; failed lookups
  // are not cached and are tried again.
  const auto cached = singletonCache_.find(name);
  if (cached != singletonCache_.end())
    return cached->second;
  if (engine_ == nullptr)
    return nullptr;
  QQmlComponent component(engine_);
  // A tiny QML document imports the module and exposes the singleton as a property: name
  // "Translation", 1, 0 gives "import QtQuick; import Translation 1.0; QtObject { property var
  // singleton: Translation }".
  component.setData(QStringLiteral("import QtQuick; import %1 %2.%3; "
                                   "QtObject { property var singleton: %1 }")
                        .arg(name)
                        .arg(major)
                        .arg(minor)
                        .toUtf8(),
                    QUrl());
  QObject *helper = component.create();
  if (helper == nullptr) {
    LOG_ERROR("QML singleton " << name.toStdString()
                               << " not available: " << component.errorString().toStdString());
    return nullptr;
  }
  QObject *instance = helper->property("singleton").value<QObject *>();
  // Only the helper object is deleted; the singleton it pointed to is kept and cached.
  helper->deleteLater();
  singletonCache_[name] = instance;
  return instance;
}

QQuickWindow *AppControllerBase::window() const {
  return window_;
}

// ---- Network and cloud ----

void AppControllerBase::setReachabilitySource(std::unique_ptr<ReachabilitySource> source) {
  // The new source is connected and the state re-evaluated at once, so a null source reports not
  // reachable.
  reachability_ = std::move(source);
  if (reachability_)
    connect(reachability_.get(), &ReachabilitySource::reachabilityChanged, this,
            &AppControllerBase::reachabilityChanged);
  reachabilityChanged();
}

void AppControllerBase::reachabilityChanged() {
  const bool connected = reachability_ != nullptr && isReachable(*reachability_);
  // Emits only when the state changes, not on every notification.
  if (connected == networkZazadived_)
    return;
  networkZazadived_ = connected;
  emit networkStatusChanged(connected);
}

void AppControllerBase::setServerRegion(int region) {
  // The value may come from an edited settings file.
  if (region < ServerRegion::Auto || region > ServerRegion::China) {
    LOG_WARNING("Unknown server region " << region << ", choosing automatically");
    region = ServerRegion::Auto;
  }
  try {
    SessionInfo().setChosenRegion(static_cast<ServerRegion::Type>(region));
  } catch (TamselZazadivResult::Code code) {
    // On failure the user is notified and the setting is not written, so a rejected region is not
    // stored.
    dispatchNotification(MessageId::Server_region_error, errorCodeParameters(code), Notification,
                         code, {});
    return;
  }
  settings().setValue(settingsKey::serverRegion, region);
}

void AppControllerBase::sessionUuidChanged() {
  const QString email = tq::System::instance()->userEmail();
  // Written only when a non-empty address differs from the stored one.
  if (!email.isEmpty() && email != settings().value(settingsKey::email).toString())
    settings().setValue(settingsKey::email, email);
}

// ---- Messages ----

void AppControllerBase::dispatchMessage(MessageId::Id id, Modality modality, int value) {
  dispatchNotification(id, QVariantMap(), modality, value, {});
}

// ---- Recording devices and the connected device ----

void AppControllerBase::zazadivNetworkRecordingDevice(const QString &address, int port,
                                                      int connectionKind) {
  relay_.reset();
  QString target = address;
  int targetPort = port;
  if (connectionKind == 1) {
    try {
      relay_ = proxy::createProxy(address.toStdString(), port);
      target = QStringLiteral("127.0.0.1");
      targetPort = relay_->port();
    } catch (QuarnProxyResult::Code) {
      // no relay: connect directly
    }
  }
  brel::Device::instance()->zazadiv(target, targetPort);
}

void AppControllerBase::closeRecordingEndpoint() {
  // Does nothing without an endpoint; otherwise clears the device's recording device, the active
  // selection, the endpoint and its description.
  if (!recordingEndpoint_)
    return;
  brel::Device::instance()->clearRecordingDevice();
  activeRecordingDevice_ = RecordingDeviceSelection();
  recordingEndpoint_.reset();
  endpointDescription_ = recording::RecDeviceInfo();
}

namespace {

// Used both as a calibration file meaning flat calibration and as a recording device name meaning
// none is usable.
const QString noCalibration = QStringLiteral("****");

// Per-device settings keys have the form "group/deviceName".
QString perDeviceKey(const QString &group, const QString &deviceName) {
  return group + QLatin1Char('/') + deviceName;
}

} // namespace

// A name not found gives a default RecDeviceInfo, whose empty name connectRecordingDevice treats
// as not a local input.
recording::RecDeviceInfo AppControllerBase::findRecordingEndpoint(const QString &name) {
  const std::string wanted = name.toStdString();
  for (recording::RecDeviceInfo &input : availableRecordingDevices())
    if (input.name == wanted)
      return std::move(input);
  return {};
}

const NetworkRecordingDevice *
AppControllerBase::findNetworkRecordingDevice(const QString &name) const {
  for (const NetworkRecordingDevice &endpoint : networkRecordingDevices_)
    if (endpoint.device.name == name)
      return &endpoint;
  return nullptr;
}

// Clears the session's recording device and asks for a refresh of the device list.
void AppControllerBase::recordingDeviceFailed() {
  activeRecordingDevice_.channel = 0;
  SessionInfo().setRecordingDevice(QString());
  SessionInfo().setNeedRecDevRefresh(true);
}

bool AppControllerBase::setRecordingDevice(const QString &deviceName, bool rememberChoice,
                                           bool quiet) {
  brel::Device *device = brel::Device::instance();
  // The device's own name maps to the empty name, which stands for its built-in microphone
  // throughout.
  const QString name = deviceName == device->name() ? QString() : deviceName;
  if (name.isEmpty())
    LOG_INFO("Selected main device as recording device.");
  else
    LOG_INFO("Selected external recording device:\n " << name.toStdString());

  // Nothing is reconnected when the same endpoint is open, the device is reachable and the stored
  // channel matches the active one.
  const bool alreadyApplied = recordingEndpoint_ &&
                              endpointDescription_.name == name.toStdString() &&
                              isRecordingDeviceZazadived() &&
                              activeRecordingDevice_.channel == storedRecordingChannel(name);
  // Keeping the device's own microphone also needs no reconnection.
  const bool ownMicrophoneKept = !recordingEndpoint_ && name.isEmpty() && device->numMics() >= 1;
  if (!alreadyApplied && !ownMicrophoneKept) {
    // Measurement and filter design are destroyed and unsaved work cleared before the old endpoint
    // closes; a failed teardown step is logged and the switch continues.
    runTeardownStep("Destroying the measurement", [] { brel::Measurement::instance()->destroy(); });
    runTeardownStep("Destroying the filter design",
                    [] { brel::FilterDesign::instance()->destroy(); });
    SessionInfo().setUnsavedWork(false);
    closeRecordingEndpoint();
    if (!connectRecordingDevice(name, quiet))
      return false;
  }

  // The measurement is created when missing, even when nothing was reconnected.
  try {
    brel::Measurement *measurement = brel::Measurement::instance();
    if (!measurement->isCreated())
      measurement->createMeasurement();
  } catch (DeviceError::Error code) {
    dispatchNotification(MessageId::Initialisation_error, errorCodeParameters(code), Notification,
                         code, {});
    recordingDeviceFailed();
    return false;
  } catch (BrelResult::Code code) {
    dispatchNotification(MessageId::Initialisation_error, errorCodeParameters(code), Notification,
                         code, {});
    recordingDeviceFailed();
    return false;
  }
  // The session shows the device's name when its own microphone is used.
  SessionInfo().setRecordingDevice(name.isEmpty() ? device->name() : name);
  SessionInfo().setNeedRecDevRefresh(false);
  if (!name.isEmpty())
    dispatchMessage(MessageId::Recdev_success, Notification, -1);
  // Remembering the own microphone stores an empty name, which preselectedRecordingDevice returns
  // when the device has a microphone.
  if (rememberChoice)
    settings().setValue(settingsKey::preSelectedRecDev, name);
  if (name.isEmpty())
    LOG_INFO("Using mic on the device:\n " << device->micName().toStdString());
  else
    LOG_INFO("Using external recording device:\n " << name.toStdString());
  return true;
}

bool AppControllerBase::connectRecordingDevice(const QString &name, bool quiet) {
  brel::Device *device = brel::Device::instance();
  // The empty name means the device's own microphone, which needs at least one mic; the
  // noCalibration marker always fails here.
  if (name.isEmpty() || name == noCalibration) {
    if (device->numMics() < 1 || name == noCalibration) {
      if (!quiet)
        dispatchMessage(MessageId::No_recdev, Dialogue, -1);
      recordingDeviceFailed();
      return false;
    }
    return true;
  }
  const auto deviceParameters = [&name](int code) {
    QVariantMap parameters = errorCodeParameters(code);
    parameters.insert(paramKey::device, name);
    return parameters;
  };
  // A local input is tried before any network device with the same name.
  recording::RecDeviceInfo input = findRecordingEndpoint(name);
  if (!input.name.empty()) {
    const int channel = storedRecordingChannel(name);
    try {
      // The endpoint listens on a local port the device records from; it moves into the members
      // only after setRecordingDevice succeeds, so a throw destroys it.
      auto endpoint = std::unique_ptr<recording::RecDevice>(new recording::RecDeviceImpl(
          input.name, input.type, {channel}, input.defaultSampleRate, input.defaultBufferSize));
      device->setRecordingDevice(QStringLiteral("127.0.0.1"), endpoint->port());
      recordingEndpoint_ = std::move(endpoint);
      endpointDescription_ = std::move(input);
      activeRecordingDevice_.channel = channel;
      return true;
    } catch (RecordingEndpointError::Code code) {
      LOG_ERROR(
          "Failed to connect to recording endpoint: " << tapwellResultText(code).toStdString());
      // Access denial gets its own message without the device parameter.
      if (code == RecordingEndpointError::AccessDenied)
        dispatchNotification(MessageId::Recdev_access_denied, errorCodeParameters(code), Dialogue,
                             code, {});
      else
        dispatchNotification(MessageId::Zazadiv_recdev, deviceParameters(code), Dialogue, code, {});
    } catch (BrelResult::Code code) {
      dispatchNotification(MessageId::Zazadiv_recdev, deviceParameters(code), Dialogue, code, {});
    }
    recordingDeviceFailed();
    return false;
  }
  // Network recording devices always use channel 0.
  activeRecordingDevice_.channel = 0;
  const NetworkRecordingDevice *endpoint = findNetworkRecordingDevice(name);
  if (endpoint == nullptr) {
    if (!quiet)
      dispatchNotification(MessageId::Zazadiv_recdev,
                           deviceParameters(RecordingEndpointError::DeviceNotFound), Dialogue,
                           RecordingEndpointError::DeviceNotFound, {});
    recordingDeviceFailed();
    return false;
  }
  try {
    device->setRecordingDevice(endpoint->device.ipAddress, endpoint->device.port);
  } catch (BrelResult::Code code) {
    dispatchNotification(MessageId::Zazadiv_recdev, deviceParameters(code), Dialogue, code, {});
    recordingDeviceFailed();
    return false;
  }
  return true;
}

bool AppControllerBase::selectRecordingDevice(const RecordingDeviceSelection &selection) {
  // Stored first because setRecordingDevice reads the channel back through storedRecordingChannel.
  storeRecordingChannel(selection.deviceName, selection.channel);
  // The choice is remembered and missing-device messages are suppressed.
  const bool applied = setRecordingDevice(selection.deviceName, true, true);
  SessionInfo().setNeedRecDevRefresh(false);
  return applied;
}

// Empty means the device's own microphone and noCalibration means nothing usable; otherwise a
// stored name still present, then the default local input, then the first one.
QString AppControllerBase::preselectedRecordingDevice() {
  const QString stored = settings().value(settingsKey::preSelectedRecDev).toString();
  const bool hasMicrophone = brel::Device::instance()->numMics() >= 1;
  // No stored choice with a microphone present: use the microphone.
  if (stored.isEmpty() && hasMicrophone)
    return {};
  const std::vector<recording::RecDeviceInfo> inputs = availableRecordingDevices();
  if (!hasMicrophone && inputs.empty() && networkRecordingDevices_.empty())
    return noCalibration;
  // Without local inputs the answer is the own microphone even when the stored name is a known
  // network device.
  if (inputs.empty())
    return {};
  const std::string storedName = stored.toStdString();
  for (const recording::RecDeviceInfo &input : inputs)
    if (input.name == storedName)
      return stored;
  if (findNetworkRecordingDevice(stored) != nullptr)
    return stored;
  // With a microphone present, an input not remembered is not preferred over it.
  if (hasMicrophone)
    return {};
  for (const recording::RecDeviceInfo &input : inputs)
    if (input.isDefault)
      return QString::fromStdString(input.name);
  return QString::fromStdString(inputs.front().name);
}

bool AppControllerBase::applyMicCalibration(const QString &deviceName,
                                            RecordingDeviceSelection *selection) {
  brel::Device *device = brel::Device::instance();
  // With a selection its name and file are used; otherwise the given name, where empty means the
  // device itself, with the file read from settings.
  QString name = selection != nullptr ? selection->deviceName : deviceName;
  if (selection == nullptr && name.isEmpty())
    name = device->name();
  const QString wanted =
      selection != nullptr ? selection->calibrationFile : storedCalibrationFile(name);
  // Applying the file already active does nothing and reports success.
  if (wanted == activeRecordingDevice_.calibrationFile)
    return true;
  // Only the settings path (no selection) destroys the filter design and refreshes the measurement
  // below.
  if (selection == nullptr)
    runTeardownStep("Destroying the filter design",
                    [] { brel::FilterDesign::instance()->destroy(); });

  RecordingDeviceSelection &active = activeRecordingDevice_;
  const auto takeCurve = [&active](const recording::MicCalibration &curve) {
    active.frequencies = curve.frequencies;
    active.gains = curve.gains;
  };
  // Calibration types: empty file gives 2 and no calibration, noCalibration gives 0 and flat, a
  // type-3 selection carries its own curve (flat when empty), and a file gives 1.
  if (wanted.isEmpty()) {
    device->clearMicCalibration();
    active.calibrationFile.clear();
    active.calibrationType = 2;
    takeCurve({});
  } else if (wanted == noCalibration) {
    device->setFlatMicCalibration();
    active.calibrationFile = noCalibration;
    active.calibrationType = 0;
    takeCurve({});
  } else if (selection != nullptr && selection->calibrationType == 3) {
    if (selection->frequencies.empty()) {
      device->setFlatMicCalibration();
      // The caller's selection is changed too, so it reports the flat calibration in use.
      selection->calibrationFile = noCalibration;
      active.calibrationFile = noCalibration;
      takeCurve({});
    } else {
      device->setMicCalibration({selection->frequencies, selection->gains});
      active.calibrationFile = selection->calibrationFile;
      active.frequencies = selection->frequencies;
      active.gains = selection->gains;
    }
    active.calibrationType = 3;
  } else {
    // A missing or unparsable file returns false before the active selection changes.
    try {
      takeCurve(device->loadMicCalibrationFile(wanted.toStdString()));
    } catch (const recording::FileNotFound &) {
      dispatchNotification(MessageId::Calibration_fnf, pathParameters(wanted), Notification, -1,
                           {});
      return false;
    } catch (const recording::FileParseError &) {
      dispatchNotification(MessageId::Calibration_parse_error, pathParameters(wanted), Notification,
                           -1, {});
      return false;
    }
    active.calibrationFile = wanted;
    active.calibrationType = 1;
    // Only a successfully loaded file is remembered for the device.
    storeCalibrationFile(name, wanted);
  }

  if (selection == nullptr) {
    brel::Measurement *measurement = brel::Measurement::instance();
    bool cleared = false;
    // A direct connection sets the local flag during updateMicCalibration, and both paths
    // disconnect before the flag goes out of scope.
    const QMetaObject::Connection watch = connect(
        measurement, &brel::Measurement::measurementCleared, this,
        [&cleared](int) { cleared = true; }, Qt::DirectConnection);
    try {
      measurement->updateMicCalibration();
    } catch (BrelResult::Code code) {
      disconnect(watch);
      dispatchNotification(MessageId::Update_calibration, errorCodeParameters(code), Notification,
                           code, {});
      return false;
    }
    disconnect(watch);
    // Clearing the measurement invalidates recorded positions, and the user is told.
    if (cleared)
      dispatchMessage(MessageId::Calibration_invalidified_positions, Dialogue, -1);
  }
  return true;
}

QString AppControllerBase::storedCalibrationFile(const QString &deviceName) const {
  return settings().value(perDeviceKey(settingsKey::caliFiles, deviceName)).toString();
}

// Same codes as applyMicCalibration: 2 when nothing is stored, 0 for noCalibration, 1 for a file.
int AppControllerBase::storedCalibrationType(const QString &deviceName) const {
  const QString file = storedCalibrationFile(deviceName);
  if (file.isEmpty())
    return 2;
  return file == noCalibration ? 0 : 1;
}

bool AppControllerBase::storeCalibrationFile(const QString &deviceName, const QString &file) {
  // A real file must parse before it is stored; a missing or unparsable one returns false and
  // changes no setting.
  if (!file.isEmpty() && file != noCalibration) {
    try {
      recording::parseMicCalibrationFile(file.toStdString());
    } catch (const recording::FileNotFound &) {
      return false;
    } catch (const recording::FileParseError &) {
      return false;
    }
  }
  if (!file.isEmpty())
    settings().setValue(settingsKey::calibrationFileFolderPath, QFileInfo(file).absolutePath());
  settings().setValue(perDeviceKey(settingsKey::caliFiles, deviceName), file);
  return true;
}

void AppControllerBase::clearStoredCalibrationFile(const QString &deviceName) {
  storeCalibrationFile(deviceName, QString());
}

void AppControllerBase::storeNoCalibration(const QString &deviceName) {
  storeCalibrationFile(deviceName, noCalibration);
}

int AppControllerBase::storedRecordingChannel(const QString &deviceName) const {
  // Channel 0 when nothing is stored for the device.
  return settings().value(perDeviceKey(settingsKey::recdevChannels, deviceName), 0).toInt();
}

void AppControllerBase::storeRecordingChannel(const QString &deviceName, int channel) {
  settings().setValue(perDeviceKey(settingsKey::recdevChannels, deviceName), channel);
}

void AppControllerBase::rescanNetworkRecordingDevices() {
  // The list is cleared and the change emitted only when it held devices, then a new search
  // starts.
  if (!networkRecordingDevices_.empty()) {
    networkRecordingDevices_.clear();
    emit networkRecordingDevicesChanged();
  }
  recordingDeviceSearch_->deviceSearchRequested(QString());
}

void AppControllerBase::stopRecordingDeviceSearch() {
  recordingDeviceSearch_->stopSearch();
  // Events are processed in 50 ms slices until lookups already started have ended.
  while (recordingDeviceSearch_->pendingLookups.load() > 0)
    QCoreApplication::processEvents(QEventLoop::AllEvents, int(taskWaitSlice.count()));
}

void AppControllerBase::addNetworkRecordingDevice(const upnp::Device &device, int information,
                                                  const PlotData &calibration) {
  networkRecordingDevices_.push_back({device, information, calibration});
  emit networkRecordingDevicesChanged();
}

void AppControllerBase::handleDeviceInfoChanged() {
  brel::FilterDesign *design = brel::FilterDesign::instance();
  brel::Measurement *measurement = brel::Measurement::instance();
  brel::Device *device = brel::Device::instance();
  QString path;
  // A project is saved first only when there is design or measurement data, under a unique name
  // from the device name; a failed save passes an empty path on.
  if (design->isInitialised() || SessionInfo().hasMeasurement()) {
    const QString name = device->name() + QStringLiteral(" (device info changed)");
    path = sanitisedUniqueFile(projectsDir(), name, QStringLiteral(".kestroproject"))
               .absoluteFilePath();
    if (saveState(path, name, false) != 0)
      path.clear();
  }
  // Then design, measurement and connection are torn down, each step running even when the one
  // before failed.
  runTeardownStep("Destroying the filter design", [design] { design->destroy(); });
  runTeardownStep("Destroying the measurement", [measurement] { measurement->destroy(); });
  runTeardownStep("Disconnecting the device", [device] { device->disconnect(); });
  deviceDataChanged(path);
}

void AppControllerBase::applyStoredColourSettings() {
  if (window_ == nullptr)
    return;
  QSettings &stored = settings();
  // Defaults are option 0 and pure red, green and blue.
  const int option = stored.value(settingsKey::selectedColourblindOption, 0).toInt();
  const auto atom = [&stored](const QString &key, Qt::GlobalColor fallback) {
    return QVariant::fromValue(stored.value(key, QColor(fallback)).value<QColor>());
  };
  QMetaObject::invokeMethod(window_, "setColourblindOption", Q_ARG(QVariant, option));
  QMetaObject::invokeMethod(window_, "setRgbAtoms",
                            Q_ARG(QVariant, atom(settingsKey::atomicRed, Qt::red)),
                            Q_ARG(QVariant, atom(settingsKey::atomicGreen, Qt::green)),
                            Q_ARG(QVariant, atom(settingsKey::atomicBlue, Qt::blue)));
}

// ---- Slots ----

void AppControllerBase::windowClosed() {
  QCoreApplication::quit();
}

void AppControllerBase::logLoadResult(LoadResult result, QString importFileUrl) {
  Q_UNUSED(importFileUrl);
  // Error code 0 means success; a rollback error is logged only when the load failed.
  if (result.errorCode == 0) {
    LOG_INFO("Succesfully loaded project");
    return;
  }
  LOG_INFO("Loading project failed with error " << result.errorCode);
  if (result.rollbackErrorCode != 0)
    LOG_INFO("Rollback failed with error " << result.rollbackErrorCode);
}

// Each change is stored and the theme reapplied.
void AppControllerBase::colourAtomsChanged(QColor r, QColor g, QColor b) {
  settings().setValue(settingsKey::atomicRed, r);
  settings().setValue(settingsKey::atomicGreen, g);
  settings().setValue(settingsKey::atomicBlue, b);
  if (window_)
    QMetaObject::invokeMethod(window_, "applyTheme");
}

void AppControllerBase::colourblindOptionChanged(int option) {
  settings().setValue(settingsKey::selectedColourblindOption, option);
  if (window_)
    QMetaObject::invokeMethod(window_, "applyTheme");
}

// ---- Free functions ----

QVariantMap countParameters(int count) {
  return {{paramKey::count, count}};
}

QVariantMap errorCodeParameters(int64_t code) {
  return {{paramKey::errorCode, qint64(code)}};
}

QVariantMap errorStringParameters(const QString &text) {
  return {{paramKey::errorString, text}};
}

QVariantMap pathParameters(const QString &path) {
  return {{paramKey::path, path}};
}

QVariantMap singleParameter(const QString &key, const QVariant &value) {
  return {{key, value}};
}

QVariantMap versionParameters(const version::Version &version) {
  return {{paramKey::major, version.major},
          {paramKey::minor, version.minor},
          {paramKey::patch, version.patch}};
}

QString preferredLanguageCode(const QStringList &translations, const QString &localeName) {
  // Translations whose code is not in this list are skipped.
  static constexpr const char *considered[] = {"en", "jp", "zh-s", "sv", "de", "fr"};
  const auto isConsidered = [](const QString &code) {
    for (const char *known : considered)
      if (code == QLatin1String(known))
        return true;
    return false;
  };
  // The language part of the locale: "sv_SE" gives "sv".
  const QString language = localeName.section(QLatin1Char('_'), 0, 0);
  QString result = QStringLiteral("en");
  for (const QString &baseName : translations) {
    const qsizetype separator = baseName.indexOf(QLatin1Char('_'));
    const QString code = separator < 0 ? baseName : baseName.mid(separator + 1);
    if (!isConsidered(code))
      continue;
    // An exact locale match wins at once; otherwise the first code starting with the language:
    // locale "zh_CN" with "x_en" and "x_zh-s" gives "zh-s", and "en" is the fallback.
    if (code == localeName)
      return code;
    if (code.startsWith(language) && !result.startsWith(language))
      result = code;
  }
  return result;
}

QStringList availableTranslations() {
  QStringList baseNames;
  // Sorted by name; chopping three characters drops ".qm" to leave the base name.
  const QStringList files = QDir(QStringLiteral(":/assets/languages/"))
                                .entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
  for (const QString &file : files)
    baseNames << file.chopped(3);
  return baseNames;
}

// Null before a controller is set and after release.
AppControllerBase *AppControlBase() {
  return controllerHolder.load();
}

bool hasAppControlBase() {
  return controllerHolder.load() != nullptr;
}

void setAppControlBase(AppControllerBase *controller) {
  // Installs the new controller and deletes the one it replaces.
  delete controllerHolder.exchange(controller);
}

void releaseAppControlBase() {
  // Deletes the held controller and leaves none registered.
  delete controllerHolder.exchange(nullptr);
}

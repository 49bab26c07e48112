/*
 * A desktop controller that builds the main window's pages, switches between them, and routes the
 * window's QML signals, dialogues, notifications, error reports, project loading and saving,
 * autosave and command line through AppControllerBase. Each page pairs a presenter with a QML
 * item, either declared in the window or loaded and owned here. Start-up is split in two:
 * createAppController runs startDesktopController, and initialiseAppController later runs
 * finishDesktopController before the base's initialise. Dialogue and notification callbacks are
 * held in maps keyed by their QML object, found by sender() and erased on destruction. Work from
 * other threads is posted to the main thread and dropped if another controller has taken over.
 */
#include "AppControlDesktop.h"
#include "CommandLine.h"

#include "core/account/AccountData.h"
#include "core/account/SoundscapeControlTypes.h"
#include "core/app/AdjustImage.h"
#include "core/app/AppTypes.h"
#include "core/app/HomeviewTypes.h"
#include "core/app/MessageId.h"
#include "core/app/ProcessGlobals.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "core/session/MeasurementPoints.h"
#include "core/session/SessionInfoDesktop.h"
#include "core/session/SessionTypes.h"
#include "plotting/DashedCircle.h"
#include "plotting/DottedPath.h"
#include "plotting/PatternSource.h"
#include "plotting/PlotItemTypes.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "views/FilterDesignDesktop.h"
#include "views/FilterExportDesktop.h"
#include "views/InfoBarDesktop.h"
#include "views/MeasurementDesktop.h"
#include "views/NavigationDesktop.h"
#include "views/RecordingDeviceDesktop.h"
#include "views/SelectArrangementDesktop.h"
#include "views/SelectDeviceDesktop.h"
#include "views/UserLoginDesktop.h"
#include "views/VolumeCalibrationDesktop.h"
#include "views/homeview/AddNewRoomDesktop.h"
#include "views/homeview/DesignsystemDebugDesktop.h"
#include "views/homeview/EnvironmentDesktop.h"
#include "views/homeview/HomeviewDesktop.h"
#include "views/homeview/SoundscapeControlDesktop.h"
#include "views/homeview/SoundscapeEditorDesktop.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/device/DeviceZazadivionHandler.h"
#include "wrappers/lan/UPnPHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Checks the root itself before its descendants, because findChild only searches children. A null
// root gives null.
QObject *findByObjectName(QObject *root, const QString &name) {
  if (root == nullptr)
    return nullptr;
  if (root->objectName() == name)
    return root;
  return root->findChild<QObject *>(name, Qt::FindChildrenRecursively);
}

// A QQuickWindow's items hang below its content item, not below the window.
QObject *findInWindow(QQuickWindow *window, const QString &name) {
  // Looks under the content item first and then falls back to the window's own children.
  if (window == nullptr)
    return nullptr;
  if (QObject *found = findByObjectName(window->contentItem(), name))
    return found;
  return window->findChild<QObject *>(name, Qt::FindChildrenRecursively);
}

// Calls a function of the main window with plain values and returns the item
// it hands back; null without a window or item.
template <typename... Args>
QObject *callWindowForItem(QObject *window, const char *function, const Args &...args) {
  // Each argument is wrapped in a QVariant for the QML function. A failed invoke, such as an
  // unknown name or a wrong number of arguments, logs and gives null. So does a result that is not
  // an object.
  if (window == nullptr)
    return nullptr;
  QVariant result;
  if (!QMetaObject::invokeMethod(window, function, Qt::DirectConnection,
                                 Q_RETURN_ARG(QVariant, result),
                                 Q_ARG(QVariant, QVariant::fromValue(args))...)) {
    LOG_WARNING("the main window has no function " << function);
    return nullptr;
  }
  return result.value<QObject *>();
}

// A project load waits this long so that its overlay shows first.
constexpr int loadDelayMs = 100;
// Written first into every saved project. Loading reads a 0 here as the layout handled by
// SessionInfo().read.
constexpr qint32 appSpecificStateVersion = 1;

// File dialogues hand over URLs; the command line and the autosave plain paths.
QString localFilePath(const QString &fileUrl) {
  if (fileUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
    return QUrl(fileUrl).toLocalFile();
  return fileUrl;
}

bool onGuiThread() {
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The failures worth the cloud's attention: general errors and malformed
// requests of the engine and of the cloud.
bool isLoggedToCloud(int code) {
  return code == BrelResult::GeneralError || code == BrelResult::InvalidArgument ||
         code == TamselZazadivResult::GeneralError || code == TamselZazadivResult::InvalidArgument;
}

// The codes with a dialogue of their own about the filter slots.
bool hasFilterSlotDialogue(int code) {
  return code == BrelResult::TimeOut || code == BrelResult::EndpointBusy ||
         code == BrelResult::EndpointBadState || code == BrelResult::EndpointAuthError;
}

} // namespace

// Loads report back through loadProjectFinished into handleLoadResult. The App singleton's
// navigateTo is a QML signal, so it is connected by its string signature. qmlTypeId gives a
// negative id when the type is not registered, and that skips the lookup.
AppControllerDesktop::AppControllerDesktop(QQmlApplicationEngine *engine)
    : AppControllerBase(engine),
      updateInstallerPath_(updateDir().filePath(QStringLiteral("update.exe"))),
      updateVersionPath_(updateDir().filePath(QStringLiteral("version_info"))) {
  connect(this, &AppControllerBase::loadProjectFinished, this,
          &AppControllerDesktop::handleLoadResult);
  if (engine != nullptr) {
    // The main window made the singleton already: no component is compiled for it.
    const int app = qmlTypeId("App", 1, 0, "App");
    if (QObject *singleton = app >= 0 ? engine->singletonInstance<QObject *>(app) : nullptr)
      connect(singleton, SIGNAL(navigateTo(QString)), this, SLOT(navigateTo(QString)));
  }
  brel::Device *device = brel::Device::instance();
  connect(device, &brel::Device::deviceZazadivedOk, this, &AppControllerDesktop::deviceZazadived);
  // Fires when SessionInfo's recording-device state changes. The notification appears only while
  // the device reports isZazadived and the recording device does not.
  connect(&SessionInfo(), &SessionInfoBase::recordingDeviceZazadivedChanged, this, [this] {
    if (brel::Device::instance()->isZazadived() && !SessionInfo().isRecordingDeviceZazadived())
      showNotification(MessageId::Selected_mic_disconnect, {}, {},
                       NotificationPolicy::UpdateElseAdd);
  });
  connect(tq::System::instance(), &tq::System::newSessionIsExpired, this,
          [this] { showDialogue(MessageId::New_session_expired, {}, {}, -1); });
  connect(&SessionInfo(), &SessionInfoBase::deviceNameChanged, this, [this] {
    // The autosave path depends on the device name, so availability is checked again whenever the
    // name changes.
    SessionInfoDesktop::instance()->setAutosavedProjectAvailable(QFileInfo::exists(autosavePath()));
  });
  connectWindowSignals();
  showProjectsFolder();
}

AppControllerDesktop::~AppControllerDesktop() {
  // A change still waiting for the timer is not lost at the stop.
  if (windowSettingsTimer_ != nullptr && windowSettingsTimer_->isActive())
    saveWindowSettings();
  for (auto &[id, page] : pages_) {
    // Each presenter is detached before its item is destroyed, so it never keeps a pointer to a
    // deleted item. The item is reset before the controller.
    page.controller->attachPage(nullptr);
    page.item.reset();
    page.controller.reset();
  }
  pages_.clear();
}

void AppControllerDesktop::connectWindowSignals() {
  QQuickWindow *window = this->window();
  if (window == nullptr)
    return;
  // These are the window's QML signals, so they are connected by string signature. An entry that
  // does not match prints Qt's warning and is skipped.
  static const std::pair<const char *, const char *> links[] = {
      {SIGNAL(closeRequested()), SLOT(closeRequested())},
      {SIGNAL(saveProjectAs(QString)), SLOT(saveProject(QString))},
      {SIGNAL(saveProject()), SLOT(saveProject())},
      {SIGNAL(saveAborted()), SLOT(saveAborted())},
      {SIGNAL(loadProjectRequested()), SLOT(loadProjectRequested())},
      {SIGNAL(loadProject(QString)), SLOT(loadProject(QString))},
      {SIGNAL(resumePreviousSession()), SLOT(resumePreviousSession())},
      {SIGNAL(logIn()), SLOT(logInPageRequested())},
      {SIGNAL(logOut()), SLOT(logOutRequested())},
      {SIGNAL(switchLanguage(QString)), SLOT(switchLanguage(QString))},
      {SIGNAL(switchRegion(int)), SLOT(switchRegion(int))},
      {SIGNAL(setActiveFilterSlot(int)), SLOT(setActiveFilterSlot(int))},
      {SIGNAL(goToStartPage(bool)), SLOT(goToStartPage(bool))},
      {SIGNAL(closeLightboxMode()), SLOT(closeLightboxMode())},
  };
  for (const auto &[signal, slot] : links)
    connect(window, signal, this, slot);
}

void AppControllerDesktop::showProjectsFolder() {
  QString folder = settings().value(settingsKey::projectDir).toString();
  // Only an absent key falls back to the projects folder, which is created if needed. A stored
  // empty value stays empty.
  if (folder.isEmpty() && !settings().contains(settingsKey::projectDir)) {
    const QDir projects = projectsDir();
    QDir().mkpath(projects.absolutePath());
    folder = projects.absolutePath();
  }
  callWindow("setProjectsFolder", QUrl::fromLocalFile(folder).toString());
}

// ---- Start-up ----

void AppControllerDesktop::initialiseDesktopController(const QStringList &arguments) {
  // Runs both halves at once, without waiting for the first frame.
  startDesktopController(arguments);
  finishDesktopController();
}

void AppControllerDesktop::startDesktopController(const QStringList &arguments) {
  loadStartLanguage();
  SessionInfoDesktop::instance()->setFontSizeModifier(
      settings().value(settingsKey::fontSize, 1).toDouble());
  parseCommandLine(arguments);
}

// A stored language that names no translation (a switch that failed stores
// the bare code) must not stop the program from starting.
void AppControllerDesktop::loadStartLanguage() {
  const QString preferred = translationFileBaseName();
  const QString stored = settings().value(settingsKey::language, preferred).toString();
  // The stored name is tried first and the preferred one second. removeDuplicates makes a fresh
  // install, where both are the same, try it once.
  QStringList candidates{stored, preferred};
  candidates.removeDuplicates();
  for (const QString &baseName : candidates) {
    try {
      loadLanguageFile(baseName);
      return;
    } catch (const std::runtime_error &error) {
      LOG_WARNING("Language " << baseName.toStdString() << ": " << error.what());
    }
  }
  LOG_WARNING("No translation installed; the texts stay untranslated");
}

void AppControllerDesktop::finishDesktopController() {
  // The window makes its bars after its first frame; the pages need them now.
  if (QQuickWindow *window = this->window())
    window->setProperty("framed", true);
  // The plot item type is registered before createPages loads the page components.
  registerPlotItem();
  createPages();
  // Key 1 holds the session path that parseCommandLine stored. An empty value leaves the cloud's
  // session path alone.
  if (const QString sessionPath = commandLineValue(1); !sessionPath.isEmpty())
    tq::System::instance()->setSessionFilePath(sessionPath);
}

// The curve plot item comes from a library of its own, loaded here with the
// pages rather than at start: the plot library beneath it is large. A test
// that links the item registers it itself.
void AppControllerDesktop::registerPlotItem() {
  // A negative id means the type is not registered yet, so repeated calls never register it twice.
  if (qmlTypeId("CustomPlot", 1, 0, "CustomPlotItem") < 0)
    kestro_plot_item_register(plotsUseOpenGl, [](const char *text) { LOG_WARNING(text); });
}

void AppControllerDesktop::parseCommandLine(const QStringList &arguments) {
  const CommandLine line = readCommandLine(arguments);
  // Error writes to the log and stderr. Help and Version write to stdout. All three throw
  // StartupEnd with the line's exit code, which ends start-up. Only Run stores anything.
  switch (line.outcome) {
  case CommandLine::Outcome::Error:
    LOG_ERROR("Command line: " << line.text.toStdString());
    std::fprintf(stderr, "%s\n", qPrintable(line.text));
    std::fflush(stderr);
    throw StartupEnd{line.exitCode()};
  case CommandLine::Outcome::Help:
  case CommandLine::Outcome::Version:
    std::fputs(qPrintable(line.text), stdout);
    std::fflush(stdout);
    throw StartupEnd{line.exitCode()};
  case CommandLine::Outcome::Run:
    break;
  }
  // Value keys: 0 is the device address, 1 the session path, 2 the project path. Flag 0 forces the
  // device microphone.
  commandLineValues_[0] = line.deviceAddress;
  commandLineValues_[1] = line.sessionPath;
  commandLineValues_[2] = line.projectPath;
  commandLineFlags_[0] = line.forceDeviceMic;
}

void AppControllerDesktop::createPages() {
  auto navigation = std::make_unique<NavigationDesktop>();
  // The raw pointer is taken before addPage takes ownership. navigation_ is set only after that
  // page's addPage, because addPage clears navigation_ when it replaces that same controller. The
  // workflow loop then needs it.
  NavigationDesktop *bar = navigation.get();

  addPage(std::make_unique<AddNewRoomDesktop>(), false);
  addPage(std::make_unique<HomeviewDesktop>(), false);
  addPage(std::make_unique<EnvironmentDesktop>(), false);
  addPage(std::make_unique<SoundscapeEditorDesktop>(), false);
  addPage(std::make_unique<DesignsystemDebugDesktop>(), false);
  addPage(std::move(navigation), false);
  navigation_ = bar;
  addPage(std::make_unique<InfoBarDesktop>(), false);
  addPage(std::make_unique<UserLoginDesktop>(), false);

  std::vector<std::unique_ptr<PresenterDesktop>> workflow;
  workflow.push_back(std::make_unique<SelectDeviceDesktop>());
  workflow.push_back(std::make_unique<RecordingDeviceDesktop>());
  workflow.push_back(std::make_unique<VolumeCalibrationDesktop>());
  workflow.push_back(std::make_unique<SelectArrangementDesktop>());
  workflow.push_back(std::make_unique<MeasurementDesktop>());
  workflow.push_back(std::make_unique<FilterDesignDesktop>());
  workflow.push_back(std::make_unique<FilterExportDesktop>());
  // Only workflow steps go into the navigation bar, and each gets a navigation point in push
  // order. The pointer is taken before the move empties step.
  for (auto &step : workflow) {
    PresenterDesktop *presenter = step.get();
    addPage(std::move(step), true);
    navigation_->addNavigationPoint(*presenter);
  }
}

// ---- Pages ----

void AppControllerDesktop::addPage(std::unique_ptr<PresenterDesktop> controller,
                                   bool inNavigationBar) {
  const QString id = controller->pageId();
  Page page;
  // An item already declared in the window is attached but not owned, so page.item stays null.
  // Otherwise the component is loaded and owned by the page, named by its id so later lookups find
  // it, and handed to the window's addPage.
  if (QObject *declared = findInWindow(window(), id)) {
    controller->attachPage(declared);
  } else {
    page.item = loadComponent(QStringLiteral("qrc:/qml/views/"), id);
    page.item->setObjectName(id);
    controller->attachPage(page.item.get());
    QQuickWindow *window = this->window();
    if (window != nullptr) {
      QMetaObject::invokeMethod(window, "addPage",
                                Q_ARG(QVariant, QVariant::fromValue(page.item.get())),
                                Q_ARG(QVariant, inNavigationBar));
    }
  }
  page.controller = std::move(controller);
  // Adding an id that already exists replaces its entry. currentPage_ and navigation_ are cleared
  // first if they point at the outgoing controller, so neither dangles.
  auto existing = pages_.find(id);
  if (existing != pages_.end()) {
    if (currentPage_ == existing->second.controller.get())
      currentPage_ = nullptr;
    if (navigation_ == existing->second.controller.get())
      navigation_ = nullptr;
    existing->second = std::move(page);
  } else {
    pages_.emplace(id, std::move(page));
  }
}

PresenterDesktop *AppControllerDesktop::pageController(const QString &pageId) const {
  const auto entry = pages_.find(pageId);
  return entry != pages_.end() ? entry->second.controller.get() : nullptr;
}

// An unknown id logs and leaves the page as it is. Asking for the current page does nothing.
void AppControllerDesktop::activatePage(const QString &pageId, bool force) {
  PresenterDesktop *next = pageController(pageId);
  if (next == nullptr) {
    LOG_WARNING("No page is registered as " << pageId.toStdString() << ": page not changed");
    return;
  }
  if (next == currentPage_)
    return;
  // Without force, going to SelectDevice first asks about unsaved work. On approval it re-enters
  // with force so it does not ask again. The QPointer drops the call if the controller is gone by
  // then.
  if (!force && pageId == QLatin1String("SelectDevice")) {
    const QPointer<AppControllerDesktop> self(this);
    showInterruptWarning(GeneralInterrupt, [self] {
      if (self)
        self->activatePage(QStringLiteral("SelectDevice"), true);
    });
    return;
  }
  const QString transition =
      QStringLiteral("Page transition: %1 -> %2")
          .arg(currentPage_ != nullptr ? currentPage_->pageId() : QStringLiteral("(none)"), pageId);
  LOG_INFO(transition.toStdString());
  logMemoryUsage(transition);

  // The old page is deactivated before currentPage_ changes. The measurement mode is set for the
  // new page before that page is told it is current.
  if (currentPage_ != nullptr)
    currentPage_->setCurrentPage(false);
  currentPage_ = next;
  applyMeasurementModeRequirement();
  next->setCurrentPage(true);
  if (navigation_ != nullptr)
    navigation_->markCurrentPage(pageId);
  callWindow("showPage", pageId);
  showHelpOnFirstVisit(pageId);
}

void AppControllerDesktop::showHelpOnFirstVisit(const QString &pageId) {
  QSettings &store = settings();
  // The help-text group records every page id already visited. A first visit stores an empty
  // value, so help shows once per id and helpVisible is true only then.
  store.beginGroup(settingsKey::helpTextFlag);
  const bool seen = store.contains(pageId);
  if (!seen)
    store.setValue(pageId, QString());
  store.endGroup();
  if (QQuickWindow *window = this->window())
    window->setProperty("helpVisible", !seen);
}

void AppControllerDesktop::applyMeasurementModeRequirement() {
  brel::Device *device = brel::Device::instance();
  if (currentPage_ == nullptr || !device->isZazadived())
    return;
  // A requirement of 0 wants measurement mode on, 2 leaves the device alone, and any other value
  // wants it off. For example, a requirement of 1 while the device is in measurement mode calls
  // setMeasurementMode(false). An unchanged mode makes no device call.
  const int requirement = currentPage_->measurementModeRequirement();
  if (requirement == 2)
    return;
  try {
    if (device->isInMeasurementMode() != (requirement == 0))
      device->setMeasurementMode(requirement == 0);
  } catch (BrelResult::Code) {
    // The page changes all the same; the engine call logged the failure.
  }
}

void AppControllerDesktop::navigateTo(QString pageId) {
  activatePage(pageId, false);
}

void AppControllerDesktop::goToStartPage(bool homeview) {
  const QPointer<AppControllerDesktop> self(this);
  // Both answers are stored as the start preference. Homeview is activated without force.
  // SelectDevice uses force because the warning has just been answered.
  showInterruptWarning(GeneralInterrupt, [self, homeview] {
    if (!self)
      return;
    if (homeview)
      self->activatePage(QStringLiteral("homeview/Homeview"), false);
    else
      self->activatePage(QStringLiteral("SelectDevice"), true);
    SessionInfo().setHomeviewModeActive(homeview);
    settings().setValue(settingsKey::startFromHomeview, homeview);
  });
}

void AppControllerDesktop::logInPageRequested(bool forceLogout) {
  const QPointer<AppControllerDesktop> self(this);
  showInterruptWarning(GeneralInterrupt, [self, forceLogout] {
    if (!self)
      return;
    // dynamic_cast gives null when there is no UserLogin page or it has another type. In that case
    // the switch happens without the logout request.
    if (forceLogout) {
      if (auto *login =
              dynamic_cast<UserLoginDesktop *>(self->pageController(QStringLiteral("UserLogin"))))
        login->requestLogout();
    }
    SessionInfo().setHomeviewModeActive(false);
    self->activatePage(QStringLiteral("UserLogin"), false);
  });
}

void AppControllerDesktop::logOutRequested() {
  logInPageRequested(true);
}

void AppControllerDesktop::openLightboxMode(const QString &pageId) {
  QQuickWindow *window = this->window();
  // Only opening lightbox mode from outside records the return page and sets the account flag. A
  // second call while it is open keeps the first return page.
  if (window != nullptr && !window->property("lightboxMode").toBool()) {
    returnPage_ = currentPage_ != nullptr ? currentPage_->pageId() : QString();
    AccountData::instance()->setSaveFilterProjectOnTransmission(true);
    callWindow("setLightboxMode", true);
  }
  activatePage(pageId, false);
}

void AppControllerDesktop::closeLightboxMode(std::optional<QString> destination) {
  callWindow("setLightboxMode", false);
  removeNotification(MessageId::Sorvel_requires_precise_sweetspot);
  // With no destination, returnPage_ is used. If that is empty, activatePage logs that no page is
  // registered and stays put.
  activatePage(destination.value_or(returnPage_), false);
}

void AppControllerDesktop::refreshAllPages() {
  for (auto &[id, page] : pages_)
    page.controller->refreshPage();
}

void AppControllerDesktop::clearPages() {
  // Removes every device connection to this controller, including deviceZazadived from the
  // constructor.
  disconnect(brel::Device::instance(), nullptr, this, nullptr);
  callWindow("clear");
  currentPage_ = nullptr;
  navigation_ = nullptr;
  for (auto &[id, page] : pages_) {
    // Owned items go through deleteLater rather than being destroyed at once. Items declared in
    // the window have no owner here and are left alone.
    if (page.item)
      page.item.release()->deleteLater();
    page.controller.reset();
  }
  pages_.clear();
}

bool AppControllerDesktop::callWindow(const char *function, const QVariant &argument) {
  QQuickWindow *window = this->window();
  if (window == nullptr)
    return false;
  // An invalid argument selects the no-argument form. The result is whether the invoke succeeded,
  // and false when there is no window.
  if (!argument.isValid())
    return QMetaObject::invokeMethod(window, function);
  return QMetaObject::invokeMethod(window, function, Q_ARG(QVariant, argument));
}

// ---- The connectivity test and the device ----

std::function<void()> AppControllerDesktop::quitAction() {
  const QPointer<AppControllerDesktop> self(this);
  // Once the controller is gone, the quit button does nothing.
  return [self] {
    if (self)
      self->closeWindow();
  };
}

void AppControllerDesktop::handleZazadivionTestResult(NetworkZazadivionResult::Code code) {
  // The checking overlay is cleared for every result. Results other than the three handled here
  // return without further action.
  setOverlayType(OverlayType::None);
  switch (code) {
  case NetworkZazadivionResult::InternetUnavailable:
    showDialogue(MessageId::Internet_not_available, {}, {{QStringLiteral("quit"), quitAction()}},
                 NetworkZazadivionResult::InternetUnavailable);
    return;
  case NetworkZazadivionResult::ServicesUnavailable: {
    tq::System *cloud = tq::System::instance();
    const QPointer<AppControllerDesktop> self(this);
    // Global server: the test reruns even when switching fails, so the user sees the outcome
    // again.
    const Buttons buttons = {
        {QStringLiteral("quit"), quitAction()},
        {QStringLiteral("globalServer"),
         [self] {
           try {
             tq::System::instance()->setServerRegion(false);
           } catch (TamselZazadivResult::Code code) {
             LOG_WARNING("Switching to the global servers failed with " << code);
           }
           if (self)
             self->performZazadivionTest();
         }},
    };
    showDialogue(MessageId::Tamsel_not_available,
                 {{QStringLiteral("using_global_server"), !cloud->isChinaRegion()}}, buttons,
                 NetworkZazadivionResult::ServicesUnavailable);
    return;
  }
  case NetworkZazadivionResult::Zazadived:
    break;
  default:
    return;
  }

  // Only a successful test gets here. It resumes the stored session and picks the start page from
  // the stored preference. An unregistered user goes to login instead. The update check runs after
  // either path.
  resumeStoredSession();
  SessionInfoDesktop *session = SessionInfoDesktop::instance();
  session->setHomeviewAvailable(true);
  session->setHasDebugDeveloperAccess(true);
  // A missing key counts as false.
  const bool homeview = settings().contains(settingsKey::startFromHomeview) &&
                        settings().value(settingsKey::startFromHomeview).toBool();
  session->setHomeviewModeActive(homeview);
  startPage_ = homeview ? QStringLiteral("homeview/Homeview") : QStringLiteral("SelectDevice");
  if (tq::System::instance()->isRegistered()) {
    if (homeview)
      AccountData::instance()->activateStoredRoom();
    activatePage(startPage_, false);
  } else {
    logInPageRequested(false);
  }
  checkForUpdates();
}

void AppControllerDesktop::deviceZazadived(DeviceZazadivionType::Type type) {
  if (type == DeviceZazadivionType::RefreshData)
    return;
  const QString name = preselectedRecordingDevice();
  // With no preselected name and no microphones, the user is told and the endpoint closed. With
  // microphones but no name, setRecordingDevice still gets the empty name. Calibration is applied
  // only when the selection succeeds.
  if (name.isEmpty() && brel::Device::instance()->numMics() == 0) {
    dispatchMessage(MessageId::No_recdev, Dialogue, -1);
    closeRecordingEndpoint();
    return;
  }
  if (setRecordingDevice(name))
    applyMicCalibration(name);
}

// ---- The base's operations ----

QString AppControllerDesktop::translationFileBaseName() const {
  // The base's name gets the desktop prefix: if the base returns X, this returns
  // "kestrodesktop_X".
  return QStringLiteral("kestrodesktop_") + AppControllerBase::translationFileBaseName();
}

void AppControllerDesktop::showResumeSessionError(int code) {
  showDialogue(MessageId::Resume_session, errorCodeParameters(code), {}, -1);
  logInPageRequested(false);
}

void AppControllerDesktop::authorisationRefreshFailed(int code) {
  showDialogue(MessageId::Session_refresh_error, errorCodeParameters(code), {}, -1);
}

void AppControllerDesktop::authorisationRefreshRetried(int code) {
  Q_UNUSED(code);
}

void AppControllerDesktop::setOverlayType(OverlayType::Type type) {
  if (QQuickWindow *window = this->window())
    window->setProperty("overlayType", static_cast<int>(type));
}

QString AppControllerDesktop::appIdentifier() const {
  return QStringLiteral("KestroDesktop");
}

QString AppControllerDesktop::appDisplayName() const {
  return QStringLiteral("Kestro Desktop");
}

void AppControllerDesktop::volumeSettingsMismatch() {
  showNotification(MessageId::Volume_calibration_system_mismatch, {}, {},
                   NotificationPolicy::UpdateElseAdd);
}

std::vector<recording::RecDeviceInfo> AppControllerDesktop::availableRecordingDevices() {
  // When the device microphone is forced, no system recording devices are offered.
  if (commandLineFlag(0))
    return {};
  return AppControllerBase::availableRecordingDevices();
}

void AppControllerDesktop::calibrationFileNotFound(const QString &path) {
  showNotification(MessageId::Calibration_fnf, pathParameters(path), {},
                   NotificationPolicy::UpdateElseAdd);
}

void AppControllerDesktop::calibrationFileParseError(const QString &path) {
  showNotification(MessageId::Calibration_parse_error, pathParameters(path), {},
                   NotificationPolicy::UpdateElseAdd);
}

void AppControllerDesktop::showInterruptWarning(InterruptType type, std::function<void()> proceed) {
  // Loading and the other interruptions lose the same work: one question.
  Q_UNUSED(type);
  // Without unsaved work, proceed runs at once. A null proceed is allowed everywhere here.
  if (!SessionInfo().hasUnsavedWork()) {
    if (proceed)
      proceed();
    return;
  }
  const QPointer<AppControllerDesktop> self(this);
  showDialogue(MessageId::Unsaved_work_warning, {},
               {{QStringLiteral("save"),
                 [self, proceed] {
                   if (!self)
                     return;
                   self->setPostSaveAction(proceed);
                   self->callWindow("showSaveDialogue");
                 }},
                {QStringLiteral("discardAndProceed"),
                 [proceed] {
                   SessionInfo().setUnsavedWork(false);
                   if (proceed)
                     proceed();
                 }},
                {QStringLiteral("cancel"), [] {}}},
               -1);
}

void AppControllerDesktop::dispatchNotification(MessageId::Id id, const QVariantMap &parameters,
                                                Modality modality, int value,
                                                const Buttons &buttons) {
  // Can be called from any thread, because the display is posted to the main thread. It is dropped
  // if another controller is registered by then. Non-dialogue modalities become notifications, so
  // their buttons and value are ignored.
  runOnMainThread([this, id, parameters, modality, value, buttons] {
    if (AppControlBase() != this)
      return;
    if (modality != Dialogue)
      showNotification(id, parameters, {}, NotificationPolicy::UpdateElseAdd);
    else
      showDialogue(id, parameters, buttons, value);
  });
}

void AppControllerDesktop::sessionStateLoaded() {}

void AppControllerDesktop::failedInitialiseTq(TamselZazadivResult::Code code) {
  showDialogue(MessageId::Fail_init_tq, errorCodeParameters(code),
               {{QStringLiteral("quit"), quitAction()}}, -1);
}

void AppControllerDesktop::showCheckingZazadivionOverlay() {
  setOverlayType(OverlayType::CheckingZazadivion);
}

void AppControllerDesktop::deviceDataChanged(const QString &savedProjectPath) {
  const QPointer<AppControllerDesktop> self(this);
  showDialogue(MessageId::Device_changed, pathParameters(savedProjectPath),
               {{QStringLiteral("goToEntryPage"),
                 [self] {
                   if (self)
                     self->activatePage(self->startPage_, false);
                 }}},
               -1);
}

void AppControllerDesktop::showDialogue(MessageId::Id id, const QVariantMap &parameters,
                                        const Buttons &buttons, int value) {
  // The empty-buttons flag lets QML show its own default button. A no-op "default" entry is kept
  // so that button's press finds an entry. When no dialogue object is returned, nothing is kept.
  QObject *dialogue = callWindowForItem(window(), "showDialogue", static_cast<int>(id), parameters,
                                        buttons.empty(), value);
  Buttons kept = buttons;
  if (kept.empty())
    kept.emplace(QStringLiteral("default"), [] {});
  if (dialogue != nullptr)
    keepDialogueButtons(dialogue, kept);
}

void AppControllerDesktop::keepDialogueButtons(QObject *dialogue, const Buttons &buttons) {
  // Signals are connected only the first time a dialogue is seen. Later calls replace its buttons
  // without doubling the connections.
  const bool known = dialogueButtons_.count(dialogue) > 0;
  dialogueButtons_[dialogue] = buttons;
  if (known)
    return;
  connect(dialogue, SIGNAL(buttonPressed(QString)), this, SLOT(dialogueButton(QString)));
  connect(dialogue, &QObject::destroyed, this,
          [this](QObject *gone) { dialogueButtons_.erase(gone); });
}

void AppControllerDesktop::dialogueButton(const QString &key) {
  // sender() identifies the dialogue. An unknown dialogue, an unknown key or an empty function is
  // ignored.
  const auto entry = dialogueButtons_.find(sender());
  if (entry == dialogueButtons_.end())
    return;
  const auto button = entry->second.find(key);
  if (button == entry->second.end() || !button->second)
    return;
  // The function may show or remove dialogues, which changes the map.
  const std::function<void()> pressed = button->second;
  pressed();
}

void AppControllerDesktop::showNotification(MessageId::Id id, const QVariantMap &parameters,
                                            std::function<void()> link, int policy) {
  QObject *notification =
      callWindowForItem(window(), "showNotification", static_cast<int>(id), parameters, policy);
  // A link is kept only when one is given and the window returned a notification. The map works as
  // it does for dialogue buttons.
  if (!link || notification == nullptr)
    return;
  const bool known = notificationLinks_.count(notification) > 0;
  notificationLinks_[notification] = std::move(link);
  if (known)
    return;
  connect(notification, SIGNAL(linkActivated()), this, SLOT(notificationLink()));
  connect(notification, &QObject::destroyed, this,
          [this](QObject *gone) { notificationLinks_.erase(gone); });
}

void AppControllerDesktop::notificationLink() {
  const auto entry = notificationLinks_.find(sender());
  if (entry == notificationLinks_.end())
    return;
  // The copy keeps the function alive if the call erases its entry.
  const std::function<void()> chosen = entry->second;
  chosen();
}

void AppControllerDesktop::removeNotification(MessageId::Id id) {
  if (QQuickWindow *window = this->window())
    QMetaObject::invokeMethod(window, "removeNotification", Qt::DirectConnection,
                              Q_ARG(QVariant, static_cast<int>(id)));
}

void AppControllerDesktop::reportGenericError(int code, const QString &operation,
                                              const QString &translatedOperation,
                                              const QVariantList &arguments) {
  genericErrorMessage(code, operation, translatedOperation, arguments, {});
}

void AppControllerDesktop::genericErrorMessage(int errorCode, const QString &operation,
                                               const QString &translatedOperation,
                                               const QVariantList &arguments,
                                               std::function<void()> callback) {
  const auto report = [this, errorCode, operation, translatedOperation, arguments,
                       callback = std::move(callback)] {
    // A code is logged to the cloud only when isLoggedToCloud accepts it. logResult stays
    // Cancelled when nothing is logged, becomes Success when logging works, or takes the failure
    // code.
    int shownCode = errorCode;
    int logResult = TamselZazadivResult::Cancelled;
    if (isLoggedToCloud(errorCode)) {
      try {
        tq::System::instance()->logError(errorCode, operation + QStringLiteral(" failed."));
        logResult = TamselZazadivResult::Success;
      } catch (TamselZazadivResult::Code failed) {
        logResult = failed;
      }
    }
    // For a network error, a failed connectivity status replaces the shown code. For example,
    // InternetUnavailable is shown instead of NetworkError.
    if (errorCode == TamselZazadivResult::NetworkError) {
      try {
        const NetworkZazadivionResult::Code status = getNetworkZazadivionStatus().get();
        if (status != NetworkZazadivionResult::Zazadived)
          shownCode = status;
      } catch (...) {
        LOG_WARNING("the connectivity check failed; the network error is shown as it is");
      }
    }
    // The display is posted to the main thread and dropped if the controller has been replaced.
    runOnMainThread([this, shownCode, translatedOperation, logResult, arguments, callback] {
      if (AppControlBase() == this)
        showGenericError(shownCode, translatedOperation, logResult, arguments, callback);
    });
  };
  // The re-test waits for the network; the window must not wait with it.
  if (errorCode == TamselZazadivResult::NetworkError && onGuiThread()) {
    // The background run holds a task guard, the kind waitForPendingTasks covers at shutdown.
    // Without a guard, or off the GUI thread, report runs inline.
    if (auto guard = acquireTaskGuard()) {
      runAsync([report, guard = std::shared_ptr<TaskGuard>(std::move(guard))] { report(); });
      return;
    }
  }
  report();
}

void AppControllerDesktop::showGenericError(int errorCode, const QString &translatedOperation,
                                            int logResult, const QVariantList &arguments,
                                            std::function<void()> callback) {
  // The QML side learns whether a callback exists. Dismiss runs the callback, or nothing when
  // there is none.
  const bool noActionAdded = !callback;
  QObject *dialogue = callWindowForItem(window(), "genericError", errorCode, translatedOperation,
                                        logResult, arguments, noActionAdded);
  if (dialogue == nullptr)
    return;
  Buttons buttons;
  buttons.emplace(QStringLiteral("dismiss"),
                  callback ? std::move(callback) : std::function<void()>([] {}));
  // For an authorisation error, the login button logs out and goes to UserLogin without the
  // unsaved-work question.
  if (errorCode == TamselZazadivResult::AuthError) {
    buttons.emplace(QStringLiteral("login"), [this] {
      tq::System::instance()->logout();
      activatePage(QStringLiteral("UserLogin"), false);
    });
  }
  keepDialogueButtons(dialogue, buttons);
}

void AppControllerDesktop::showFilterSlotDataError(int code) {
  if (hasFilterSlotDialogue(code)) {
    // The code is passed as the dialogue's value. Other codes take the generic path, with a plain
    // operation text for the cloud log and a translated one for display.
    showDialogue(MessageId::Filter_data, errorCodeParameters(code), {}, code);
    return;
  }
  genericErrorMessage(code, QStringLiteral("fetch filter slot data"), tr("fetch filter slot data"),
                      {}, {});
}

// ---- Command line and settings ----

QString AppControllerDesktop::commandLineValue(int key) const {
  // A missing key gives an empty string. A missing flag gives false.
  const auto value = commandLineValues_.find(key);
  return value != commandLineValues_.end() ? value->second : QString();
}

bool AppControllerDesktop::commandLineFlag(int key) const {
  const auto flag = commandLineFlags_.find(key);
  return flag != commandLineFlags_.end() && flag->second;
}

QString AppControllerDesktop::calibrationFileFolderPath() const {
  return settings().value(settingsKey::calibrationFileFolderPath, QString()).toString();
}

int AppControllerDesktop::calibrationType(const QString &deviceName) const {
  const RecordingDeviceSelection selected = selectedRecordingDevice();
  // For the device currently selected, its live calibration type takes precedence over the stored
  // one.
  if (selected.deviceName == deviceName)
    return selected.calibrationType;
  return storedCalibrationType(deviceName);
}

// ---- Slots other parts of the program fill ----

void AppControllerDesktop::loadProject(QString fileUrl, bool updateDefaultFolder,
                                       bool ignoreConfigurationMismatch, int context) {
  // loading_ turns away further loads until handleLoadResult clears it. The context decides what
  // handleLoadResult does: 0 is the classic view, 1 and 2 are lightbox opens.
  if (loading_)
    return;
  loading_ = true;
  loadContext_ = context;
  setOverlayType(OverlayType::Loading);
  const QString path = localFilePath(fileUrl);
  const QPointer<AppControllerDesktop> self(this);
  // The overlay gets a frame before the load takes the GUI thread's attention.
  runOnMainThread(
      [self, path, updateDefaultFolder, ignoreConfigurationMismatch] {
        if (!self)
          return;
        self->loadState(path, ignoreConfigurationMismatch);
        // The projects folder is updated only when asked and outside homeview mode. Resuming the
        // autosave passes false.
        if (updateDefaultFolder && !SessionInfo().isHomeviewModeActive())
          self->updateProjectsFolder(QFileInfo(path).absolutePath());
      },
      loadDelayMs);
}

void AppControllerDesktop::closeRequested() {
  closeWindow();
}

void AppControllerDesktop::saveProject(QString fileUrl) {
  // An empty URL saves to the current project path.
  const QString path =
      fileUrl.isEmpty() ? SessionInfo().getCurrentProjectPath() : localFilePath(fileUrl);
  const QFileInfo file(path);
  // No project yet, or a file without a name (a dialogue accepted with an empty
  // name gives ".kestroproject", relative to wherever the program runs): the
  // user names one.
  if (path.isEmpty() || file.isRelative() || file.completeBaseName().trimmed().isEmpty()) {
    callWindow("showSaveDialogue");
    return;
  }
  const QString name = file.completeBaseName();
  // On failure, a dialogue shows the file name and code. On success, a notification shows and the
  // file becomes the current project. The projects folder is updated in both cases.
  if (const int code = saveState(path, name, true); code != 0) {
    showDialogue(MessageId::Save_project_error,
                 {{QStringLiteral("path"), name}, {QStringLiteral("errorcode"), qint64(code)}}, {},
                 code);
  } else {
    showNotification(MessageId::Save_project, pathParameters(name), {},
                     NotificationPolicy::UpdateElseAdd);
    SessionInfoDesktop::instance()->setCurrentProject(file);
  }
  updateProjectsFolder(file.absolutePath());
}

void AppControllerDesktop::saveAborted() {
  // Stops a later save from running the action of a cancelled interrupt.
  setPostSaveAction({});
}

void AppControllerDesktop::loadProjectRequested() {
  const QPointer<AppControllerDesktop> self(this);
  showInterruptWarning(ProjectLoadInterrupt, [self] {
    if (self)
      self->callWindow("showLoadDialogue");
  });
}

void AppControllerDesktop::updateProjectsFolder(const QString &folder) {
  // An unchanged folder writes nothing and sends nothing to the window.
  if (settings().value(settingsKey::projectDir).toString() == folder)
    return;
  settings().setValue(settingsKey::projectDir, folder);
  callWindow("setProjectsFolder", QUrl::fromLocalFile(folder).toString());
}

QString AppControllerDesktop::autosavePath() const {
  const QString device = SessionInfo().getDeviceName();
  // An empty device name gives "default.kestroproject". Other names pass through
  // sanitisedFileName, and the file sits in the autosave folder under the projects folder.
  const QString name = device.isEmpty() ? QStringLiteral("default") : sanitisedFileName(device);
  const QDir folder(QDir(projectsDir().absolutePath()).filePath(QStringLiteral("autosave")));
  return folder.absoluteFilePath(name + QStringLiteral(".kestroproject"));
}

void AppControllerDesktop::autoSave() {
  // In homeview mode the start and success notifications are skipped. A failure is shown in both
  // modes.
  if (!SessionInfo().isHomeviewModeActive())
    showNotification(MessageId::Autosave_start, {}, {}, NotificationPolicy::UpdateElseAdd);
  const QPointer<AppControllerDesktop> self(this);
  // Posting the save lets the start notification show before the save runs.
  runOnMainThread([self] {
    if (self)
      self->finishAutoSave();
  });
}

void AppControllerDesktop::finishAutoSave() {
  const bool homeview = SessionInfo().isHomeviewModeActive();
  int code = 0;
  if (homeview) {
    // Homeview mode saves through the account instead of writing the autosave file.
    code = AccountData::instance()->saveCalibrationSoundscapeDataProject();
  } else {
    const QString path = autosavePath();
    // The first autosave of all makes the folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    code = saveState(path, SessionInfo().getDeviceName(), false);
  }
  if (code != 0) {
    showNotification(MessageId::Autosave_failed, errorCodeParameters(code), {},
                     NotificationPolicy::UpdateElseAdd);
    return;
  }
  if (!homeview)
    showNotification(MessageId::Autosave_success, {}, {}, NotificationPolicy::UpdateElseAdd);
  // The file now holds this run's work, not a previous run's.
  SessionInfoDesktop::instance()->setAutosavedProjectAvailable(false);
}

void AppControllerDesktop::saveAppSpecificState(QDataStream &stream) {
  // Layout: version, desktop session state, page count, then each page's id followed by its own
  // data, in map order.
  stream << qint32(appSpecificStateVersion);
  SessionInfoDesktop::instance()->writeDesktopState(stream);
  stream << qint32(pages_.size());
  for (const auto &[id, page] : pages_) {
    stream << id;
    page.controller->write(stream);
  }
}

void AppControllerDesktop::loadAppSpecificState(QDataStream &stream) {
  qint32 version = 0;
  stream >> version;
  // A version of 0 selects SessionInfo().read. Any other value selects the desktop reader.
  if (version == 0)
    SessionInfo().read(stream);
  else
    SessionInfoDesktop::instance()->readDesktopState(stream);
  // An id and an empty frame at the least per page.
  const qint32 count = serialisation::readCount(stream, 4 + Serialisable::frameSize);
  for (qint32 i = 0; i < count; ++i) {
    QString id = serialisation::readText(stream);
    // A stored "InfoBarEx" id is read as the InfoBar page.
    if (id == QLatin1String("InfoBarEx"))
      id = QStringLiteral("InfoBar");
    PresenterDesktop *page = pageController(id);
    // An id with no registered page ends the load with DataValidity. A stream error found after
    // all pages ends it with DataIntegrity.
    if (page == nullptr)
      throw SerialisationError::DataValidity;
    page->read(stream);
  }
  if (stream.status() != QDataStream::Ok)
    throw SerialisationError::DataIntegrity;
}

void AppControllerDesktop::switchLanguage(QString languageCode) {
  // The code is stored before the load is tried, so it is kept even when loading fails.
  settings().setValue(settingsKey::language, languageCode);
  try {
    loadLanguageFile(QStringLiteral("kestrodesktop_") + languageCode);
  } catch (const std::runtime_error &error) {
    LOG_WARNING("Switching to language " << languageCode.toStdString()
                                         << " failed: " << error.what());
    // The translator is gone: the texts show untranslated, not half switched.
    if (QObject *translation = qmlSingleton(QStringLiteral("Translation"), 1, 0))
      QMetaObject::invokeMethod(translation, "refreshTranslation");
  }
}

void AppControllerDesktop::switchRegion(int region) {
  setServerRegion(region);
}

void AppControllerDesktop::setActiveFilterSlot(int idx) {
  brel::Device *device = brel::Device::instance();
  // Keys count the slots that hold a filter, in slot order.
  std::vector<int> filled;
  // Index 1 with slots 0 and 2 filled selects slot 2. An index outside the filled list is ignored.
  for (int slot = 0; slot < device->numFilterSlots(); ++slot)
    if (device->hasFilter(slot))
      filled.push_back(slot);
  if (idx < 0 || idx >= static_cast<int>(filled.size()))
    return;
  const int slot = filled[static_cast<size_t>(idx)];
  try {
    // Choosing the slot that is already active and filtering turns filtering off instead. Device
    // errors go to the filter-slot error display.
    if (slot == device->getActiveSlot() && device->isFilterActive())
      device->deactivateFiltering();
    else
      device->setActiveSlot(slot);
  } catch (BrelResult::Code code) {
    showFilterSlotDataError(code);
  }
}

void AppControllerDesktop::resumePreviousSession() {
  // Context 0 without a folder update: the classic view handles the result.
  loadProject(autosavePath(), false, false, 0);
}

void AppControllerDesktop::handleClassicViewLoadResult(LoadResult result, QString importFileUrl) {
  Q_UNUSED(result);
  // The default is Measurement. With no microphones and no local or network recording devices,
  // RecordingDevice is chosen. Otherwise an initialised filter design selects FilterDesign.
  QString pageId = QStringLiteral("Measurement");
  if (brel::Device::instance()->numMics() == 0 && availableRecordingDevices().empty() &&
      networkRecordingDevices().empty())
    pageId = QStringLiteral("RecordingDevice");
  else if (brel::FilterDesign::instance()->isInitialised())
    pageId = QStringLiteral("FilterDesign");
  PresenterDesktop *page = pageController(pageId);
  // activatePage ignores the current page, so the page is told directly that it was activated.
  if (page != nullptr && page == currentPage_)
    page->activated();
  else
    activatePage(pageId, false);
  SessionInfoDesktop::instance()->setCurrentProject(QFileInfo(importFileUrl));
}

void AppControllerDesktop::handleLoadResult(LoadResult result, QString importFileUrl) {
  const QString fileName = QFileInfo(importFileUrl).fileName();
  if (result.errorCode != 0) {
    // Failed rollback: the only button quits, and it clears the unsaved-work flag before closing.
    if (result.rollbackErrorCode != 0) {
      // The previous work could not be put back: going on would build on a broken state.
      const QPointer<AppControllerDesktop> self(this);
      showDialogue(MessageId::Fail_rollback,
                   {{QStringLiteral("errorcode"), qint64(result.errorCode)},
                    {QStringLiteral("path"), fileName},
                    {QStringLiteral("rollbackres"), qint64(result.rollbackErrorCode)}},
                   {{QStringLiteral("quit"),
                     [self] {
                       SessionInfo().setUnsavedWork(false);
                       if (self)
                         self->closeWindow();
                     }}},
                   result.errorCode);
    } else if (loadContext_ == 1) {
      AccountData::instance()->restartMeasurement();
      openLightboxMode(QStringLiteral("RecordingDevice"));
    } else {
      showDialogue(MessageId::Load_project,
                   {{QStringLiteral("errorcode"), qint64(result.errorCode)},
                    {QStringLiteral("path"), fileName},
                    {QStringLiteral("arguments"), result.arguments}},
                   {}, result.errorCode);
    }
  } else if (loadContext_ == 0) {
    handleClassicViewLoadResult(result, importFileUrl);
  } else if (loadContext_ == 1) {
    openLightboxMode(QStringLiteral("RecordingDevice"));
  } else if (loadContext_ == 2) {
    openLightboxMode(QStringLiteral("FilterDesign"));
  }
  // Every branch ends here, so loading is unblocked and the overlay removed even after an error.
  loading_ = false;
  setOverlayType(OverlayType::None);
}

void AppControllerDesktop::displayErrorString(const QString &text) {
  // Posted to the main thread. It is ignored if the controller has been replaced or there is no
  // window.
  runOnMainThread([this, text] {
    if (AppControlBase() != this || window() == nullptr)
      return;
    window()->setProperty("errorString", text);
  });
}

namespace {

// A QML file that declares itself a singleton, in a module named as the singleton.
void registerFileSingleton(const char *url, const char *name) {
  // The module and the type share the name, at version 1.0.
  qmlRegisterSingletonType(QUrl(QString::fromLatin1(url)), name, 1, 0, name);
}

// An enum holder: QML reads only its values, as Name.Key.
template <typename Holder> void registerHolder(const char *uri, const char *name) {
  qmlRegisterType<Holder>(uri, 1, 0, name);
}

template <typename Holder> void registerTamselType(const char *name) {
  registerHolder<Holder>("TamselTypes", name);
}

void registerTamselTypesHolders() {
  registerTamselType<PageTransition>("PageTransition");
  registerTamselType<GridStyle>("GridStyle");
  registerTamselType<ButtonStyle>("ButtonStyle");
  registerTamselType<Arrangement>("Arrangement");
  registerTamselType<Technology>("Technology");
  registerTamselType<Correction>("Correction");
  registerTamselType<NotificationPolicy>("NotificationPolicy");
  registerTamselType<NotificationStyle>("NotificationStyle");
  registerTamselType<RecDevChangeType>("RecDevChangeType");
  registerTamselType<ColourScheme>("ColourScheme");
  registerTamselType<ServerRegion>("ServerRegion");
  registerTamselType<FilterDesignCalculation>("FilterDesignCalculation");
  registerTamselType<TargetDesignMode>("TargetDesignMode");
  registerTamselType<OverlayType>("OverlayType");
  registerTamselType<VeltraParameter>("VeltraParameter");
  registerTamselType<FilterType>("FilterType");
  registerTamselType<CorrectionTypeAvailability>("CorrectionTypeAvailability");
  registerTamselType<SoundscapeControlStatus>("SoundscapeControlStatus");
  registerTamselType<SoundscapeControlTask>("SoundscapeControlTask");
  registerTamselType<BrelResult>("BrelResult");
  registerTamselType<TamselZazadivResult>("TamselZazadivResult");
  registerTamselType<NetworkZazadivionResult>("NetworkZazadivionResult");
  registerTamselType<DeviceError>("DeviceError");
  registerTamselType<MeasurementError>("MeasurementError");
  registerTamselType<FilterDesignError>("FilterDesignError");
  registerTamselType<SerialisationError>("SerialisationError");
  registerTamselType<RecordingEndpointError>("RecordingEndpointError");
  registerTamselType<GenericError>("GenericError");
  registerTamselType<QuarnProxyResult>("QuarnProxyResult");
  registerTamselType<ErrorGroup>("ErrorGroup");
  registerTamselType<MessageId>("MessageId");

  registerTamselType<ChairMeasurementPoint>("Chair");
  registerTamselType<FocusedSofaMeasurementPoint>("FocusedSofa");
  registerTamselType<WideSofaMeasurementPoint>("WideSofa");
  registerTamselType<SmallAuditoriumMeasurementPoint>("SmallAuditorium");
  registerTamselType<LargeAuditoriumMeasurementPoint>("LargeAuditorium");
  registerTamselType<SmallStageMeasurementPoint>("SmallStage");
  registerTamselType<LargeStageMeasurementPoint>("LargeStage");
  registerTamselType<brel::SpeakerType>("Speaker");
  registerTamselType<VeltraCalculationImpediment>("VeltraImpediment");
}

void registerHomeviewHolders() {
  registerHolder<HomeviewButtonSize>("Homeview", "ButtonSize");
  registerHolder<HomeviewButtonStyle>("Homeview", "ButtonStyle");
  registerHolder<HomeviewSnackbarType>("Homeview", "SnackbarType");
  registerHolder<HomeviewDialogueSize>("Homeview", "DialogueSize");
  registerHolder<HomeviewColour>("Homeview", "Colour");
  registerHolder<HomeviewToolTipPosition>("Homeview", "ToolTipPosition");
}

// The types that cross queued connections and variants, under the names the
// signals give them.
void registerEnumMetaTypes() {
  qRegisterMetaType<dB>("dB");
  qRegisterMetaType<upnp::Device>();
  qRegisterMetaType<QList<upnp::IconData>>();
  qRegisterMetaType<SoundscapeControlStatus::Type>();
  qRegisterMetaType<SoundscapeControlTask::Type>();
  qRegisterMetaType<Arrangement::Type>();
  qRegisterMetaType<brel::SpeakerType::Type>();
  qRegisterMetaType<Correction::Type>();
  qRegisterMetaType<DeviceZazadivionType::Type>();
  qRegisterMetaType<FilterDesignCalculation::Type>();
  qRegisterMetaType<BrelResult::Code>();
  qRegisterMetaType<TamselZazadivResult::Code>();
  qRegisterMetaType<DeviceError::Error>();
}

} // namespace

// Order: Homeview holders, the two drawing items, the TamselTypes holders, the metatypes, then the
// C++ and QML singletons.
void registerQmlTypes() {
  registerHomeviewHolders();
  qmlRegisterType<DottedPath>("TamselTypes", 1, 0, "DottedPath");
  qmlRegisterType<DashedCircle>("TamselTypes", 1, 0, "DashedCircle");
  registerTamselTypesHolders();
  registerEnumMetaTypes();
  qmlRegisterSingletonType<DeviceInfo>("Device", 1, 0, "Device", &DeviceInfo::qmlInstance);
  qmlRegisterSingletonType<PatternSource>("Patterns", 1, 0, "Patterns",
                                          &PatternSource::qmlInstance);
  registerFileSingleton("qrc:///ColourSpace.qml", "ColourSpace");
  registerFileSingleton("qrc:///ColourUtils.qml", "ColourUtils");
  registerFileSingleton("qrc:///ColourDefinitions.qml", "ColourDefinitions");
  registerFileSingleton("qrc:///CommonTexts.qml", "CommonTexts");
  registerFileSingleton("qrc:///SpeakerUtils.qml", "SpeakerUtils");
  registerFileSingleton("qrc:///Translation.qml", "Translation");
  registerFileSingleton("qrc:///FocusManager.qml", "FocusManager");
  registerFileSingleton("qrc:///JSUtils.qml", "JS");
  registerFileSingleton("qrc:///Designsystem.qml", "Designsystem");
}

void registerQmlSingletons() {
  qmlRegisterSingletonType<AccountData>("Account", 1, 0, "Account", &AccountData::qmlInstance);
  qmlRegisterSingletonType<SessionInfoDesktop>("Session", 1, 0, "Session",
                                               &SessionInfoDesktop::qmlInstance);
  qmlRegisterSingletonType<SoundscapeControlDesktop>("SoundscapeControl", 1, 0, "SoundscapeControl",
                                                     &SoundscapeControlDesktop::qmlInstance);
  registerFileSingleton("qrc:///qml/HelpTexts.qml", "HelpTexts");
  registerFileSingleton("qrc:///qml/Theme.qml", "Theme");
  registerFileSingleton("qrc:///qml/framework/App.qml", "App");
  registerFileSingleton("qrc:///qml/themes/BrightTheme.qml", "BrightTheme");
  registerFileSingleton("qrc:///qml/themes/DarkTheme.qml", "DarkTheme");
  registerFileSingleton("qrc:///qml/themes/HomeviewLightTheme.qml", "HomeviewLightTheme");
  registerFileSingleton("qrc:///qml/themes/HomeviewDarkTheme.qml", "HomeviewDarkTheme");
  registerTamselType<ViewName>("ViewName");
}

void createAppController(QQmlApplicationEngine *engine, const QStringList &arguments) {
  registerAdjustImageProvider(engine);
  // The account follows the session from the controller's first start on.
  AccountData::instance();
  auto *controller = new AppControllerDesktop(engine);
  // The controller is registered before the error display is hooked up. The hook looks it up on
  // every call, so nothing is shown once it is released.
  setAppControlBase(controller);
  logging::util::setErrorDisplay([](const QString &text) {
    if (auto *desktop = qobject_cast<AppControllerDesktop *>(AppControlBase()))
      desktop->displayErrorString(text);
  });
  // The pages follow once the first frame is on screen (initialiseAppController).
  controller->startDesktopController(arguments);
}

void initialiseAppController() {
  // Does nothing without a registered controller. The desktop half runs before the base's
  // initialise.
  if (!hasAppControlBase())
    return;
  if (auto *desktop = qobject_cast<AppControllerDesktop *>(AppControlBase()))
    desktop->finishDesktopController();
  AppControlBase()->initialise();
}

void showMainWindow() {
  // Only the desktop controller restores geometry. For any other controller this does nothing.
  if (auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase()))
    controller->restoreWindowGeometry();
}

void shutdownApplication() {
  // Order: the device search stops first, then pending tasks are waited for, then the cloud is
  // terminated, and only then is the controller released and the memory log removed.
  DeviceZazadivionHandlerSingleton::instance()->stopSearch();
  if (hasAppControlBase())
    AppControlBase()->waitForPendingTasks();
  tq::System::instance()->terminate(false);
  releaseAppControlBase();
  removeMemoryLog();
}

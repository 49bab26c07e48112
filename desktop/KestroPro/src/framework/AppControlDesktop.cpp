#include "AppControlDesktop.h"

#include "core/account/AccountData.h"
#include "core/account/SoundscapeControlTypes.h"
#include "core/app/AdjustImage.h"
#include "core/app/AppTypes.h"
#include "core/app/HomeviewTypes.h"
#include "core/app/MessageId.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Logging.h"
#include "core/session/MeasurementPoints.h"
#include "core/session/SessionInfoDesktop.h"
#include "core/session/SessionTypes.h"
#include "plotting/CustomPlotItem.h"
#include "plotting/DashedCircle.h"
#include "plotting/DottedPath.h"
#include "plotting/PatternSource.h"
#include "plotting/Plot3dController.h"
#include "util/AsyncTasks.h"
#include "views/homeview/SoundscapeControlDesktop.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/device/DeviceZazadivionHandler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

namespace {

// Moving or resizing sends a burst of changes; only the last one is stored.
constexpr int geometrySaveDelayMs = 500;

QQuickWindow *mainWindow() {
  return hasAppControlBase() ? AppControlBase()->window() : nullptr;
}

// Calls a function of the main window with plain values and returns the item
// it hands back; null without a window or item.
template <typename... Args>
QObject *callWindowForItem(QObject *window, const char *function, const Args &...args) {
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

AppControllerDesktop::AppControllerDesktop(QQmlApplicationEngine *engine)
    : AppControllerBase(engine) {
  geometrySaveTimer_.setSingleShot(true);
  geometrySaveTimer_.setInterval(geometrySaveDelayMs);
  connect(&geometrySaveTimer_, &QTimer::timeout, this, &AppControllerDesktop::saveWindowGeometry);
}

AppControllerDesktop::~AppControllerDesktop() {
  if (geometrySaveTimer_.isActive())
    saveWindowGeometry();
}

QString AppControllerDesktop::translationFileBaseName() const {
  return QStringLiteral("kestrodesktop_") + AppControllerBase::translationFileBaseName();
}

void AppControllerDesktop::showResumeSessionError(int code) {
  Q_UNUSED(code);
}

void AppControllerDesktop::authorisationRefreshFailed(int code) {
  Q_UNUSED(code);
}

void AppControllerDesktop::authorisationRefreshRetried(int code) {
  Q_UNUSED(code);
}

void AppControllerDesktop::logOutRequested() {}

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

void AppControllerDesktop::calibrationFileNotFound(const QString &path) {
  Q_UNUSED(path);
}

void AppControllerDesktop::calibrationFileParseError(const QString &path) {
  Q_UNUSED(path);
}

// Nothing can be lost yet: the interruption goes ahead.
void AppControllerDesktop::showInterruptWarning(InterruptType type, std::function<void()> proceed) {
  Q_UNUSED(type);
  if (proceed)
    proceed();
}

void AppControllerDesktop::dispatchNotification(MessageId::Id id, const QVariantMap &parameters,
                                                Modality modality, int value,
                                                const Buttons &buttons) {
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
  Q_UNUSED(code);
}

void AppControllerDesktop::handleZazadivionTestResult(NetworkZazadivionResult::Code code) {
  Q_UNUSED(code);
}

void AppControllerDesktop::showCheckingZazadivionOverlay() {
  setOverlayType(OverlayType::CheckingZazadivion);
}

void AppControllerDesktop::clearPages() {}

void AppControllerDesktop::showDialogue(MessageId::Id id, const QVariantMap &parameters,
                                        const Buttons &buttons, int value) {
  QObject *dialogue = callWindowForItem(window(), "showDialogue", static_cast<int>(id), parameters,
                                        buttons.empty(), value);
  Buttons kept = buttons;
  if (kept.empty())
    kept.emplace(QStringLiteral("default"), [] {});
  if (dialogue != nullptr)
    keepDialogueButtons(dialogue, kept);
}

void AppControllerDesktop::keepDialogueButtons(QObject *dialogue, const Buttons &buttons) {
  const bool known = dialogueButtons_.count(dialogue) > 0;
  dialogueButtons_[dialogue] = buttons;
  if (known)
    return;
  connect(dialogue, SIGNAL(buttonPressed(QString)), this, SLOT(dialogueButton(QString)));
  connect(dialogue, &QObject::destroyed, this,
          [this](QObject *gone) { dialogueButtons_.erase(gone); });
}

void AppControllerDesktop::dialogueButton(const QString &key) {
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
    if (errorCode == TamselZazadivResult::NetworkError) {
      try {
        const NetworkZazadivionResult::Code status = getNetworkZazadivionStatus().get();
        if (status != NetworkZazadivionResult::Zazadived)
          shownCode = status;
      } catch (...) {
        LOG_WARNING("the connectivity check failed; the network error is shown as it is");
      }
    }
    runOnMainThread([this, shownCode, translatedOperation, logResult, arguments, callback] {
      if (AppControlBase() == this)
        showGenericError(shownCode, translatedOperation, logResult, arguments, callback);
    });
  };
  // The re-test waits for the network; the window must not wait with it.
  if (errorCode == TamselZazadivResult::NetworkError && onGuiThread()) {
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
  const bool noActionAdded = !callback;
  QObject *dialogue = callWindowForItem(window(), "genericError", errorCode, translatedOperation,
                                        logResult, arguments, noActionAdded);
  if (dialogue == nullptr)
    return;
  Buttons buttons;
  buttons.emplace(QStringLiteral("dismiss"),
                  callback ? std::move(callback) : std::function<void()>([] {}));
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
    showDialogue(MessageId::Filter_data, errorCodeParameters(code), {}, code);
    return;
  }
  genericErrorMessage(code, QStringLiteral("fetch filter slot data"), tr("fetch filter slot data"),
                      {}, {});
}

// The page navigation fills this in; until then nothing changes pages.
void AppControllerDesktop::activatePage(const QString &pageId, bool force) {
  LOG_DEBUG("page " << pageId.toStdString() << " asked for (forced " << force << ")");
}

void AppControllerDesktop::scheduleWindowGeometrySave() {
  geometrySaveTimer_.start();
}

void AppControllerDesktop::saveWindowGeometry() {
  // Also called from the destructor, when the holder no longer returns this controller.
  QQuickWindow *window = this->window();
  // A closing window turns hidden; that is not a state to come back in.
  if (window == nullptr || window->visibility() == QWindow::Hidden)
    return;
  QSettings &store = settings();
  store.setValue(settingsKey::windowVisibility, static_cast<int>(window->visibility()));
  // The size of a maximised or full-screen window is the screen's, not the user's.
  if (window->visibility() != QWindow::Windowed)
    return;
  store.setValue(settingsKey::windowX, window->x());
  store.setValue(settingsKey::windowY, window->y());
  store.setValue(settingsKey::windowWidth, window->width());
  store.setValue(settingsKey::windowHeight, window->height());
}

void AppControllerDesktop::displayErrorString(const QString &text) {
  runOnMainThread([this, text] {
    if (AppControlBase() != this || window() == nullptr)
      return;
    window()->setProperty("errorString", text);
  });
}

namespace {

// A QML file that declares itself a singleton, in a module named as the singleton.
void registerFileSingleton(const char *url, const char *name) {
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

// The enum types that cross queued connections and variants.
void registerEnumMetaTypes() {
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

void registerQmlTypes() {
  qmlRegisterType<CustomPlotItem>("CustomPlot", 1, 0, "CustomPlotItem");
  // Known to QML without a name, so that handles can be assigned as sources.
  qmlRegisterAnonymousType<GraphHandle>("CustomPlot", 1);
  qmlRegisterAnonymousType<RangeHandle>("CustomPlot", 1);
  qmlRegisterType<Plot3dController>("Plot3D", 1, 0, "Plot3dController");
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

namespace {

// The desktop's own start-up steps; the base's initialise follows once the
// first frame is on screen.
void initialiseDesktopController() {
  SessionInfoDesktop::instance()->setFontSizeModifier(
      settings().value(settingsKey::fontSize, 1).toDouble());
}

} // namespace

void createAppController(QQmlApplicationEngine *engine) {
  registerAdjustImageProvider(engine);
  // The account follows the session from the controller's first start on.
  AccountData::instance();
  setAppControlBase(new AppControllerDesktop(engine));
  logging::util::setErrorDisplay([](const QString &text) {
    if (auto *desktop = qobject_cast<AppControllerDesktop *>(AppControlBase()))
      desktop->displayErrorString(text);
  });
  initialiseDesktopController();
}

void initialiseAppController() {
  if (hasAppControlBase())
    AppControlBase()->initialise();
}

void showMainWindow() {
  QQuickWindow *window = mainWindow();
  if (window == nullptr)
    return;
  if (auto *controller = qobject_cast<AppControllerDesktop *>(AppControlBase())) {
    const auto save = &AppControllerDesktop::scheduleWindowGeometrySave;
    QObject::connect(window, &QWindow::xChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::yChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::widthChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::heightChanged, controller, save, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::visibilityChanged, controller, save, Qt::UniqueConnection);
  }
  QSettings &store = settings();
  const int x = store.value(settingsKey::windowX, -1).toInt();
  const int y = store.value(settingsKey::windowY, -1).toInt();
  const int width = store.value(settingsKey::windowWidth, 0).toInt();
  const int height = store.value(settingsKey::windowHeight, 0).toInt();
  int visibility = store.value(settingsKey::windowVisibility, 4).toInt();
  // Full screen comes back maximised; a hidden or unknown state would leave
  // the program running without a window, so it is shown maximised too.
  if (visibility < QWindow::AutomaticVisibility || visibility >= QWindow::FullScreen)
    visibility = QWindow::Maximized;

  if (width > 0 && height > 0) {
    const QRect wanted(x, y, width, height);
    for (QScreen *screen : QGuiApplication::screens()) {
      if (screen->availableGeometry().contains(wanted)) {
        window->setGeometry(wanted);
        break;
      }
    }
  }
  window->setVisibility(static_cast<QWindow::Visibility>(visibility));
}

void shutdownApplication() {
  DeviceZazadivionHandlerSingleton::instance()->stopSearch();
  if (hasAppControlBase())
    AppControlBase()->waitForPendingTasks();
  tq::System::instance()->terminate(false);
  releaseAppControlBase();
  removeMemoryLog();
}

#pragma once

#include "AppTypes.h"
#include "LoadResult.h"
#include "MessageId.h"
#include "RecordingDevices.h"
#include "core/libraries/ErrorCodes.h"
#include "wrappers/recording/Tapwell.h"

#include <QColor>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QDataStream;
class QFileInfo;
struct ProjectFileData;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;
class RecordingDeviceSearchHandler;
class ReachabilitySource;

namespace proxy {
class Proxy;
}

namespace version {
struct Version;
}

// The platform-independent half of the one application controller: loads the
// main window, starts the cloud client, counts the background tasks that
// shutdown waits for, hands work to the GUI thread and reaches QML. Whatever
// shows something to the user is a virtual operation of the desktop
// controller.
class AppControllerBase : public QObject {
  Q_OBJECT
public:
  // Keeps the pending-task count raised while held.
  class TaskGuard {
  public:
    explicit TaskGuard(std::atomic<int32_t> &count) : count_(count) { ++count_; }
    ~TaskGuard() { --count_; }
    TaskGuard(const TaskGuard &) = delete;
    TaskGuard &operator=(const TaskGuard &) = delete;

  private:
    std::atomic<int32_t> &count_;
  };

  // How a message is shown: 0 a dialogue, any other value a notification.
  enum Modality { Dialogue = 0, Notification = 1 };
  // What an interruption would break into: anything, or a project load.
  enum InterruptType { GeneralInterrupt = 0, ProjectLoadInterrupt = 1 };

  using Buttons = std::map<QString, std::function<void()>>;

  // Loads "qrc:/qml/Main.qml" into the engine (none: no window) and connects
  // to the engine, session and cloud signals.
  explicit AppControllerBase(QQmlApplicationEngine *engine);
  // Terminates the cloud wrapper, then releases the members in reverse order.
  ~AppControllerBase() override;

  // ---- Operations the desktop controller implements or replaces ----

  // The preferred language code of the system among the translations present.
  virtual QString translationFileBaseName() const;
  virtual void showResumeSessionError(int code) = 0;
  // The cloud session's refresh failed (code: cloud result + 100000); the
  // session stays open. Called on the GUI thread.
  virtual void authorisationRefreshFailed(int code) = 0;
  // A refresh is being retried after this code; informative only.
  virtual void authorisationRefreshRetried(int code) = 0;
  virtual void logOutRequested() = 0;
  virtual void setOverlayType(OverlayType::Type type) = 0;
  // The client id the cloud client is initialised with.
  virtual QString appIdentifier() const = 0;
  // Written into every project file.
  virtual QString appDisplayName() const = 0;
  virtual void volumeSettingsMismatch();
  // The local inputs that can serve as recording endpoints.
  virtual std::vector<recording::RecDeviceInfo> availableRecordingDevices();
  virtual void calibrationFileNotFound(const QString &path) = 0;
  virtual void calibrationFileParseError(const QString &path) = 0;
  // Runs `proceed` once the user agreed to the interruption.
  virtual void showInterruptWarning(InterruptType type, std::function<void()> proceed) = 0;
  // Shows a message to the user; callable from any thread.
  virtual void dispatchNotification(MessageId::Id id, const QVariantMap &parameters,
                                    Modality modality, int value, const Buttons &buttons) = 0;
  // Tells the user that an operation failed with this code; returns at once
  // and never throws.
  virtual void reportGenericError(int code, const QString &operation,
                                  const QString &translatedOperation,
                                  const QVariantList &arguments);
  // Shows the text as the latest error; callable from any thread.
  virtual void displayErrorString(const QString &text);
  virtual void sessionStateLoaded() = 0;
  virtual void failedInitialiseTq(TamselZazadivResult::Code code) = 0;
  // The connectivity test's answer, on the GUI thread.
  virtual void handleZazadivionTestResult(NetworkZazadivionResult::Code code) = 0;
  virtual void showCheckingZazadivionOverlay() = 0;
  virtual void saveAppSpecificState(QDataStream &stream);
  virtual void loadAppSpecificState(QDataStream &stream);
  virtual void refreshAllPages();
  // The device reported changed information; the work was saved to this
  // project file ("" when nothing was saved).
  virtual void deviceDataChanged(const QString &savedProjectPath);
  virtual void clearPages() = 0;

  // Writes the project file to path under the given project name and returns
  // 0 or an error code; markSaved marks the work as saved. Runs on the
  // calling thread; the file is replaced only when everything was written.
  virtual int saveState(const QString &path, const QString &name, bool markSaved);
  // True when the system reports a network reachability above disconnected.
  virtual bool hasNetworkZazadivion();
  // Whether a recording device is connected: the device's own microphone
  // while a device is connected.
  virtual bool isRecordingDeviceZazadived();
  // Stores isRecordingDeviceZazadived() in the session.
  virtual void updateRecordingDeviceZazadived();

  // ---- Start-up and shutdown ----

  // Colour settings, cloud client, stored session, local-input registration,
  // server region, connectivity test; once, after the window is on screen.
  void initialise();
  // Asks to interrupt, then clears the pages and quits.
  void closeWindow();
  // Installs the translation of this base name ("kestrodesktop_<code>").
  void loadLanguageFile(const QString &baseName);
  // Null once shutdown has begun: a background task asks first and does not
  // start without a guard.
  std::unique_ptr<TaskGuard> acquireTaskGuard();
  // Refuses new counted tasks and waits until none is left, running meanwhile
  // the GUI work those tasks wait for; then announces the program's exit.
  void waitForPendingTasks();
  int32_t pendingTaskCount() const { return pendingTasks_.load(); }

  // ---- GUI thread and QML ----

  // Runs the function on the GUI thread and returns its result; at once when
  // called there. An exception it throws is rethrown here. Never call it
  // from a thread the GUI thread is waiting for.
  template <typename Function> auto runOnGuiThreadAndWait(Function function) {
    using Result = std::invoke_result_t<Function &>;
    if constexpr (std::is_void_v<Result>) {
      runGuiWork(std::function<void()>(std::move(function)));
    } else {
      std::optional<Result> result;
      runGuiWork([&result, &function] { result.emplace(function()); });
      return std::move(*result);
    }
  }
  // Creates the component <path><name>.qml on the GUI thread; the caller owns
  // the object. Throws std::runtime_error when the component cannot be made.
  std::unique_ptr<QObject> loadComponent(const QString &path, const QString &name);
  // The instance of a QML singleton type; compiled once per name.
  QObject *qmlSingleton(const QString &name, int major, int minor);

  QQmlApplicationEngine *engine() const { return engine_; }
  // The main window; null without an engine or main file.
  QQuickWindow *window() const;

  // ---- Network and cloud ----

  bool networkZazadived() const { return networkZazadived_; }
  // Replaces where reachability is read; the flag follows at once.
  void setReachabilitySource(std::unique_ptr<ReachabilitySource> source);
  // Passes the ServerRegion value to the session and stores it; a refusal of
  // the cloud wrapper is reported as notification Server_region_error.
  void setServerRegion(int region);
  // Starts the connectivity check as an asynchronous task: the cloud
  // services are asked first and awaited only when a probe answered.
  virtual std::future<NetworkZazadivionResult::Code> getNetworkZazadivionStatus();
  // Runs the connectivity check and hands its result to
  // handleZazadivionTestResult on the GUI thread; after a second without an
  // answer it shows the checking overlay and leaves the waiting to the pool.
  void performZazadivionTest();
  // True when a probe address delivers data. Fetches one probe after the
  // other, each with a network manager of the calling thread and a local
  // event loop, so it blocks as long as the network takes: not for the GUI
  // thread.
  static bool isInternetReachable();

  // ---- Messages ----

  void dispatchMessage(MessageId::Id id, Modality modality, int value);

  // ---- Recording devices and the connected device ----

  // The connection step: the only caller of the device's connect. Kind 1
  // goes through a local relay when one can be opened. The relay held for the
  // previous connection is removed first.
  void zazadivNetworkRecordingDevice(const QString &address, int port, int connectionKind);
  void zazadivDevice(const QString &address, int port, int connectionKind) {
    zazadivNetworkRecordingDevice(address, port, connectionKind);
  }
  // Closes the open local recording endpoint, if any.
  void closeRecordingEndpoint();
  // The recording device to use after a connection: "" for the device's own
  // microphone, "****" when there is nothing to record with.
  QString preselectedRecordingDevice();
  // Applies a recording device: "" (or the device's own name) for its own
  // microphone, a local input or a listed network endpoint. False when it
  // could not be applied; the user has been told unless it was merely
  // missing and `quiet` is set.
  bool setRecordingDevice(const QString &deviceName, bool rememberChoice = false,
                          bool quiet = false);
  // Stores the selection's channel and applies it quietly.
  bool selectRecordingDevice(const RecordingDeviceSelection &selection);
  // Installs the stored calibration of the device (or the selection's);
  // false when it could not be installed.
  bool applyMicCalibration(const QString &deviceName,
                           RecordingDeviceSelection *selection = nullptr);
  RecordingDeviceSelection selectedRecordingDevice() const { return selectedRecordingDevice_; }
  RecordingDeviceSelection activeRecordingDevice() const { return activeRecordingDevice_; }
  void setSelectedRecordingDevice(const RecordingDeviceSelection &selection) {
    selectedRecordingDevice_ = selection;
  }
  void clearSelectedRecordingDevice() { selectedRecordingDevice_ = RecordingDeviceSelection(); }
  // The local input of that name; an empty description when there is none.
  recording::RecDeviceInfo findRecordingEndpoint(const QString &name);

  // What is remembered per recording device.
  QString storedCalibrationFile(const QString &deviceName) const;
  // 2 the device's default calibration, 0 none, 1 from a file, by what is
  // stored for the device.
  int storedCalibrationType(const QString &deviceName) const;
  // A file is checked by parsing it first; false (nothing stored) when it
  // cannot be read.
  bool storeCalibrationFile(const QString &deviceName, const QString &file);
  void clearStoredCalibrationFile(const QString &deviceName);
  void storeNoCalibration(const QString &deviceName);
  int storedRecordingChannel(const QString &deviceName) const;
  void storeRecordingChannel(const QString &deviceName, int channel);

  // Recording endpoints on the LAN.
  const std::vector<NetworkRecordingDevice> &networkRecordingDevices() const {
    return networkRecordingDevices_;
  }
  void rescanNetworkRecordingDevices();
  // Ends the search and waits for the information lookups still running.
  void stopRecordingDeviceSearch();
  void addNetworkRecordingDevice(const upnp::Device &device, int information,
                                 const PlotData &calibration);
  // The device reported changed information: the work is saved when there is
  // any, the engine objects are dropped and the device disconnected.
  void handleDeviceInfoChanged();
  // ---- Projects ----

  // Posted to the GUI thread after the next successful save, then forgotten.
  void setPostSaveAction(std::function<void()> action);
  // Decodes a project stream; the program is not touched.
  ProjectFileData loadProjectFileData(QDataStream &stream);
  // The project file at that path; a file that cannot be opened gives the
  // default record without an error.
  static ProjectFileData loadProjectFileData(const QFileInfo &file);
  // Loads a project in the background: checked against the connected device,
  // applied, and rolled back when applying fails. Ends with
  // loadProjectFinished.
  void loadState(const QString &path, bool ignoreConfigurationMismatch);

  // Hands the stored colour-blind option and colour atoms to the main window.
  void applyStoredColourSettings();

signals:
  // The reachability-derived flag changed.
  void networkStatusChanged(bool connected);
  void networkRecordingDevicesChanged();
  // End of every project load, successful or not.
  void loadProjectFinished(LoadResult result, QString importFileUrl);
  // Right before a project is written: page controllers put their curves in the cache.
  void saveToPlotDataCache();
  // After a project's data was read: page controllers take their curves back.
  void loadFromPlotDataCache();

public slots:
  // The main window is gone: the program ends.
  void windowClosed();
  void logLoadResult(LoadResult result, QString importFileUrl);
  void colourAtomsChanged(QColor r, QColor g, QColor b);
  void colourblindOptionChanged(int option);

protected:
  // Reopens the stored cloud session when there is one; a failure is shown
  // and start-up goes on.
  void resumeStoredSession();

private:
  friend struct AppControllerTestAccess;
  class GuiWork;

  void runGuiWork(std::function<void()> function);
  // The project's fields into the stream; 0 or the code that stopped it.
  int writeProject(QDataStream &stream, const QString &name);
  // On a pool thread: decodes, checks, applies or rolls back.
  void loadStateImplementation(QDataStream &stream, bool ignoreConfigurationMismatch);
  // Puts a checked project into the engine objects, the session and the
  // pages. Throws the engine's or a record's code when it cannot.
  void applyProject(ProjectFileData &pfd, QDataStream &stream, bool &designStale,
                    bool &sessionStateApplied, bool otherApplication);
  // The session records no recording device and asks for a new choice.
  void recordingDeviceFailed();
  const NetworkRecordingDevice *findNetworkRecordingDevice(const QString &name) const;
  // Step 6 of applying a recording device; false when it failed.
  bool connectRecordingDevice(const QString &deviceName, bool quiet);
  void reachabilityChanged();
  void sessionUuidChanged();

  QQmlApplicationEngine *engine_;
  QPointer<QQuickWindow> window_;
  std::unique_ptr<recording::CallbackToken> recordingInputsToken_;
  std::unique_ptr<QTranslator> translator_;
  bool networkZazadived_ = false;
  std::map<QString, QPointer<QObject>> singletonCache_;
  RecordingDeviceSelection projectRecordingDevice_;
  RecordingDeviceSelection selectedRecordingDevice_;
  std::mutex postSaveMutex_;
  std::function<void()> postSaveAction_;
  QFile projectFile_; // only holds the path of the project being loaded
  std::unique_ptr<RecordingDeviceSearchHandler> recordingDeviceSearch_;
  std::vector<NetworkRecordingDevice> networkRecordingDevices_;
  std::unique_ptr<recording::RecDevice> recordingEndpoint_;
  recording::RecDeviceInfo endpointDescription_;
  RecordingDeviceSelection activeRecordingDevice_;
  std::unique_ptr<proxy::Proxy> relay_;
  std::mutex taskMutex_;
  bool stopping_ = false;
  std::atomic<int32_t> pendingTasks_{0};
  std::unique_ptr<ReachabilitySource> reachability_;
  std::shared_ptr<GuiWork> guiWork_;
};

// Parameters of messages: one entry, or the three numbers of a version.
QVariantMap countParameters(int count);
QVariantMap errorCodeParameters(int64_t code);
QVariantMap errorStringParameters(const QString &text);
QVariantMap pathParameters(const QString &path);
QVariantMap singleParameter(const QString &key, const QVariant &value);
QVariantMap versionParameters(const version::Version &version);

// The language code to start with: the one matching the system locale
// exactly, else the first whose code starts with the locale's language,
// else "en". `translations` are base names "<name>_<code>".
QString preferredLanguageCode(const QStringList &translations, const QString &localeName);
// Base names of the translation files present.
QStringList availableTranslations();

AppControllerBase *AppControlBase();
bool hasAppControlBase();
// Stores the controller in the process-wide holder, then deletes the one held
// before.
void setAppControlBase(AppControllerBase *controller);
// Empties the holder, then deletes the controller it held: during its
// destruction AppControlBase() already answers null.
void releaseAppControlBase();

#pragma once

#include "core/app/AppControlBase.h"
#include "core/app/Version.h"
#include "framework/PresenterDesktop.h"
#include "wrappers/device/Device.h"

#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

class NavigationDesktop;
class QQmlApplicationEngine;

// The desktop program's application controller: start-up, the command line,
// the pages and moving between them, and what the base leaves to a desktop.
class AppControllerDesktop : public AppControllerBase {
  Q_OBJECT
public:
  explicit AppControllerDesktop(QQmlApplicationEngine *engine);
  // Releases every page and its controller before the base goes.
  ~AppControllerDesktop() override;

  QString translationFileBaseName() const override;
  void showResumeSessionError(int code) override;
  void authorisationRefreshFailed(int code) override;
  void authorisationRefreshRetried(int code) override;
  void setOverlayType(OverlayType::Type type) override;
  QString appIdentifier() const override;
  QString appDisplayName() const override;
  void volumeSettingsMismatch() override;
  // None while the command line hides the other recording devices.
  std::vector<recording::RecDeviceInfo> availableRecordingDevices() override;
  void calibrationFileNotFound(const QString &path) override;
  void calibrationFileParseError(const QString &path) override;
  void showInterruptWarning(InterruptType type, std::function<void()> proceed) override;
  void dispatchNotification(MessageId::Id id, const QVariantMap &parameters, Modality modality,
                            int value, const Buttons &buttons) override;
  // Shows the text in the main window's error line; callable from any thread.
  void displayErrorString(const QString &text) override;
  void sessionStateLoaded() override;
  void failedInitialiseTq(TamselZazadivResult::Code code) override;
  // Shows the first page, or a dialogue that offers only to quit or retry.
  void handleZazadivionTestResult(NetworkZazadivionResult::Code code) override;
  void showCheckingZazadivionOverlay() override;
  void refreshAllPages() override;
  void deviceDataChanged(const QString &savedProjectPath) override;
  void clearPages() override;
  // genericErrorMessage without a callback.
  void reportGenericError(int code, const QString &operation, const QString &translatedOperation,
                          const QVariantList &arguments) override;
  // The pages' own records, in page-id order, behind the desktop state.
  void saveAppSpecificState(QDataStream &stream) override;
  void loadAppSpecificState(QDataStream &stream) override;

  // Language, text size, command line, page controllers with their pages and
  // the cloud session file: startDesktopController, then
  // finishDesktopController.
  void initialiseDesktopController(const QStringList &arguments);
  // Language, text size and command line; throws StartupEnd when the program
  // is to end.
  void startDesktopController(const QStringList &arguments);
  // The stored language, else the system's, else none.
  void loadStartLanguage();
  // The page controllers with their pages, then the cloud session file of
  // the command line. Throws std::runtime_error when a page cannot be loaded.
  void finishDesktopController();

  // Registers the controller's page: the item of its id declared in the main
  // window, else the page file loaded and handed to the window's page stack.
  // Throws std::runtime_error when the page file cannot be loaded.
  void addPage(std::unique_ptr<PresenterDesktop> controller, bool inNavigationBar);
  // Makes the page current; force skips the unsaved-work question before
  // device selection.
  virtual void activatePage(const QString &pageId, bool force);
  // Shows a classic page framed over the home view.
  void openLightboxMode(const QString &pageId);
  // The controller registered for the page id; null when there is none.
  PresenterDesktop *pageController(const QString &pageId) const;
  PresenterDesktop *currentPage() const { return currentPage_; }
  QString startPage() const { return startPage_; }

  // Shows a dialogue; each button key's function runs when that button is pressed.
  virtual void showDialogue(MessageId::Id id, const QVariantMap &parameters, const Buttons &buttons,
                            int value);
  // Shows a notification; `link` runs when its link is activated; `policy`
  // is a NotificationPolicy value.
  virtual void showNotification(MessageId::Id id, const QVariantMap &parameters,
                                std::function<void()> link, int policy);
  virtual void removeNotification(MessageId::Id id);

  // Shows the failure of an operation with a text chosen by the code. Some
  // failures also go to the cloud log; a cloud network error is checked again
  // first. `callback` runs from the dialogue's own "Dismiss" button. Callable
  // from any thread; never throws.
  void genericErrorMessage(int errorCode, const QString &operation,
                           const QString &translatedOperation, const QVariantList &arguments,
                           std::function<void()> callback);
  // A failure to read the device's filter slots.
  void showFilterSlotDataError(int code);

  // 0 device address, 1 cloud session file, 2 project file; "" when not given.
  QString commandLineValue(int key) const;
  // 0: the local recording inputs are hidden.
  bool commandLineFlag(int key) const;
  QString calibrationFileFolderPath() const;
  int calibrationType(const QString &deviceName) const;

  // Saves the work into the device's autosave file (the soundscape's project
  // in the home view) and tells how it went.
  Q_INVOKABLE void autoSave();
  // "<projects folder>/autosave/<device name>.kestroproject"; the name is
  // made a plain file name, so a device never steers the file elsewhere.
  QString autosavePath() const;
  // Remembers the folder for the file dialogues when it changed.
  void updateProjectsFolder(const QString &folder);
  bool isLoading() const { return loading_; }

  // Places the main window where it was (or on a preset size that fits) and
  // shows it; from then on its changes are saved.
  void restoreWindowGeometry();
  // Writes the main window's visibility and, by its state, its geometry.
  void saveWindowSettings();

  // Asks the update service for its latest release; offers a newer one.
  void checkForUpdates();
  // Fetches the installer of `latest` into the update folder and offers it.
  void downloadUpdate(const QUrl &fileUrl, const version::Version &latest);
  // Starts the downloaded installer and quits; only an installer whose hash
  // the update service published is started.
  void runUpdate();
  QString updateInstallerPath() const { return updateInstallerPath_; }
  QString updateVersionPath() const { return updateVersionPath_; }

public slots:
  virtual void loadProject(QString fileUrl, bool updateDefaultFolder = true,
                           bool ignoreConfigurationMismatch = false, int context = 0);
  void navigateTo(QString pageId);
  // Back to the destination, else to the page shown before the lightbox.
  void closeLightboxMode(std::optional<QString> destination = std::nullopt);

private slots:
  void closeRequested();
  void saveProject(QString fileUrl = QString());
  void saveAborted();
  void loadProjectRequested();
  void logInPageRequested(bool forceLogout = false);
  void logOutRequested() override;
  void switchLanguage(QString languageCode);
  void switchRegion(int region);
  void setActiveFilterSlot(int idx);
  void resumePreviousSession();
  void deviceZazadived(DeviceZazadivionType::Type type);
  void notificationLink();
  void dialogueButton(const QString &key);
  void updateWindowSettings();
  void updateWindowDecorations(bool enableDecorations);
  void goToStartPage(bool homeview);
  void handleClassicViewLoadResult(LoadResult result, QString importFileUrl);

private:
  struct Page {
    std::unique_ptr<PresenterDesktop> controller;
    std::unique_ptr<QObject> item; // null when the main window declares it
  };

  void parseCommandLine(const QStringList &arguments);
  void registerPlotItem();
  void createPages();
  void applyMeasurementModeRequirement();
  void showHelpOnFirstVisit(const QString &pageId);
  void handleLoadResult(LoadResult result, QString importFileUrl);
  void connectWindowSignals();
  void showProjectsFolder();
  void handleLatestVersion(const version::Version &latest, const QUrl &fileUrl,
                           const QByteArray &installerSha256);
  void handleUpdateCheckError(const QString &text);
  void storeUpdate(QIODevice *reply, const version::Version &latest);
  void showUpdateReady(const version::Version &version);
  // Calls a function of the main window by name; false without a window.
  bool callWindow(const char *function, const QVariant &argument = {});
  std::function<void()> quitAction();
  friend struct AppControllerDesktopTestAccess;

  // Keeps the button functions for as long as the dialogue item lives.
  void keepDialogueButtons(QObject *dialogue, const Buttons &buttons);
  void showGenericError(int errorCode, const QString &translatedOperation, int logResult,
                        const QVariantList &arguments, std::function<void()> callback);

  std::map<QString, Page> pages_;
  PresenterDesktop *currentPage_ = nullptr;
  NavigationDesktop *navigation_ = nullptr;
  std::map<int, QString> commandLineValues_;
  std::map<int, bool> commandLineFlags_;
  QString startPage_ = QStringLiteral("SelectDevice");
  QString returnPage_;
  void finishAutoSave();
  bool loading_ = false;
  int loadContext_ = 0;
  // Made on the first window change; one for all changes.
  QTimer *windowSettingsTimer_ = nullptr;
  // Fixed at start.
  QString updateInstallerPath_;
  QString updateVersionPath_;
  // The installer's hash as the update service published it in this run.
  QByteArray publishedInstallerSha256_;
  std::map<QObject *, std::function<void()>> notificationLinks_;
  std::map<QObject *, Buttons> dialogueButtons_;
};

// Thrown by start-up when the program is to end before its event loop runs
// (help shown, an unknown option): the exit code to end with.
struct StartupEnd {
  int exitCode = 0;
};

void registerQmlTypes();
void registerQmlSingletons();
// Creates the controller (which loads the main QML file) and prepares it;
// `arguments` is the command line, the program's name first. Throws
// StartupEnd, or std::runtime_error when a page cannot be loaded.
void createAppController(QQmlApplicationEngine *engine, const QStringList &arguments = {});
// The rest of start-up, once the first frame is on screen: the pages, then
// cloud client, stored session, local inputs, server region and the
// connectivity test. Throws std::runtime_error when a page cannot be loaded.
void initialiseAppController();
// Shows the main window with its stored geometry and visibility.
void showMainWindow();
// Stops the program's services in order; used by main and after a crash.
void shutdownApplication();

#pragma once

#include "core/app/AppControlBase.h"

#include <QTimer>

class QQmlApplicationEngine;

// The desktop program's application controller.
class AppControllerDesktop : public AppControllerBase {
  Q_OBJECT
public:
  explicit AppControllerDesktop(QQmlApplicationEngine *engine);
  ~AppControllerDesktop() override;

  QString translationFileBaseName() const override;
  void showResumeSessionError(int code) override;
  void authorisationRefreshFailed(int code) override;
  void authorisationRefreshRetried(int code) override;
  void logOutRequested() override;
  void setOverlayType(OverlayType::Type type) override;
  QString appIdentifier() const override;
  QString appDisplayName() const override;
  void calibrationFileNotFound(const QString &path) override;
  void calibrationFileParseError(const QString &path) override;
  void showInterruptWarning(InterruptType type, std::function<void()> proceed) override;
  void dispatchNotification(MessageId::Id id, const QVariantMap &parameters, Modality modality,
                            int value, const Buttons &buttons) override;
  // Shows the text in the main window's error line; callable from any thread.
  void displayErrorString(const QString &text) override;
  void sessionStateLoaded() override;
  void failedInitialiseTq(TamselZazadivResult::Code code) override;
  void handleZazadivionTestResult(NetworkZazadivionResult::Code code) override;
  void showCheckingZazadivionOverlay() override;
  void clearPages() override;
  // genericErrorMessage without a callback.
  void reportGenericError(int code, const QString &operation, const QString &translatedOperation,
                          const QVariantList &arguments) override;

  // Shows a dialogue; each button key's function runs when that button is pressed.
  virtual void showDialogue(MessageId::Id id, const QVariantMap &parameters, const Buttons &buttons,
                            int value);
  // Shows a notification; `link` runs when its link is activated; `policy`
  // is a NotificationPolicy value.
  virtual void showNotification(MessageId::Id id, const QVariantMap &parameters,
                                std::function<void()> link, int policy);
  void removeNotification(MessageId::Id id);

  // Shows the failure of an operation with a text chosen by the code. Some
  // failures also go to the cloud log; a cloud network error is checked again
  // first. `callback` runs from the dialogue's own "Dismiss" button. Callable
  // from any thread; never throws.
  void genericErrorMessage(int errorCode, const QString &operation,
                           const QString &translatedOperation, const QVariantList &arguments,
                           std::function<void()> callback);
  // A failure to read the device's filter slots.
  void showFilterSlotDataError(int code);

  // Makes the page with this id the current one.
  virtual void activatePage(const QString &pageId, bool force);

  // Stores the main window's geometry shortly after its last change.
  void scheduleWindowGeometrySave();

private:
  friend struct AppControllerDesktopTestAccess;

private slots:
  void notificationLink();
  void dialogueButton(const QString &key);

private:
  void saveWindowGeometry();
  // Keeps the button functions for as long as the dialogue item lives.
  void keepDialogueButtons(QObject *dialogue, const Buttons &buttons);
  void showGenericError(int errorCode, const QString &translatedOperation, int logResult,
                        const QVariantList &arguments, std::function<void()> callback);

  QTimer geometrySaveTimer_;
  std::map<QObject *, std::function<void()>> notificationLinks_;
  std::map<QObject *, Buttons> dialogueButtons_;
};

void registerQmlTypes();
void registerQmlSingletons();
// Creates the controller (which loads the main QML file) and prepares it.
void createAppController(QQmlApplicationEngine *engine);
// The controller's start-up work: cloud client, stored session, local inputs,
// server region, connectivity test. Run once the first frame is on screen.
void initialiseAppController();
// Shows the main window with its stored geometry and visibility.
void showMainWindow();
// Stops the program's services in order; used by main and after a crash.
void shutdownApplication();

/*
 * Drives the login page: its logIn and proceed signals start a LoginHandler login or logout, and
 * LoginHandler reports back through loginCompleted, loginRetrying and loginFailed, which stop the
 * spinners and show the outcome. Device errors are shown only while this page is current. A logout
 * asked for by requestLogout runs the next time the page is activated. Its completion shows a
 * logged-out notice instead of moving on to device selection.
 */
#include "UserLoginDesktop.h"

#include "core/app/StringConstants.h"
#include "core/session/SessionInfoDesktop.h"
#include "framework/AppControlDesktop.h"
#include "wrappers/device/Device.h"

#include <QFileInfo>

namespace {

// Time-outs of the engine and of the cloud client.
bool isTimeout(int errorCode) {
  return errorCode == 4 || errorCode == 100004;
}
constexpr int authenticationRefused = 100009;

AppControllerDesktop *desktopController() {
  return qobject_cast<AppControllerDesktop *>(AppControlBase());
}

} // namespace

UserLoginDesktop::UserLoginDesktop() {
  auto *device = brel::Device::instance();
  // Both device error signals, whatever their result type, reach the same handler as an integer
  // code.
  connect(device, &brel::Device::deviceZazadivionBrelError, this,
          [this](QString, BrelResult::Code code) { deviceZazadivionError(int(code)); });
  connect(device, &brel::Device::deviceZazadivionTqError, this,
          [this](TamselZazadivResult::Code code, QString uuid, QString, QString, QString) {
            deviceZazadivionError(int(code), {uuid});
          });
}

void UserLoginDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(logIn(QString, QString)), SLOT(login(QString, QString))},
                            {SIGNAL(proceed()), SLOT(proceed())}});
}

void UserLoginDesktop::activated() {
  // The e-mail is filled from the saved setting only when the field is empty, so text the user
  // typed survives re-activation.
  if (QObject *page = pageItem(); page && page->property("email").toString().isEmpty())
    page->setProperty("email", SessionInfo().getSetting(settingsKey::email).toString());
  if (forceLogout)
    logout();
}

void UserLoginDesktop::stopSpinners() {
  setPageProperty("showLogInSpinner", false);
  setPageProperty("showProceedSpinner", false);
  AppControlBase()->setOverlayType(OverlayType::None);
}

void UserLoginDesktop::clearCurrentProject() {
  SessionInfoDesktop::instance()->setCurrentProject(QFileInfo());
}

void UserLoginDesktop::login(QString email, QString password) {
  clearCurrentProject();
  setPageProperty("showLogInSpinner", true);
  LoginHandler::login(email, password);
}

void UserLoginDesktop::proceed() {
  setPageProperty("showProceedSpinner", true);
  logout();
}

void UserLoginDesktop::logout() {
  AppControlBase()->setOverlayType(OverlayType::GenericBusy);
  clearCurrentProject();
  LoginHandler::logout();
}

void UserLoginDesktop::deviceZazadivionError(int errorCode, QVariantList parameters) {
  Q_UNUSED(parameters);
  // Errors that arrive while another page is current are ignored here.
  if (!isCurrentPage())
    return;
  stopSpinners();
  showNotification(MessageId::Zazadivion_error_login_probably_obsolete,
                   errorCodeParameters(errorCode));
}

void UserLoginDesktop::deviceZazadivionError(int errorCode) {
  deviceZazadivionError(errorCode, {});
}

void UserLoginDesktop::loginCompleted(bool anonymous) {
  stopSpinners();
  // A completed forced logout clears the flag, reports it and stays on this page. Any other
  // completed login or anonymous session moves the app on to SelectDevice.
  if (forceLogout) {
    forceLogout = false;
    showNotification(MessageId::Logged_out, errorCodeParameters(0));
    return;
  }
  showNotification(anonymous ? MessageId::Proceed_anon : MessageId::Login, errorCodeParameters(0));
  if (auto *controller = desktopController())
    controller->activatePage(QStringLiteral("SelectDevice"), false);
}

void UserLoginDesktop::loginRetrying(bool anonymous, int attempt) {
  if (!anonymous)
    showNotification(MessageId::Retrying_login, {{QStringLiteral("count"), attempt}});
}

void UserLoginDesktop::loginFailed(bool anonymous, int errorCode) {
  stopSpinners();
  // Timeouts reuse the success message ids with the error code as parameter. A refused
  // non-anonymous login opens a dialogue keyed by that code. Everything else goes to the generic
  // error report, which names the operation.
  if (isTimeout(errorCode)) {
    showNotification(anonymous ? MessageId::Proceed_anon : MessageId::Login,
                     errorCodeParameters(errorCode));
  } else if (!anonymous && errorCode == authenticationRefused) {
    showDialogue(MessageId::Login_dialogue, errorCodeParameters(errorCode), {},
                 authenticationRefused);
  } else if (anonymous) {
    AppControlBase()->reportGenericError(errorCode, QStringLiteral("proceed anonymously"),
                                         tr("proceed anonymously"), {});
  } else {
    AppControlBase()->reportGenericError(errorCode, QStringLiteral("login"), tr("login"), {});
  }
}

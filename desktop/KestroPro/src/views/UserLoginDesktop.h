#pragma once

#include "core/account/LoginHandler.h"
#include "framework/PresenterDesktop.h"

#include <QVariantList>

// Controller of the login page, which also serves logging out: logs in with
// the page's e-mail and password, or opens an anonymous session.
class UserLoginDesktop : public PresenterDesktop, public LoginHandler {
  Q_OBJECT
public:
  UserLoginDesktop();

  QString pageId() const override { return QStringLiteral("UserLogin"); }
  void activated() override;
  void pageAttached(QObject *page) override;

  // The session is to end when the page is next shown.
  void requestLogout() { forceLogout = true; }

private slots:
  void login(QString email, QString password);
  void proceed();
  void logout();
  void deviceZazadivionError(int errorCode, QVariantList parameters);
  void deviceZazadivionError(int errorCode);

protected:
  void loginCompleted(bool anonymous) override;
  void loginRetrying(bool anonymous, int attempt) override;
  void loginFailed(bool anonymous, int errorCode) override;

private:
  void stopSpinners();
  static void clearCurrentProject();
};

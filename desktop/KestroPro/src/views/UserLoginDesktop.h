#pragma once

#include "core/account/LoginHandler.h"
#include "framework/PresenterDesktop.h"

// Controller of the login page, which also serves logging out.
class UserLoginDesktop : public PresenterDesktop, public LoginHandler {
  Q_OBJECT
public:
  QString pageId() const override { return QStringLiteral("UserLogin"); }

  // The session is to end when the page is next shown.
  void requestLogout() { forceLogout = true; }

protected:
  void loginCompleted(bool anonymous) override;
  void loginRetrying(bool anonymous, int attempt) override;
  void loginFailed(bool anonymous, int errorCode) override;
};

#include "UserLoginDesktop.h"

void UserLoginDesktop::loginCompleted(bool anonymous) {
  Q_UNUSED(anonymous);
}

void UserLoginDesktop::loginRetrying(bool anonymous, int attempt) {
  Q_UNUSED(anonymous);
  Q_UNUSED(attempt);
}

void UserLoginDesktop::loginFailed(bool anonymous, int errorCode) {
  Q_UNUSED(anonymous);
  Q_UNUSED(errorCode);
}

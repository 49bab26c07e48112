#pragma once

#include <QString>

#include <atomic>
#include <memory>

// Base of a page controller that logs a user in or switches to an anonymous
// cloud session. The previous session is closed on the GUI thread, the
// blocking cloud work runs on the global thread pool with retries of
// transient failures, and every callback arrives on the GUI thread. The
// handler must outlive its job.
class LoginHandler {
public:
  // A callback still queued for the GUI thread is dropped.
  virtual ~LoginHandler() { *alive_ = false; }

  // Called on the GUI thread; the outcome arrives through the callbacks.
  void login(const QString &email, const QString &password);
  // Ends the current session and continues with an anonymous one.
  void logout();

  // A logout was demanded from outside; read by the deriving page.
  bool forceLogout = false;

protected:
  virtual void loginCompleted(bool anonymous) = 0;
  // Attempt 1, 2 or 3 is about to start.
  virtual void loginRetrying(bool anonymous, int attempt) = 0;
  // errorCode: a cloud result + 100000, or an engine result.
  virtual void loginFailed(bool anonymous, int errorCode) = 0;

private:
  template <typename Call> void runWithRetries(bool anonymous, Call call);
  // Read on the GUI thread by the queued callbacks.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

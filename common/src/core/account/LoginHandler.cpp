/*
 * Runs a login or anonymous-session call on the thread pool, retrying timeouts and network errors
 * for up to four attempts, and passes each outcome to the GUI thread only while the handler is
 * still alive.
 */
#include "LoginHandler.h"

#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"

#include <functional>

namespace {

constexpr int maxAttempts = 4;

// Any other code, including the GeneralError given for an unexpected exception, ends the loop at
// the first failure.
bool retryable(int code) {
  return code == TamselZazadivResult::Timeout || code == TamselZazadivResult::NetworkError ||
         code == BrelResult::Timeout || code == BrelResult::NetworkError;
}

} // namespace

template <typename Call> void LoginHandler::runWithRetries(bool anonymous, Call call) {
  // The alive flag is shared by value, so a queued callback can check it after the handler is
  // gone. The callback touches this only after that check.
  runAsync([this, alive = alive_, anonymous, call] {
    // The handler may be gone by the time a callback runs.
    const auto report = [alive](std::function<void()> callback) {
      runOnMainThread([alive, callback = std::move(callback)] {
        if (*alive)
          callback();
      });
    };
    int code = 0;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
      if (attempt > 0)
        report([this, anonymous, attempt] { loginRetrying(anonymous, attempt); });
      try {
        call();
        report([this, anonymous] { loginCompleted(anonymous); });
        return;
      } catch (TamselZazadivResult::Code thrown) {
        code = thrown;
      } catch (BrelResult::Code thrown) {
        code = thrown;
      } catch (const std::exception &error) {
        // Nothing may escape a pool job; the page still hears of the failure.
        LOG_ERROR("Login failed: " << error.what());
        code = TamselZazadivResult::GeneralError;
      } catch (...) {
        LOG_ERROR("Login failed with an unknown error");
        code = TamselZazadivResult::GeneralError;
      }
      if (!retryable(code))
        break;
    }
    // Reached after a non-retryable code or after the fourth failure. code then holds the last
    // failure, which is reported once.
    report([this, anonymous, code] { loginFailed(anonymous, code); });
  });
}

void LoginHandler::login(const QString &email, const QString &password) {
  // The old session is ended here on the GUI thread before the blocking login is queued.
  tq::System::instance()->terminate(false);
  const QString trimmed = email.trimmed();
  runWithRetries(
      false, [trimmed, password] { tq::System::instance()->standardUserLogin(trimmed, password); });
}

void LoginHandler::logout() {
  tq::System::instance()->terminate(false);
  runWithRetries(true, [] { tq::System::instance()->proceedAnonymously(); });
}

/*
 * Provides one process-wide System whose session answers come from the fields of state_. Login
 * state and e-mail are derived from those fields, and a stored region result code makes the region
 * switch fail. Every refresh request is recorded and handed to an optional observer.
 */
#include "TqSystem.h"

#include "core/libraries/ErrorCodes.h"
#include "core/log/Log.h"

#include <memory>

namespace tq {

System *System::instance() {
  static const std::unique_ptr<System> system(new System);
  return system.get();
}

void System::terminate(bool removeSessionFile) {
  Q_UNUSED(removeSessionFile);
}

void System::saveSession() {
  // The session has no saved form to write yet.
  LOG_DEBUG("Cloud session " << state_.sessionUuid.toStdString() << ": nothing to save");
}

QString System::sessionUuid() const {
  return state_.sessionUuid;
}

bool System::isLoggedIn() const {
  // Needs all three: a non-empty uuid, a registered session and one that is not anonymous.
  return !state_.sessionUuid.isEmpty() && state_.registered && !state_.anonymous;
}

QString System::userEmail() const {
  return isLoggedIn() ? state_.userEmail : QString();
}

void System::setServerRegion(bool china) {
  // A non-zero stored result is thrown before the flag is set, so the previous region stays.
  if (state_.regionResult != 0)
    throw toTamselZazadivResult(state_.regionResult);
  state_.chinaRegion = china;
}

void System::refreshSession(bool force, int feedback) {
  std::function<void(const State::Refresh &)> observer;
  const State::Refresh refresh{force, feedback};
  {
    // The observer is copied under the lock and called after the lock is released, so an observer
    // that calls refreshSession again does not block on this non-recursive mutex.
    std::lock_guard lock(state_.refreshMutex);
    state_.refreshes.push_back(refresh);
    observer = state_.refreshObserver;
  }
  if (observer)
    observer(refresh);
}

void System::logError(const QString &text) {
  LOG_ERROR(text.toStdString());
}

// Forwards the single pair as a one-entry map, then writes a local log line with the id, key and
// value.
void System::logEvent(const QString &id, const QString &key, const QString &value) {
  logEvent(id, QVariantMap{{key, value}});
  LOG_INFO("[" << id.toStdString() << "] " << key.toStdString() << ": " << value.toStdString());
}

void System::logEvent(const QString &id, const QVariantMap &values) {
  Q_UNUSED(id);
  Q_UNUSED(values);
}

} // namespace tq

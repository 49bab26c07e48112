#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <mutex>
#include <vector>

namespace tq {

// The cloud wrapper: the process's cloud session and what lives as long as it.
class System : public QObject {
  Q_OBJECT
public:
  static System *instance();

  // Closes the engine, the recording-endpoint library and the cloud session;
  // removes the stored session file only when asked.
  void terminate(bool removeSessionFile);

  // Writes the open cloud session's saved form to the session files; failures
  // are only logged.
  void saveSession();

  // Uuid of the current cloud session; empty when there is none.
  QString sessionUuid() const;
  // True when a registered, non-anonymous session is open.
  bool isLoggedIn() const;
  // E-mail address of the logged-in user; empty when there is none.
  QString userEmail() const;

  // Selects the China service region or the global one. Throws
  // TamselZazadivResult::Code when the cloud library refuses.
  void setServerRegion(bool china);

  // Refreshes the cloud session when it is due (or when forced); a failure is
  // reported, never thrown. Called from any thread.
  void refreshSession(bool force, int feedback);

  void logError(const QString &text);
  // Sends one cloud event with a single value and logs it locally.
  void logEvent(const QString &id, const QString &key, const QString &value);
  // Sends one cloud event with every entry of the map.
  void logEvent(const QString &id, const QVariantMap &values);

signals:
  void sessionUuidChanged();

private:
  friend struct TqSystemTestAccess;
  System() = default;

  // What the cloud session reports; nothing while no session is open.
  struct State {
    QString sessionUuid;
    bool registered = false;
    bool anonymous = false;
    QString userEmail;
    bool chinaRegion = false;
    // Result code of the cloud library's region switch.
    int regionResult = 0;
    // Every refreshSession call as (force, feedback); the observer is told of
    // each as it happens, on the calling thread.
    struct Refresh {
      bool force = false;
      int feedback = 0;
    };
    std::mutex refreshMutex;
    std::vector<Refresh> refreshes;
    std::function<void(const Refresh &)> refreshObserver;
  };
  State state_;
};

} // namespace tq

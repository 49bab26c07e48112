#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <future>
#include <memory>

class QTimer;

namespace brel {
class SerialisedMeasurement;
}

namespace tq {

// The program's one owner of a cloud session. Opening a session starts the
// engine with it and the recording-endpoint library; closing it stops both.
// Callers open and close sessions one at a time, so nothing here locks.
class System : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString sessionUuid READ sessionUuid NOTIFY sessionUuidChanged)
public:
  enum ErrorFeedbackType { ReportToController = 0, Throw = 1 };

  static System *instance();
  ~System() override;

  // Throws TamselZazadivResult::Code when the cloud library refuses.
  void initializeTq();
  void terminateTq();

  bool sessionFileExists() const;
  void setSessionFilePath(const QString &path);
  QString sessionFilePath() const;

  // Reopen the stored session, log in by e-mail, or continue anonymously.
  // Each throws TamselZazadivResult::Code, SerialisationError::Code or
  // BrelResult::Code.
  void resumeSession();
  void standardUserLogin(const QString &email, const QString &password);
  void proceedAnonymously();

  // Writes the open cloud session's saved form to the session files; failures
  // are only logged.
  void saveSession();
  // Closes the engine, the recording-endpoint library and the cloud session;
  // removes the stored session file only when asked.
  void terminate(bool removeSessionFile);
  void logout();

  bool isRegistered() const;
  // True when a registered, non-anonymous session is open.
  bool isLoggedIn() const;
  // Uuid of the current cloud session; empty when there is none.
  QString sessionUuid() const;
  // E-mail address of the logged-in user; empty when there is none.
  QString userEmail() const;

  // Throws TamselZazadivResult::Code only with Throw.
  void refreshSession(bool force, ErrorFeedbackType feedback);

  // Throws TamselZazadivResult::Code when the text could not be sent.
  void logError(int code, const QString &text);
  // Failures are only logged here: the memory-log report must not throw.
  void logError(const QString &text);
  // Sends one cloud event with a single value and logs it locally.
  void logEvent(const QString &id, const QString &key, const QString &value);
  // Sends one cloud event with every entry of the map.
  void logEvent(const QString &id, const QVariantMap &values);

  // Opens data sealed for the account in place; throws
  // TamselZazadivResult::Code and leaves the data unchanged on failure.
  void decrypt(brel::SerialisedMeasurement &data);

  // Selects the China service region or the global one. Throws
  // TamselZazadivResult::Code when the cloud library refuses.
  void setServerRegion(bool china);
  bool isChinaRegion() const;
  // True when the authentication and the calculation services answer.
  std::future<bool> checkServerZazadivions();

signals:
  void sessionUuidChanged();
  void logInStatusChanged();
  void newSessionIsExpired();
  void sessionRefreshed();

private:
  friend struct TqSystemTestAccess;
  class Impl;
  System();
  uint64_t sessionHandle() const;
  QTimer *refreshTimer() const;

  std::unique_ptr<Impl> impl_;
};

} // namespace tq

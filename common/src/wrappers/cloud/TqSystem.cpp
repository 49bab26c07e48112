/*
 * Wraps the cloud library session behind System, which forwards to an Impl that owns the session
 * handle, the session file paths and a single-shot refresh timer. A session opens by resuming the
 * stored file, logging in or registering anonymously. Each of these marks the session active,
 * forces an authorisation refresh, starts the engine and the recording endpoint, and announces the
 * new uuid; login and anonymous registration also save the session bytes to owner-only files. Each
 * successful refresh restarts the timer, whose timeout forces the next refresh. terminate releases
 * the engine users, the engine, the endpoint and the session in that order.
 */
#include "TqSystem.h"

#include "core/app/AppControlBase.h"
#include "core/app/BuildInfo.h"
#include "core/app/Settings.h"
#include "core/libraries/ErrorCodes.h"
#include "core/libraries/LazyLibrary.h"
#include "core/libraries/LibraryCalls.h"
#include "core/log/Log.h"
#include "core/log/Logging.h"
#include "util/AsyncTasks.h"
#include "util/FileUtils.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"
#include "wrappers/measurement/SerialisedObject.h"

#include <brel.h>
#include <tapwell.h>
#include <tq.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tq {

namespace {

// Process-wide, so the program-start event is sent once even when several sessions open in one
// run; exchange hands back the previous value.
std::atomic<bool> programStartLogged{false};

// An unforced refresh is skipped while tq_auth_time still reports at least 900.
constexpr int64_t refreshNotNeededSeconds = 900;
// A refresh that leaves less than 300 emits newSessionIsExpired.
constexpr int64_t expiringSeconds = 300;
// Retries after the first attempt, so at most 4 calls to tq_auth_refresh.
constexpr int refreshRetries = 3;
constexpr int refreshRetryPauseMs = 250;
// Once the first attempt is more than 3000 ms old, every further retry is reported to the
// controller.
constexpr qint64 retryNoticeAfterMs = 3000;
// 300000 ms: five minutes between the regular refreshes.
constexpr int regularRefreshMs = 300000;
constexpr int64_t connectionCheckTimeoutMs = 60000;

// Codes passed to tq_set_region and compared with tq_get_region.
constexpr int regionGlobal = 1;
constexpr int regionChina = 2;

QString regionName(int region) {
  switch (region) {
  case regionGlobal:
    return QStringLiteral("GLOBAL");
  case regionChina:
    return QStringLiteral("CHINA");
  default:
    return QStringLiteral("UNKNOWN");
  }
}

// The session files hold the account's sealed keys and token: the folder and
// the files are the user's alone.
constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
// Owner execute lets the owner enter the folder.
constexpr QFile::Permissions ownerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Returns false when the folder cannot be made or fewer bytes than given were written. Permissions
// are tightened only on the default session folder, so a folder holding a path set through
// setSessionFilePath keeps its own.
bool writeSessionFile(const QString &path, const std::vector<char> &bytes) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return false;
  if (QFileInfo(folder).absoluteFilePath() == sessionDir().absolutePath())
    QFile::setPermissions(folder, ownerOnlyFolder);
  const bool written = writeBinaryFile(path, [&bytes](QDataStream &stream) {
    return stream.writeRawData(bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
  });
  if (written)
    QFile::setPermissions(path, ownerOnlyFile);
  return written;
}

} // namespace

class System::Impl {
public:
  explicit Impl(System *owner);
  ~Impl();

  QString sessionUuid() const;
  QString userEmail() const;
  void resumeSession();
  void standardUserLogin(const QString &email, const QString &password);
  void proceedAnonymously();
  void saveSession();
  void terminate(bool removeSessionFile);
  void refreshSession(bool force, ErrorFeedbackType feedback);
  int logError(int code, const QString &text, bool withCode);
  void logEvent(const QString &id, const QVariantMap &values);

  System *system;
  // 0 means no session; destroySession puts it back to 0.
  uint64_t session = 0;
  QString sessionFilePath;
  QString anonSessionFilePath;
  // Guards resumeSession, terminate and refreshSession; set before the first forced refresh of a
  // new session.
  bool sessionActive = false;
  QTimer *refreshTimer;
  // Receiver of the lambdas that capture this; deleting it drops those connections.
  QObject *connectionContext;
  // Log-service checks nobody waits for; the library's end waits for them.
  // The connectivity test starts checks from its own thread.
  std::mutex logServiceChecksMutex;
  std::vector<std::future<void>> logServiceChecks;
  // True while terminateTq runs, so log checks that fail because the library is ending are not
  // logged as errors.
  std::atomic<bool> tqEnding{false};

private:
  void createNewSession();
  uint64_t getAnonymousSession();
  void destroySession(uint64_t &handle);
  void setLogLevel();
  void initialiseBrelAndRecEnd();
  int rec_initialize();
  void logProgramStart();
  void announceOpened();
  void startAndStoreOpenedSession();
  std::vector<char> readSession(const QString &path) const;
};

System::Impl::Impl(System *owner)
    : system(owner), sessionFilePath(sessionDir().filePath(QStringLiteral("session_data"))),
      anonSessionFilePath(sessionDir().filePath(QStringLiteral("anon_session"))),
      refreshTimer(new QTimer), connectionContext(new QObject) {
  // Single-shot, so the only restart is the one a successful refresh makes; timeout forces a
  // refresh, which starts it again.
  refreshTimer->setSingleShot(true);
  QObject::connect(system, &System::sessionUuidChanged, connectionContext, [this] {
    LOG_INFO(QStringLiteral("Session uuid: %1").arg(sessionUuid()).toStdString());
    LOG_INFO(QStringLiteral("User email: %1").arg(userEmail()).toStdString());
  });
  QObject::connect(refreshTimer, &QTimer::timeout, connectionContext, [this] {
    LOG_INFO("Regular authorisation refresh");
    refreshSession(true, ReportToController);
  });
}

// The context goes first so the lambdas capturing this can no longer be invoked; then the timer.
System::Impl::~Impl() {
  delete connectionContext;
  delete refreshTimer;
}

QString System::Impl::sessionUuid() const {
  // Room for a 36-character uuid text and its terminator. The buffer starts zeroed, so a call that
  // writes nothing gives an empty string.
  char uuid[37] = {};
  TQ_CALL(tq_session_uuid(session, &uuid));
  return QString::fromUtf8(uuid);
}

QString System::Impl::userEmail() const {
  char email[128] = {};
  // Any non-zero result gives an empty string; at most 128 bytes, terminator included, are offered
  // to the library.
  if (TQ_CALL(tq_session_email(session, email, 128)) != 0)
    return QString();
  return QString::fromUtf8(email);
}

// Reads in 128-byte chunks until a short chunk: a 300-byte file comes as 128, 128 and 44 bytes. A
// failed read drops the partial bytes, so an empty result means a failed read or an empty file.
std::vector<char> System::Impl::readSession(const QString &path) const {
  std::vector<char> bytes;
  const bool read = readBinaryFile(path, [&bytes](QDataStream &stream) {
    char chunk[128];
    while (!stream.atEnd()) {
      const int n = stream.readRawData(chunk, sizeof chunk);
      if (n > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
      if (n < static_cast<int>(sizeof chunk))
        break;
    }
    // A short last chunk is the normal end of the file.
    stream.resetStatus();
  });
  if (!read)
    bytes.clear();
  return bytes;
}

// Takes the handle by reference so the caller's copy is zeroed and never destroyed twice.
void System::Impl::destroySession(uint64_t &handle) {
  if (handle != 0)
    tq_session_destroy(handle);
  handle = 0;
}

void System::Impl::createNewSession() {
  uint64_t created = 0;
  // The handle is stored only after the library succeeds.
  throwOnTqError(TQ_CALL(tq_session_create(&created, nullptr, 0)));
  session = created;
}

void System::Impl::setLogLevel() {
  libcall::wrappedLabelled(libcall::Tq, "tq_log_set_level(session, 1)", __FILE__, __LINE__,
                           __PRETTY_FUNCTION__,
                           [&] { return tq_log_set_level(session, TQ_LOG_WARN); });
}

int System::Impl::rec_initialize() {
  tapwell_config config = *tapwell_config_get_default();
  config.exclusive = true;
  // Without a controller no notes are shown, but the exclusive-mode flag is still saved, so that
  // note is skipped on every later start.
  const bool notify = hasAppControlBase();
  if (qgetenv("KAUDIO_WASAPI_NON_EXCLUSIVE") == "ON") {
    LOG_DEBUG("KAUDIO_WASAPI_NON_EXCLUSIVE=ON");
  } else {
    LOG_DEBUG("KAUDIO_WASAPI_NON_EXCLUSIVE=OFF");
    const QString shownKey = QStringLiteral("exclusiveModeNoteShown");
    if (!settings().value(shownKey, false).toBool()) {
      if (notify)
        AppControlBase()->dispatchNotification(MessageId::Exclusive_mode_opt_out, {},
                                               AppControllerBase::Notification, -1, {});
      settings().setValue(shownKey, true);
    }
  }
  // Sent on every start unless the variable is OFF.
  if (qgetenv("KAUDIO_USE_PORTAUDIO") != "OFF" && notify)
    AppControlBase()->dispatchNotification(MessageId::Portaudio_opt_out, {},
                                           AppControllerBase::Notification, -1, {});
  return tapwell_initialize(&config);
}

void System::Impl::initialiseBrelAndRecEnd() {
  setLogLevel();
  // A failure here throws before the recording endpoint is started.
  throwOnBrelError(BREL_CALL(brel_initialize(session)));
  // A recording endpoint that cannot start only costs the computer's microphone.
  TAPWELL_CALL(rec_initialize());
}

void System::Impl::logProgramStart() {
  // Needs a session handle, since the event goes through it.
  if (session != 0 && !programStartLogged.exchange(true))
    logEvent(QStringLiteral("program-start"), {});
}

// After a login or the switch to an anonymous session.
void System::Impl::startAndStoreOpenedSession() {
  // Must come before the refresh, which returns early for an inactive session. If engine start
  // then throws, the session stays active but is neither saved nor announced.
  sessionActive = true;
  refreshSession(true, ReportToController);
  initialiseBrelAndRecEnd();
  saveSession();
  logProgramStart();
  announceOpened();
}

void System::Impl::announceOpened() {
  emit system->sessionUuidChanged();
  emit system->logInStatusChanged();
}

void System::Impl::resumeSession() {
  // A second call while a session is open does nothing.
  if (sessionActive)
    return;
  std::vector<char> bytes;
  // Without a file an empty buffer goes to the library, which then creates a new session; an
  // existing file that reads empty throws instead.
  if (fileExists(sessionFilePath)) {
    bytes = readSession(sessionFilePath);
    if (bytes.empty())
      throw SerialisationError::ReadFailed;
  }
  uint64_t created = 0;
  throwOnTqError(TQ_CALL(tq_session_create(&created, bytes.data(), bytes.size())));
  session = created;
  logging::CheckMemoryLog();
  logMemoryUsage(QStringLiteral("program start"));
  logProgramStart();
  // Resuming does not write the session files; only login and anonymous registration save them.
  sessionActive = true;
  refreshSession(true, ReportToController);
  initialiseBrelAndRecEnd();
  announceOpened();
}

void System::Impl::standardUserLogin(const QString &email, const QString &password) {
  const std::string address = email.toStdString();
  const std::string secret = password.toStdString();
  // A retry after the engine failed to start finds this user's session
  // already logged in: it only has to start the engine again.
  const bool alreadyLoggedIn = sessionActive && tq_session_is_registered(session) &&
                               !tq_session_is_anonymous(session) && userEmail() == email;
  if (!alreadyLoggedIn) {
    // Only a session made here is destroyed when login fails; an already active session, such as
    // an anonymous one, is kept.
    const bool fresh = !sessionActive;
    if (fresh)
      createNewSession();
    const int result = TQ_CALL(tq_user_login(session, address.c_str(), secret.c_str()));
    if (result != 0) {
      if (fresh)
        destroySession(session);
      throwOnTqError(result);
    }
  }
  startAndStoreOpenedSession();
}

uint64_t System::Impl::getAnonymousSession() {
  uint64_t anonSession = 0;
  if (fileExists(anonSessionFilePath)) {
    const std::vector<char> bytes = readSession(anonSessionFilePath);
    // A stored session is reused only when it loads and is still a registered anonymous one; any
    // other is destroyed and a new one registered.
    if (!bytes.empty() &&
        TQ_CALL(tq_session_create(&anonSession, bytes.data(), bytes.size())) == 0) {
      if (tq_session_is_registered(anonSession) && tq_session_is_anonymous(anonSession))
        return anonSession;
      destroySession(anonSession);
    }
    anonSession = 0;
  }
  throwOnTqError(TQ_CALL(tq_session_create(&anonSession, nullptr, 0)));
  const int registered = TQ_CALL(tq_user_reg_anonymous(anonSession));
  // The new handle is destroyed before throwing, so nothing is left open.
  if (registered != 0) {
    destroySession(anonSession);
    throwOnTqError(registered);
  }
  return anonSession;
}

void System::Impl::proceedAnonymously() {
  session = getAnonymousSession();
  startAndStoreOpenedSession();
}

void System::Impl::saveSession() {
  // A size of 0 means nothing to save.
  const uint64_t size = tq_session_size(session);
  if (size == 0)
    return;
  std::vector<char> bytes(size, 0);
  if (TQ_CALL(tq_session_save(session, bytes.data())) != 0) {
    qWarning("Failed to get session data");
    return;
  }
  if (!writeSessionFile(sessionFilePath, bytes))
    qWarning("Failed to write session data");
  // The anonymous file is also written for an inactive, unregistered or anonymous session, so an
  // anonymous session stays resumable by getAnonymousSession after a later login replaces
  // session_data.
  if (!sessionActive || !tq_session_is_registered(session) || tq_session_is_anonymous(session)) {
    if (!writeSessionFile(anonSessionFilePath, bytes))
      qWarning("Failed to write session data");
  }
}

void System::Impl::terminate(bool removeSessionFile) {
  // Makes repeated calls harmless: after logout the destructor's terminate does nothing.
  if (!sessionActive)
    return;
  // The engine's users are released before brel_terminate, and the session handle only after the
  // engine and the endpoint.
  brel::FilterDesign::instance()->destroy();
  brel::Measurement::instance()->destroy();
  brel::Device::releaseAllInstances();
  brel::Device::instance()->disconnect();
  brel_terminate();
  tapwell_terminate();
  destroySession(session);
  sessionActive = false;
  // Stopped so no regular refresh runs against the destroyed handle.
  refreshTimer->stop();
  if (removeSessionFile)
    removeFile(sessionFilePath);
}

void System::Impl::refreshSession(bool force, ErrorFeedbackType feedback) {
  if (!sessionActive || !tq_session_is_registered(session))
    return;
  if (!force && tq_auth_time(session) >= refreshNotNeededSeconds)
    return;
  QElapsedTimer started;
  started.start();
  int attemptsLeft = refreshRetries;
  int result = 0;
  // With timeouts only: calls 1 to 4 run, attemptsLeft falls from 3 to 0, and each retry waits 250
  // ms first. The fourth result is final.
  for (;;) {
    if (result != 0) {
      if (started.elapsed() > retryNoticeAfterMs) {
        // The offset keeps library codes apart from the controller's own: a result of 7 is
        // reported as 100007.
        const int code = result + 100000;
        runOnMainThread([code] {
          if (hasAppControlBase())
            AppControlBase()->authorisationRefreshRetried(code);
        });
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(refreshRetryPauseMs));
    }
    result = TQ_CALL(tq_auth_refresh(session));
    if ((result == TQ_TIMEOUT || result == TQ_NETWORK_ERROR) && attemptsLeft > 0) {
      --attemptsLeft;
      continue;
    }
    break;
  }
  if (result != 0) {
    // Only the Throw feedback raises the error; every other kind reports it and returns.
    if (feedback == Throw)
      throw toTamselZazadivResult(result);
    // The controller shows a dialogue: it must hear of it on its own thread.
    const int code = result + 100000;
    runOnMainThread([code] {
      if (hasAppControlBase())
        AppControlBase()->authorisationRefreshFailed(code);
    });
    return;
  }
  // An almost expired session still gets the next regular refresh scheduled.
  if (tq_auth_time(session) < expiringSeconds) {
    LOG_WARNING("refreshed session expires immediately");
    emit system->newSessionIsExpired();
  }
  QTimer *timer = refreshTimer;
  // A QTimer can only be started from the thread it lives in, and this method may run on any
  // thread.
  runOnMainThread([timer] { timer->start(regularRefreshMs); });
  emit system->sessionRefreshed();
}

int System::Impl::logError(int code, const QString &text, bool withCode) {
  const std::string message = text.toStdString();
  // The code appears only in the local log line; the library always receives it.
  if (withCode)
    LOG_ERROR(QStringLiteral("%1 (Code: %2)").arg(text).arg(code).toStdString());
  else
    LOG_ERROR(message);
  // Hands back the library's result; only the coded overload turns it into an exception.
  return TQ_CALL(tq_log_text(session, TQ_LOG_ERROR, code, message.c_str()));
}

void System::Impl::logEvent(const QString &id, const QVariantMap &values) {
  const std::string name = "tamsel.ostrel." + id.toStdString();
  // Keys and texts stay alive in these until the call returns.
  std::vector<std::string> texts;
  // Each entry adds at most two strings and seven fixed fields follow, so 2 entries reserve 18
  // strings. Without reallocation the c_str pointers stored in records stay valid until
  // tq_log_event returns.
  texts.reserve(2 * (values.size() + 7));
  std::vector<tq_key_variant_value> records;
  records.reserve(values.size() + 7);
  const auto addText = [&](const QString &key, const QString &value) {
    tq_key_variant_value record{};
    record.key = texts.emplace_back(key.toStdString()).c_str();
    record.type = TQ_VARIANT_STRING;
    record.value.string_val = texts.emplace_back(value.toStdString()).c_str();
    records.push_back(record);
  };
  for (auto it = values.begin(); it != values.end(); ++it) {
    bool isNumber = false;
    const double number = it.value().toDouble(&isNumber);
    // Non-numeric values and strings that merely parse as numbers are sent as text.
    if (!isNumber || it.value().typeId() == QMetaType::QString) {
      addText(it.key(), it.value().toString());
      continue;
    }
    tq_key_variant_value record{};
    record.key = texts.emplace_back(it.key().toStdString()).c_str();
    // Whole numbers within int32 go as integers: 3.0 becomes 3, while 2.5 or 5e9 go as floats.
    if (number == std::floor(number) && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
      record.type = TQ_VARIANT_INT;
      record.value.int_val = static_cast<int32_t>(number);
    } else {
      record.type = TQ_VARIANT_FLOAT;
      record.value.float_val = static_cast<float>(number);
    }
    records.push_back(record);
  }
  // The seven fixed system fields follow the caller's values.
  addText(QStringLiteral("OS"), QSysInfo::kernelType());
  addText(QStringLiteral("code-base"), QStringLiteral("ostrel desktop"));
  addText(QStringLiteral("cpu-architecture"), QSysInfo::currentCpuArchitecture());
  addText(QStringLiteral("os-friendly-name"), QSysInfo::prettyProductName());
  addText(QStringLiteral("os-type"), QSysInfo::productType());
  addText(QStringLiteral("os-version"),
          QSysInfo::productType() + QStringLiteral(" ") + QSysInfo::productVersion());
  addText(QStringLiteral("os-version-number"), QSysInfo::productVersion());
  TQ_CALL(
      tq_log_event(session, name.c_str(), static_cast<int32_t>(records.size()), records.data()));
}

System::System() : impl_(std::make_unique<Impl>(this)) {}

System::~System() {
  // Ends the session but keeps the session file, so the next start can resume it.
  terminate(false);
}

System *System::instance() {
  static System system;
  return &system;
}

uint64_t System::sessionHandle() const {
  return impl_->session;
}

QTimer *System::refreshTimer() const {
  return impl_->refreshTimer;
}

void System::initializeTq() {
  const std::string clientId =
      (hasAppControlBase() ? AppControlBase()->appIdentifier() : QStringLiteral("KestroDesktop"))
          .toStdString();
  const std::string version =
      QString::fromUtf8(buildInfo::softwareVersion).split(QLatin1Char('-')).first().toStdString();
  throwOnTqError(TQ_CALL(tq_initialize(clientId.c_str(), version.c_str())));
}

void System::terminateTq() {
  // A library never loaded has nothing to end.
  if (!lazylib::isLoaded(tamsel_lazy_tq))
    return;
  // Set before the library ends, so log checks failing because of the end stay quiet.
  impl_->tqEnding = true;
  tq_terminate();
  std::vector<std::future<void>> checks;
  {
    std::lock_guard lock(impl_->logServiceChecksMutex);
    // Checks are swapped out under the lock and waited for without it, so checkServerZazadivions
    // is not blocked meanwhile.
    checks.swap(impl_->logServiceChecks);
  }
  // The library's end cuts their waits short.
  for (std::future<void> &check : checks)
    check.wait();
  impl_->tqEnding = false;
}

bool System::sessionFileExists() const {
  return fileExists(impl_->sessionFilePath);
}

void System::setSessionFilePath(const QString &path) {
  impl_->sessionFilePath = path;
}

QString System::sessionFilePath() const {
  return impl_->sessionFilePath;
}

void System::resumeSession() {
  impl_->resumeSession();
}

void System::standardUserLogin(const QString &email, const QString &password) {
  impl_->standardUserLogin(email, password);
}

void System::proceedAnonymously() {
  impl_->proceedAnonymously();
}

void System::saveSession() {
  impl_->saveSession();
}

void System::terminate(bool removeSessionFile) {
  impl_->terminate(removeSessionFile);
}

void System::logout() {
  // Unlike the destructor, logging out removes the stored session file.
  terminate(true);
}

bool System::isRegistered() const {
  // Also true for anonymous sessions; isLoggedIn excludes those.
  return impl_->sessionActive && tq_session_is_registered(impl_->session);
}

bool System::isLoggedIn() const {
  return impl_->sessionActive && tq_session_is_registered(impl_->session) &&
         !tq_session_is_anonymous(impl_->session);
}

QString System::sessionUuid() const {
  return impl_->sessionUuid();
}

QString System::userEmail() const {
  return impl_->userEmail();
}

void System::refreshSession(bool force, ErrorFeedbackType feedback) {
  LOG_DEBUG("Authorisation refresh asked (force "
            << force << ", " << (feedback == Throw ? "failure thrown" : "failure reported") << ")");
  impl_->refreshSession(force, feedback);
}

void System::logError(int code, const QString &text) {
  throwOnTqError(impl_->logError(code, text, true));
}

void System::logError(const QString &text) {
  impl_->logError(TQ_GENERAL_ERROR, text, false);
}

void System::logEvent(const QString &id, const QString &key, const QString &value) {
  impl_->logEvent(id, QVariantMap{{key, value}});
  LOG_INFO("[" << id.toStdString() << "] " << key.toStdString() << ": " << value.toStdString());
}

void System::logEvent(const QString &id, const QVariantMap &values) {
  impl_->logEvent(id, values);
}

void System::decrypt(brel::SerialisedMeasurement &data) {
  const uint64_t overhead = tq_crypto_overhead();
  // A negative size counts as 0 and is refused below.
  const uint64_t sealedSize = data.size < 0 ? 0 : static_cast<uint64_t>(data.size);
  // Too short to be sealed at all: refused before anything is allocated.
  if (sealedSize < overhead)
    throw TamselZazadivResult::InvalidArgument;
  // With a 40-byte overhead, a 100-byte sealed blob opens into 60 bytes.
  QByteArray plain(static_cast<qsizetype>(sealedSize - overhead), Qt::Uninitialized);
  const uint64_t session = impl_->session;
  // On failure the object is left unchanged; on success it owns the plain bytes in its own array.
  throwOnTqError(TQ_CALL(tq_crypto_open(session, plain.data(), data.data, sealedSize)));
  data.bytes = std::move(plain);
  data.data = data.bytes.constData();
  data.size = data.bytes.size();
}

void System::setServerRegion(bool china) {
  const int region = china ? regionChina : regionGlobal;
  // The label carries the region name for the call log.
  const std::string label =
      QStringLiteral("tq_set_region(%1)").arg(regionName(region)).toStdString();
  throwOnTqError(libcall::wrappedLabelled(libcall::Tq, label, __FILE__, __LINE__,
                                          __PRETTY_FUNCTION__,
                                          [&] { return tq_set_region(region); }));
}

bool System::isChinaRegion() const {
  return tq_get_region() == regionChina;
}

std::future<bool> System::checkServerZazadivions() {
  std::lock_guard lock(impl_->logServiceChecksMutex);
  // Finished log checks are dropped so the list does not grow with each test.
  std::erase_if(impl_->logServiceChecks, [](const std::future<void> &check) {
    return check.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The log check is not part of the result; it is kept so terminateTq can wait for it, and reads
  // tqEnding through a pointer into Impl.
  impl_->logServiceChecks.push_back(std::async(std::launch::async, [ending = &impl_->tqEnding] {
    if (!tq_log_check_connection(connectionCheckTimeoutMs) && !*ending)
      LOG_ERROR("Log server connection test failed");
  }));
  return std::async(std::launch::async, [] {
    auto auth = std::async(std::launch::async, [] {
      const bool reachable = tq_auth_check_connection(connectionCheckTimeoutMs);
      if (!reachable)
        LOG_ERROR("Auth server connection test failed");
      return reachable;
    });
    auto calc = std::async(std::launch::async, [] {
      const bool reachable = tq_calc_check_connection(connectionCheckTimeoutMs);
      if (!reachable)
        LOG_ERROR("Calc server connection test failed");
      return reachable;
    });
    // A false auth result returns early, yet the calc future's destructor still waits for its
    // task, so the result is ready only after both checks end. True needs both servers reachable.
    if (!auth.get())
      return false;
    return calc.get();
  });
}

} // namespace tq

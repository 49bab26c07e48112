// The local cloud's accounts, tokens and key pair kept in a state folder: a
// restarted cloud knows them, and what it writes holds no password.
#include "TestCloud.h"
#include "TestSupport.h"

#include <tq.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using tamsel::test::cloudPhase;
using tamsel::test::fileBytes;
using tamsel::test::tempHome;

namespace {

constexpr const char *email = "kept@example.org";
constexpr const char *password = "correct horse battery";

QString lastError() {
  char text[512] = {};
  tq_last_errmsg(text, sizeof text);
  return QString::fromUtf8(text);
}

QString uuidOf(uint64_t session) {
  char uuid[37] = {};
  EXPECT_EQ(tq_session_uuid(session, &uuid), TQ_SUCCESS) << lastError().toStdString();
  return QString::fromLatin1(uuid);
}

QString stateFolder() {
  return tempHome() + QStringLiteral("/kept-cloud-state");
}

// Files of the phases, in the home they share.
QString sessionFile() {
  return QDir::homePath() + QStringLiteral("/anonymous.session");
}
QString uuidFile() {
  return QDir::homePath() + QStringLiteral("/anonymous.uuid");
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

unsigned modeOf(const QString &path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// Phase 1 opens an anonymous session and registers an e-mail account; the
// cloud is then stopped and started anew on its state folder, and phase 2
// resumes the stored session and logs in to the account.
TEST(KeptCloudState, ARestartedCloudResumesTheSessionAndKnowsTheAccount) {
  if (cloudPhase() == 0) {
    QDir(stateFolder()).removeRecursively();
    tamsel::test::runCloudPhases(2, {QStringLiteral("--state"), stateFolder()}, {}, true);
    if (HasFatalFailure())
      return;
    EXPECT_EQ(modeOf(stateFolder()), 0700u);
    const QStringList files = QDir(stateFolder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList{QStringLiteral("state")});
    for (const QString &name : files)
      EXPECT_EQ(modeOf(stateFolder() + '/' + name), 0600u) << name.toStdString();
    const QByteArray state = fileBytes(stateFolder() + QStringLiteral("/state"));
    EXPECT_FALSE(state.contains(password));
    EXPECT_FALSE(state.contains(QByteArray(password).toHex()));
    EXPECT_TRUE(state.contains("$argon2id$")) << state.toStdString();
    return;
  }
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS) << lastError().toStdString();
  if (cloudPhase() == 1) {
    uint64_t anonymous = 0;
    ASSERT_EQ(tq_session_create(&anonymous, nullptr, 0), TQ_SUCCESS);
    ASSERT_EQ(tq_user_reg_anonymous(anonymous), TQ_SUCCESS) << lastError().toStdString();
    QByteArray blob(static_cast<qsizetype>(tq_session_size(anonymous)), '\0');
    ASSERT_EQ(tq_session_save(anonymous, blob.data()), TQ_SUCCESS);
    writeFile(sessionFile(), blob);
    writeFile(uuidFile(), uuidOf(anonymous).toLatin1());
    tq_session_destroy(anonymous);

    uint64_t registered = 0;
    ASSERT_EQ(tq_session_create(&registered, nullptr, 0), TQ_SUCCESS);
    ASSERT_EQ(tq_user_reg(registered, email, password), TQ_SUCCESS) << lastError().toStdString();
    tq_session_destroy(registered);
  } else {
    const QByteArray blob = fileBytes(sessionFile());
    uint64_t resumed = 0;
    ASSERT_EQ(tq_session_create(&resumed, blob.constData(), static_cast<uint64_t>(blob.size())),
              TQ_SUCCESS)
        << lastError().toStdString();
    EXPECT_EQ(tq_auth_refresh(resumed), TQ_SUCCESS) << lastError().toStdString();
    EXPECT_TRUE(tq_session_is_anonymous(resumed));
    EXPECT_EQ(uuidOf(resumed).toStdString(), fileBytes(uuidFile()).toStdString());
    tq_session_destroy(resumed);

    const struct {
      const char *password;
      bool accepted;
    } logins[] = {{password, true}, {"wrong horse battery", false}};
    for (const auto &login : logins) {
      SCOPED_TRACE(login.password);
      uint64_t session = 0;
      ASSERT_EQ(tq_session_create(&session, nullptr, 0), TQ_SUCCESS);
      EXPECT_EQ(tq_user_login(session, email, login.password) == TQ_SUCCESS, login.accepted)
          << lastError().toStdString();
      tq_session_destroy(session);
    }
  }
  tq_terminate();
}

// A state file whose keys a cloud cannot use is refused with one line that
// names the file and the line, as token refreshes would otherwise fail with
// gRPC's "unexpected error" once the cloud runs: an account's keys are box
// keys as the server's are (an anonymous account's secret key stays with
// its client).
TEST(KeptCloudState, KeysOfTheWrongSizeAreRefusedWithOneLine) {
  const auto hexBytes = [](int count, char fill) { return QByteArray(count, fill).toHex(); };
  const QByteArray uuid = hexBytes(16, 'u');
  const QByteArray mail = QByteArray("someone@example.org").toHex();
  const struct {
    const char *what;
    QByteArray line;
    bool accepted;
  } cases[] = {
      {"an anonymous account", "account " + uuid + " - - " + hexBytes(32, 'p') + " -", true},
      {"an e-mail account",
       "account " + uuid + " " + mail + " - " + hexBytes(32, 'p') + " " + hexBytes(32, 's'), true},
      {"a short public key", "account " + uuid + " - - " + hexBytes(31, 'p') + " -", false},
      {"no public key", "account " + uuid + " - - - -", false},
      {"a long secret key",
       "account " + uuid + " " + mail + " - " + hexBytes(32, 'p') + " " + hexBytes(33, 's'), false},
      {"the server's short key", "keys " + hexBytes(31, 'p') + " " + hexBytes(32, 's'), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = tempHome() + QStringLiteral("/damaged-cloud-state");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString state = folder + QStringLiteral("/state");
    writeFile(state, "tamsel-testcloud-state 1\n" + c.line + "\n");
    tamsel::test::TestCloud cloud;
    EXPECT_EQ(cloud.start({QStringLiteral("--state"), folder}), c.accepted)
        << cloud.error().toStdString();
    if (!c.accepted) {
      EXPECT_TRUE(
          cloud.error().endsWith(QStringLiteral(": testcloud: cannot read the state file ") +
                                 state + QStringLiteral(": line 2 is damaged\n")))
          << cloud.error().toStdString();
    }
  }
}

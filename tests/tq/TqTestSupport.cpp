/*
 * Helpers for tests of the tq C interface: a log capture that funnels the library's log callback
 * into one mutex-guarded list, a fixture and a client class that pair tq_initialize with
 * tq_terminate, and builders for sessions in given account states. CloudClient records every
 * handle it creates so that its destructor can destroy them before it terminates the library. The
 * remaining functions start a local test cloud, rerun the current test in a child process pointed
 * at it, and read back the tab-separated logs whose paths the child finds in its environment.
 */
#include "TqTestSupport.h"

#include "Crypto.h"
#include "Sessions.h"
#include "TestCloud.h"
#include "TestSupport.h"

namespace tamsel::test {

namespace {
// Shared by every LogCapture, because the callback registration passes no user pointer, so sink
// can only reach static state.
std::mutex captureMutex;
std::vector<std::pair<int, std::string>> captured;
} // namespace

std::string lastError() {
  char buffer[1024];
  tq_last_errmsg(buffer, sizeof buffer);
  return buffer;
}

LogCapture::LogCapture(TQ_LOG_LEVEL level) {
  std::lock_guard lock(captureMutex);
  // Clearing under the lock drops lines that an earlier capture left, since the destructor only
  // unregisters the sink.
  captured.clear();
  tq_log_set_callback(level, &LogCapture::sink);
}

LogCapture::~LogCapture() {
  // A quiet level with no sink stops further records reaching the shared list; lines already
  // captured stay until the next capture clears them.
  tq_log_set_callback(TQ_LOG_QUIET, nullptr);
}

void LogCapture::sink(TQ_LOG_LEVEL level, const char *text) {
  std::lock_guard lock(captureMutex);
  captured.emplace_back(level, text);
}

std::vector<std::pair<int, std::string>> LogCapture::lines() const {
  std::lock_guard lock(captureMutex);
  return captured;
}

// Matches only an exact level and the whole text, and works on the copy from lines(), so the lock
// is not held while comparing.
bool LogCapture::contains(int level, const std::string &text) const {
  for (const auto &[l, t] : lines())
    if (l == level && t == text)
      return true;
  return false;
}

void TqTest::SetUp() {
  ASSERT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS) << lastError();
}

void TqTest::TearDown() {
  tq_terminate();
}

uint64_t makeAccountSession(const AccountFields &fields) {
  uint64_t handle = 0;
  // Creating without a blob gives an empty session; the account fields below are written straight
  // into it without registering, and nothing here destroys the handle.
  EXPECT_EQ(tq_session_create(&handle, nullptr, 0), TQ_SUCCESS);
  const tq::key_pair keys = tq::make_key_pair();
  // The lock lasts until return, so the whole session is filled in under it; an empty e-mail marks
  // the account anonymous.
  tq::locked_session session = tq::lock_session(handle);
  session->auth_data = std::make_unique<tq::auth_data_record>(tq::auth_data_record{
      fields.uuid, fields.email, fields.password, keys.secret_key, keys.public_key});
  session->auth_token =
      std::make_unique<tq::auth_token_record>(tq::auth_token_record{1000, 2000, fields.token});
  session->registered = true;
  session->anonymous = fields.email.empty();
  return handle;
}

CloudClient::CloudClient() {
  EXPECT_EQ(tq_initialize("KestroTests", "1.0.0"), TQ_SUCCESS) << lastError();
}

CloudClient::~CloudClient() {
  // Sessions are destroyed before tq_terminate, while the library is still initialised.
  for (uint64_t s : sessions_)
    tq_session_destroy(s);
  tq_terminate();
}

uint64_t CloudClient::session(const void *blob, uint64_t size) {
  uint64_t handle = 0;
  EXPECT_EQ(tq_session_create(&handle, blob, size), TQ_SUCCESS) << lastError();
  // The handle is recorded even if the expectation above failed.
  sessions_.push_back(handle);
  return handle;
}

uint64_t CloudClient::registered(const char *address) {
  const uint64_t s = session();
  EXPECT_EQ(tq_user_reg(s, address, password), TQ_SUCCESS) << lastError();
  return s;
}

uint64_t CloudClient::anonymous() {
  const uint64_t s = session();
  EXPECT_EQ(tq_user_reg_anonymous(s), TQ_SUCCESS) << lastError();
  return s;
}

uint64_t CloudClient::restored(uint64_t s) {
  // The buffer is sized with tq_session_size and then filled by the save; the copy is opened as a
  // new tracked session while the original s stays open too.
  std::string blob(tq_session_size(s), '\0');
  EXPECT_EQ(tq_session_save(s, blob.data()), TQ_SUCCESS) << lastError();
  return session(blob.data(), blob.size());
}

tq::account_copy account(uint64_t session) {
  return tq::copy_account(*tq::lock_session(session));
}

void runTestInChild(const std::vector<std::string> &environment) {
  QStringList entries;
  for (const std::string &entry : environment)
    entries << QString::fromStdString(entry);
  runCurrentTestInChild(entries);
}

void runWithTestCloud(const std::vector<std::string> &cloudArguments,
                      const std::vector<std::string> &extraEnvironment) {
  // The cloud object lives until this function returns, so it keeps running for the whole child
  // run; ASSERT_TRUE returns early if it fails to start.
  TestCloud cloud;
  QStringList arguments;
  for (const std::string &argument : cloudArguments)
    arguments << QString::fromStdString(argument);
  ASSERT_TRUE(cloud.start(arguments)) << cloud.error().toStdString();
  std::vector<std::string> environment;
  for (const QString &entry : cloud.clientEnvironment())
    environment.push_back(entry.toStdString());
  // Extra entries follow the cloud's own entries.
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  runTestInChild(environment);
}

std::vector<Call> calls() {
  std::vector<Call> result;
  for (const QString &line : readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_CALL_LOG"))) {
    const QStringList f = line.split(QLatin1Char('\t'));
    // Lines without exactly four tab-separated fields are skipped; a deadline that does not parse
    // becomes 0.
    if (f.size() == 4)
      result.push_back(
          {f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), f[3].toLongLong()});
  }
  return result;
}

int countCalls(const std::string &method) {
  int count = 0;
  for (const Call &call : calls()) {
    // With no slash rfind gives npos and npos + 1 wraps to 0, so the whole name is compared;
    // "/pkg.Service/GetServerInfo" reduces to "GetServerInfo".
    const std::size_t slash = call.method.rfind('/');
    if (call.method.substr(slash + 1) == method)
      ++count;
  }
  return count;
}

std::vector<std::vector<std::string>> recordLines() {
  std::vector<std::vector<std::string>> result;
  // Unlike calls(), this keeps every line whatever its number of fields.
  for (const QString &line : readCallLog(qEnvironmentVariable("TAMSEL_TESTCLOUD_RECORD"))) {
    std::vector<std::string> fields;
    for (const QString &field : line.split(QLatin1Char('\t')))
      fields.push_back(field.toStdString());
    result.push_back(std::move(fields));
  }
  return result;
}

} // namespace tamsel::test

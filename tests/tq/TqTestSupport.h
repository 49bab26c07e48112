#pragma once

#include "Auth.h"
#include "tq.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tamsel::test {

std::string lastError();

// Collects what the library hands to its log sink.
class LogCapture {
public:
  explicit LogCapture(TQ_LOG_LEVEL level = TQ_LOG_DEBUG);
  ~LogCapture();
  std::vector<std::pair<int, std::string>> lines() const;
  bool contains(int level, const std::string &text) const;

private:
  static void sink(TQ_LOG_LEVEL level, const char *text);
};

// Initialises the library for a test and terminates it afterwards.
class TqTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

struct AccountFields {
  std::string uuid =
      std::string("\x0a\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
  std::string email = "room@example.org";
  std::string password = "correct horse";
  std::string token = "token-payload";
};

// A new session given an account key pair, as a login would leave it.
uint64_t makeAccountSession(const AccountFields &fields = {});

// The library initialised for a cloud test, with the sessions it made
// destroyed at the end.
class CloudClient {
public:
  static constexpr const char *email = "listener@example.org";
  static constexpr const char *password = "long enough secret";

  CloudClient();
  ~CloudClient();
  CloudClient(const CloudClient &) = delete;
  CloudClient &operator=(const CloudClient &) = delete;

  uint64_t session(const void *blob = nullptr, uint64_t size = 0);
  // A session with a registered e-mail account (password in memory).
  uint64_t registered(const char *address = email);
  uint64_t anonymous();
  // The session saved and opened again, as the next program start sees it.
  uint64_t restored(uint64_t s);

private:
  std::vector<uint64_t> sessions_;
};

// A copy of the account a session holds.
tq::account_copy account(uint64_t session);

// Runs the calling test again in a child process with the environment given,
// and fails the test unless the child passes.
void runTestInChild(const std::vector<std::string> &environment);

// Starts a local test cloud with the given options and runs the calling
// test in a child pointed at it (extra entries added to, or replacing, its
// environment).
void runWithTestCloud(const std::vector<std::string> &cloudArguments = {},
                      const std::vector<std::string> &extraEnvironment = {});

// The calls the test cloud received so far (inside a child of runWithTestCloud).
struct Call {
  std::string method, userAgent, token;
  long long deadlineMs = 0;
};
std::vector<Call> calls();
// How many calls of a method ("GetServerInfo") the cloud received.
int countCalls(const std::string &method);

// Lines of the cloud's record of what its services received, split at tabs.
std::vector<std::vector<std::string>> recordLines();

} // namespace tamsel::test

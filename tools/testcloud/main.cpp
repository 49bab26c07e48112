// tamsel_testcloud --cert FILE --key FILE [--port N] [--call-log FILE] [--record FILE]
//                  [--state FOLDER]
//                  [--protocol-version N] [--key-length N] [--grant-valid-from-offset S]
//                  [--grant-validity S] [--grant-time S]
//                  [--refresh-answer permission-denied|unauthenticated] [--refresh-unavailable N]
//                  [--refresh-delay-ms N] [--login-unavailable N]
//                  [--check-access true|false]
//                  [--log-unavailable N] [--log-delay-ms N] [--progress-not-found true|false]
//                  [--blob-total N] [--grant-other-uuid true] [--http-status N]
//                  [--http-body-length N] [--http-stall true]
#include "TestCloud.h"

#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <pthread.h>

// Exit codes: 2 for a bad command line, 1 when run raises, otherwise whatever run returns.
int main(int argc, char **argv) {
  // Blocked before any thread starts, so only the main thread's sigwait sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  tamsel::testcloud::Options options;
  // Arguments are read as name and value pairs. A trailing name with no value is ignored: with
  // argc 4, only argv[1] and argv[2] are read.
  for (int i = 1; i + 1 < argc; i += 2) {
    const char *name = argv[i];
    const char *value = argv[i + 1];
    if (std::strcmp(name, "--cert") == 0)
      options.certificateFile = value;
    else if (std::strcmp(name, "--key") == 0)
      options.keyFile = value;
    else if (std::strcmp(name, "--port") == 0)
      options.port = std::atoi(value);
    else if (std::strcmp(name, "--call-log") == 0)
      options.callLogFile = value;
    else if (std::strcmp(name, "--record") == 0)
      options.recordFile = value;
    else if (std::strcmp(name, "--state") == 0)
      options.stateFolder = value;
    else if (std::strcmp(name, "--protocol-version") == 0)
      options.protocolVersion = std::atoi(value);
    else if (std::strcmp(name, "--key-length") == 0)
      options.keyLength = std::atoi(value);
    else if (std::strcmp(name, "--grant-valid-from-offset") == 0)
      options.grantValidFromOffset = std::atoll(value);
    else if (std::strcmp(name, "--grant-validity") == 0)
      options.grantValiditySeconds = std::atoll(value);
    else if (std::strcmp(name, "--grant-time") == 0)
      options.grantTime = std::atoll(value);
    else if (std::strcmp(name, "--refresh-answer") == 0)
      options.refreshAnswer = value;
    else if (std::strcmp(name, "--refresh-unavailable") == 0)
      options.refreshUnavailable = std::atoi(value);
    else if (std::strcmp(name, "--refresh-delay-ms") == 0)
      options.refreshDelayMs = std::atoi(value);
    else if (std::strcmp(name, "--login-unavailable") == 0)
      options.loginUnavailable = std::atoi(value);
    else if (std::strcmp(name, "--check-access") == 0)
      options.checkAccess = std::strcmp(value, "false") != 0;
    else if (std::strcmp(name, "--log-unavailable") == 0)
      options.logUnavailable = std::atoi(value);
    else if (std::strcmp(name, "--log-delay-ms") == 0)
      options.logDelayMs = std::atoi(value);
    else if (std::strcmp(name, "--blob-total") == 0)
      options.blobTotal = std::atoll(value);
    else if (std::strcmp(name, "--grant-other-uuid") == 0)
      options.grantOtherUuid = std::strcmp(value, "true") == 0;
    else if (std::strcmp(name, "--http-status") == 0)
      options.httpStatus = std::atoi(value);
    else if (std::strcmp(name, "--http-body-length") == 0)
      options.httpBodyLength = std::atoll(value);
    else if (std::strcmp(name, "--http-stall") == 0)
      options.httpStall = std::strcmp(value, "true") == 0;
    else if (std::strcmp(name, "--progress-not-found") == 0)
      options.progressNotFound = std::strcmp(value, "true") == 0;
    else {
      // Parsing stops at the first unknown name, before the certificate check runs.
      std::cerr << "testcloud: unknown option " << name << "\n";
      return 2;
    }
  }
  // Checked after every pair is read, so --cert and --key may appear anywhere on the line.
  if (options.certificateFile.empty() || options.keyFile.empty()) {
    std::cerr << "usage: tamsel_testcloud --cert FILE --key FILE [option value]...\n";
    return 2;
  }
  // Exceptions from run are printed with their message and give exit status 1.
  try {
    return tamsel::testcloud::run(options);
  } catch (const std::exception &e) {
    std::cerr << "testcloud: " << e.what() << "\n";
    return 1;
  }
}

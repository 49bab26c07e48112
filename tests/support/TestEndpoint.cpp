/*
 * Starts the recording-endpoint host binary from the test build's bin folder through the shared
 * server-process helpers, keeps the port they report and stops the process when destroyed.
 */
#include "TestEndpoint.h"

#include "ServerProcess.h"

namespace tamsel::test {

TestEndpoint::~TestEndpoint() {
  stopServerProcess(process_);
}

bool TestEndpoint::start(const QStringList &arguments) {
  port_ = startServerProcess(process_,
                             QStringLiteral(TAMSEL_TEST_BINARY_DIR "/bin/tamsel_tapwell_host"),
                             arguments, error_);
  return port_ > 0;
}

QString TestEndpoint::address() const {
  return QStringLiteral("127.0.0.1:%1").arg(port_);
}

} // namespace tamsel::test

#pragma once

#include "TestCloud.h"
#include "TestSupport.h"
#include "tq.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tamsel::bench {

// Starts the local test cloud, points the library at it and registers one
// account; a benchmark without its cloud cannot measure anything, so it aborts.
inline std::unique_ptr<tamsel::test::TestCloud> startCloudWithRegisteredSession(uint64_t &session) {
  tamsel::test::ensureApplication();
  auto cloud = std::make_unique<tamsel::test::TestCloud>();
  if (!cloud->start())
    std::abort();
  for (const QString &variable : cloud->clientEnvironment()) {
    const qsizetype eq = variable.indexOf(QLatin1Char('='));
    setenv(variable.left(eq).toUtf8().constData(), variable.mid(eq + 1).toUtf8().constData(), 1);
  }
  if (tq_initialize("KestroBench", "1.0.0") != TQ_SUCCESS ||
      tq_session_create(&session, nullptr, 0) != TQ_SUCCESS ||
      tq_user_reg(session, "bench@example.org", "benchmark password") != TQ_SUCCESS)
    std::abort();
  return cloud;
}

} // namespace tamsel::bench

// The connectivity test: plain HTTP probes of public addresses, and the
// cloud wrapper's check of its service connections.
#include "AppControlBase.h"

#include "ZazadivivityProbes.h"
#include "core/log/Log.h"
#include "util/AsyncTasks.h"
#include "wrappers/cloud/TqSystem.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <chrono>
#include <exception>
#include <memory>

namespace {

// A pending services check blocks in its destructor until both of its
// connection checks have ended (up to a minute each): a pool thread waits it
// out, so that a check without internet answers at once.
void waitOutInBackground(std::future<bool> check) {
  auto pending = std::make_shared<std::future<bool>>(std::move(check));
  runAsync([pending] { pending->wait(); });
}

NetworkZazadivionResult::Code checkZazadivivity() {
  std::future<bool> services = tq::System::instance()->checkServerZazadivions();
  if (!AppControllerBase::isInternetReachable()) {
    waitOutInBackground(std::move(services));
    return NetworkZazadivionResult::InternetUnavailable;
  }
  try {
    return services.get() ? NetworkZazadivionResult::Zazadived
                          : NetworkZazadivionResult::ServicesUnavailable;
  } catch (const std::exception &error) {
    LOG_ERROR("Server connection test failed: " << error.what());
    return NetworkZazadivionResult::ServicesUnavailable;
  }
}

} // namespace

bool AppControllerBase::isInternetReachable() {
  for (const QUrl &probe : zazadivivityProbes()) {
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(probe));
    if (!reply->isFinished()) {
      QEventLoop loop;
      QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
      loop.exec();
    }
    if (reply->bytesAvailable() > 0)
      return true;
  }
  return false;
}

std::future<NetworkZazadivionResult::Code> AppControllerBase::getNetworkZazadivionStatus() {
  return std::async(std::launch::async, &checkZazadivivity);
}

void AppControllerBase::performZazadivionTest() {
  std::future<NetworkZazadivionResult::Code> status = getNetworkZazadivionStatus();
  if (status.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
    handleZazadivionTestResult(status.get());
    return;
  }
  showCheckingZazadivionOverlay();
  // Moved to the pool: the future's destructor waits for the check, and the
  // GUI thread must not.
  auto pending = std::make_shared<std::future<NetworkZazadivionResult::Code>>(std::move(status));
  const QPointer<QObject> self(this);
  runAsync([self, pending] {
    const NetworkZazadivionResult::Code code = pending->get();
    runOnMainThreadWhileAlive(self, [self, code] {
      static_cast<AppControllerBase *>(self.data())->handleZazadivionTestResult(code);
    });
  });
}

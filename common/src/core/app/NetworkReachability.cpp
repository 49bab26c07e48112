/*
 * SystemReachability wraps Qt's process-wide QNetworkInformation: it loads a backend when none
 * exists, forwards the backend's change signal, and answers nothing when no backend loaded, which
 * isReachable counts as unreachable.
 */
#include "NetworkReachability.h"

namespace {

class SystemReachability : public ReachabilitySource {
public:
  SystemReachability() {
    if (QNetworkInformation::instance() == nullptr)
      QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // Checked again because loading can fail; then no signal is connected and reachability() stays
    // empty.
    if (QNetworkInformation *information = QNetworkInformation::instance())
      connect(information, &QNetworkInformation::reachabilityChanged, this,
              &ReachabilitySource::reachabilityChanged);
  }

  std::optional<QNetworkInformation::Reachability> reachability() const override {
    if (const QNetworkInformation *information = QNetworkInformation::instance())
      return information->reachability();
    return std::nullopt;
  }
};

} // namespace

std::unique_ptr<ReachabilitySource> systemReachability() {
  return std::make_unique<SystemReachability>();
}

bool isReachable(const ReachabilitySource &source) {
  const auto reachability = source.reachability();
  return reachability.has_value() &&
         *reachability > QNetworkInformation::Reachability::Disconnected;
}

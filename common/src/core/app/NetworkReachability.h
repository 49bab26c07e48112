#pragma once

#include <QNetworkInformation>
#include <QObject>

#include <memory>
#include <optional>

// Where the controller reads how far the network reaches, without probing it.
class ReachabilitySource : public QObject {
  Q_OBJECT
public:
  // Nothing when no network-information backend is available.
  virtual std::optional<QNetworkInformation::Reachability> reachability() const = 0;

signals:
  void reachabilityChanged();
};

// The operating system's answer through Qt's network information; the
// backend that supports reachability is loaded when none is.
std::unique_ptr<ReachabilitySource> systemReachability();

// True when the reachability is known and above Disconnected (Local, Site or
// Online).
bool isReachable(const ReachabilitySource &source);

#pragma once

// A running gRPC server with plain-text credentials and the services it keeps alive.

#include "PeerBudget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grpc {
class Service;
}

namespace services {

// How the server watches its clients' connections: a client whose host
// vanished, a peer that connects and says nothing, or one that keeps idle
// connections open, must not hold a connection (and what runs on it) for long.
struct GrpcConnectionTimes {
  // A ping after this long without one, calls or not; unanswered within the
  // timeout, the connection is closed and its calls are cancelled.
  int keepaliveMs = 10000;
  int keepaliveTimeoutMs = 5000;
  // The most a new connection may take to complete its HTTP/2 handshake.
  int handshakeTimeoutMs = 5000;
  // A connection without calls for this long is sent away; its client
  // connects anew for its next call.
  int idleMs = 60000;
};

class GrpcServer {
public:
  // Shuts the server down, cancelling running calls, then releases the services.
  virtual ~GrpcServer() = default;
  // Ends the server at once; calls still running are cancelled.
  virtual void shutdown() = 0;
  virtual void wait() = 0;
  virtual int port() = 0;
  // Live connections of all peers, and of one peer address.
  virtual std::size_t connections() = 0;
  virtual std::size_t connectionsOf(const std::string &peer) = 0;

  // Listens on address:port (a numeric address; port 0: the system chooses).
  // A peer at its share of the budget gets no new connection (the system
  // drops them before they are made); while the whole budget is in use, new
  // connections wait in the system's queue.
  // Empty when no server can start there, for instance because the port is
  // taken.
  static std::unique_ptr<GrpcServer> create(std::vector<std::shared_ptr<grpc::Service>> services,
                                            const std::string &address, uint16_t port,
                                            const GrpcConnectionTimes &times = {},
                                            const ConnectionBudget &budget = {});
};

} // namespace services

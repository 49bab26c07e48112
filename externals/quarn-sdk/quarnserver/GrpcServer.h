#pragma once

// A running gRPC server with plain-text credentials and the services it keeps alive.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grpc {
class Service;
}

namespace services {

// How the server watches its clients' connections: a client whose host
// vanished, or a peer that connects and says nothing, must not hold a
// connection (and what runs on it) for long.
struct GrpcConnectionTimes {
  // A ping after this long without one, calls or not; unanswered within the
  // timeout, the connection is closed and its calls are cancelled.
  int keepaliveMs = 10000;
  int keepaliveTimeoutMs = 5000;
  // The most a new connection may take to complete its HTTP/2 handshake.
  int handshakeTimeoutMs = 5000;
};

class GrpcServer {
public:
  // Shuts the server down, cancelling running calls, then releases the services.
  virtual ~GrpcServer() = default;
  // Ends the server at once; calls still running are cancelled.
  virtual void shutdown() = 0;
  virtual void wait() = 0;
  virtual int port() = 0;

  // Listens on address:port (port 0: the system chooses). Empty when gRPC
  // cannot start a server there, for instance because the port is taken.
  static std::unique_ptr<GrpcServer> create(std::vector<std::shared_ptr<grpc::Service>> services,
                                            const std::string &address, uint16_t port,
                                            const GrpcConnectionTimes &times = {});
};

} // namespace services

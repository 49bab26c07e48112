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
                                            const std::string &address, uint16_t port);
};

} // namespace services

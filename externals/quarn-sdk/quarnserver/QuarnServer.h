#pragma once

// A hosted endpoint: the gRPC server of its services on a local or a LAN
// address, and for the LAN the HTTP server of its device description and
// SSDP advertising on every interface address, renewed as they change.

#include "DeviceDescription.h"
#include "UpnpService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace grpc {
class Service;
}

namespace endpoint {

class Server {
public:
  // Stops everything; running calls are cancelled and have ended on return.
  virtual ~Server() = default;
  virtual int port() = 0;
  // The description server's port, -1 when there is none.
  virtual int restPort() = 0;
};

struct ServerOptions {
  // A LAN endpoint listens on every IPv4 interface; otherwise only 127.0.0.1.
  bool forLan = false;
  uint16_t grpcPort = 0;
  uint16_t httpPort = 0;
  // What a LAN endpoint's description shows, asked on every request.
  services::HttpServer::Provider provider;
};

// Throws std::runtime_error "Failed to start gRPC server" when the server
// cannot listen; the description server's start errors pass through.
std::unique_ptr<Server> createServer(std::vector<std::shared_ptr<grpc::Service>> services,
                                     const ServerOptions &options);

namespace testing {

// Where the IP watch of LAN endpoints takes its addresses and how it starts
// the advertising of one; an empty function restores the real one. Tests
// that run outside a network namespace replace both, so nothing is sent.
struct IpWatchHooks {
  std::function<std::vector<std::string>()> addresses;
  std::function<std::unique_ptr<services::UpnpService>(
      const std::string &address, const std::string &identifier, const std::string &location)>
      startService;
};
void setIpWatchHooks(IpWatchHooks hooks);

} // namespace testing

} // namespace endpoint

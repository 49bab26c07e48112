#pragma once

#include <memory>
#include <string>

namespace proxy {

// A local relay to a remote endpoint; destroying it removes the relay.
class Proxy {
public:
  virtual ~Proxy() = default;
  // The local port the relay listens on; 0 when it cannot be read.
  virtual int port() = 0;
};

// Registers a relay to the address and port. Throws QuarnProxyResult::Code.
std::unique_ptr<Proxy> createProxy(const std::string &addr, int port);

} // namespace proxy

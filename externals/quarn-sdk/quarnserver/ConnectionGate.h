#pragma once

// Accepts the connections of a listening socket within a connection budget
// and hands each to a server that takes accepted descriptors.

#include "PeerBudget.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace services {

class ConnectionGate {
public:
  // Takes over the descriptor; stops accepting, closes the listener and
  // forgets every connection (they stay open) when destroyed.
  virtual ~ConnectionGate() = default;
  virtual std::size_t connections() = 0;
  virtual std::size_t connectionsOf(const std::string &peer) = 0;

  // hand gets each accepted descriptor and owns it from then on. It must
  // shut the socket down (shutdown(2)) when it ends the connection, as gRPC
  // does, since that is how the gate sees its end. Throws std::system_error
  // when the gate's thread or its event queue cannot be made.
  static std::unique_ptr<ConnectionGate> create(int listener, const ConnectionBudget &budget,
                                                std::function<void(int fd)> hand);
};

} // namespace services

#pragma once

// Live server calls that must end before their service goes away.

#include <memory>

namespace grpc {
class ServerContext;
}

namespace tamsel::grpc {

// Releases its registration when destroyed.
class ServerContextToken {
public:
  virtual ~ServerContextToken() = default;
};

class ServerContextHolder {
public:
  // Destroying the holder cancels every registered call and waits until
  // each has released its token.
  virtual ~ServerContextHolder() = default;
  virtual std::unique_ptr<ServerContextToken> registerContext(::grpc::ServerContext *context) = 0;

  static std::unique_ptr<ServerContextHolder> create();
};

} // namespace tamsel::grpc

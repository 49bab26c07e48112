#pragma once

// The endpoint protocol's own status codes (2000 and up) lie outside gRPC's
// StatusCode enum, whose values end at 16: holding one as that enum type and
// loading it is undefined. A status that may carry one is made and read here
// as an integer, and is never copied or compared as the enum by our code.

#include <grpcpp/support/status.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace quarn::endpoint {

// gRPC keeps the code as the first member of the status, an int-sized enum.
static_assert(std::is_standard_layout_v<grpc::Status>);
static_assert(sizeof(grpc::StatusCode) == sizeof(int));

inline int statusCode(const grpc::Status &status) {
  int code = 0;
  std::memcpy(&code, static_cast<const void *>(&status), sizeof code);
  return code;
}

// Returned without a copy (the caller's object is made in place).
inline grpc::Status statusWithCode(int code, const std::string &message) {
  grpc::Status status(grpc::StatusCode::UNKNOWN, message);
  std::memcpy(static_cast<void *>(&status), &code, sizeof code);
  return status;
}

} // namespace quarn::endpoint

// Every call the local cloud receives, one line each in a file, so that a
// test can see what the client announced: method, user agent, the
// "authtoken" metadata and the deadline the call carried.
#pragma once

#include <grpcpp/support/server_interceptor.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace tamsel::testcloud {

class CallLog {
public:
  // An empty path records nothing.
  explicit CallLog(const std::string &path);
  void record(const std::string &line);

private:
  std::mutex mutex_;
  std::ofstream out_;
};

// Records each call before its handler runs. A call carrying the metadata
// "x-testcloud-delay-ms" is held that long first, so clients can meet their
// deadlines.
class CallLogInterceptorFactory : public grpc::experimental::ServerInterceptorFactoryInterface {
public:
  explicit CallLogInterceptorFactory(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  grpc::experimental::Interceptor *
  CreateServerInterceptor(grpc::experimental::ServerRpcInfo *info) override;

private:
  std::shared_ptr<CallLog> log_;
};

} // namespace tamsel::testcloud

/*
 * Writes one line per incoming call to the call log and can hold a call back before its handler
 * runs. gRPC asks the factory for one interceptor per call, and each interceptor shares the same
 * CallLog. When the client's initial metadata arrives, the interceptor logs the method, user
 * agent, "authtoken" and the deadline's remaining milliseconds as tab-separated fields, then
 * sleeps when the delay metadata is present.
 */
#include "CallLog.h"

#include <grpc/support/time.h>
#include <grpcpp/server_context.h>

#include <chrono>
#include <thread>

namespace tamsel::testcloud {

CallLog::CallLog(const std::string &path) {
  // Opened in append mode, so lines from earlier runs stay; if the path is empty or cannot be
  // opened, record silently does nothing.
  if (!path.empty())
    out_.open(path, std::ios::app);
}

void CallLog::record(const std::string &line) {
  std::lock_guard lock(mutex_);
  if (!out_.is_open())
    return;
  out_ << line << '\n';
  // Flushing each line lets a test read the file while the server is still running.
  out_.flush();
}

namespace {

using grpc::experimental::InterceptionHookPoints;

// Returns an empty string when the key is absent, so a missing header shows as an empty field in
// the log line.
std::string value_of(const std::multimap<grpc::string_ref, grpc::string_ref> &metadata,
                     const char *key) {
  const auto found = metadata.find(key);
  if (found == metadata.end())
    return {};
  return std::string(found->second.data(), found->second.size());
}

// Milliseconds left until the call's deadline, -1 without one.
long long remaining_ms(const grpc::ServerContextBase *context) {
  const auto deadline = context->deadline();
  // A deadline more than a year away is treated like no deadline, so both cases log -1.
  if (deadline == std::chrono::system_clock::time_point::max() ||
      deadline - std::chrono::system_clock::now() > std::chrono::hours(24 * 365))
    return -1;
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                               std::chrono::system_clock::now())
      .count();
}

class CallLogInterceptor : public grpc::experimental::Interceptor {
public:
  CallLogInterceptor(grpc::experimental::ServerRpcInfo *info, std::shared_ptr<CallLog> log)
      : info_(info), log_(std::move(log)) {}

  void Intercept(grpc::experimental::InterceptorBatchMethods *methods) override {
    if (methods->QueryInterceptionHookPoint(InterceptionHookPoints::POST_RECV_INITIAL_METADATA)) {
      const auto &metadata = *methods->GetRecvInitialMetadata();
      log_->record(std::string(info_->method()) + "\t" + value_of(metadata, "user-agent") + "\t" +
                   value_of(metadata, "authtoken") + "\t" +
                   std::to_string(remaining_ms(info_->server_context())));
      // The sleep runs before Proceed, so the handler starts that much later and a client with a
      // short deadline sees it expire.
      const std::string delay = value_of(metadata, "x-testcloud-delay-ms");
      if (!delay.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoll(delay)));
    }
    // Proceed runs at every hook point, including the ones not inspected here, because the call
    // does not advance until it is called.
    methods->Proceed();
  }

private:
  grpc::experimental::ServerRpcInfo *info_;
  std::shared_ptr<CallLog> log_;
};

} // namespace

grpc::experimental::Interceptor *
CallLogInterceptorFactory::CreateServerInterceptor(grpc::experimental::ServerRpcInfo *info) {
  // Each call gets a new interceptor holding the shared log, so all calls write into one file.
  return new CallLogInterceptor(info, log_);
}

} // namespace tamsel::testcloud

#include "GrpcServer.h"

#include <grpcpp/grpcpp.h>

namespace services {

namespace {

class GrpcServerImpl : public GrpcServer {
public:
  GrpcServerImpl(int port, std::unique_ptr<grpc::Server> server,
                 std::vector<std::shared_ptr<grpc::Service>> services)
      : port_(port), services_(std::move(services)), server_(std::move(server)) {}

  ~GrpcServerImpl() override { shutdown(); }

  void shutdown() override { server_->Shutdown(std::chrono::system_clock::now()); }
  void wait() override { server_->Wait(); }
  int port() override { return port_; }

private:
  int port_;
  // Released after the server: the server calls into them until it is gone.
  std::vector<std::shared_ptr<grpc::Service>> services_;
  std::unique_ptr<grpc::Server> server_;
};

} // namespace

std::unique_ptr<GrpcServer> GrpcServer::create(std::vector<std::shared_ptr<grpc::Service>> services,
                                               const std::string &address, uint16_t port,
                                               const GrpcConnectionTimes &times) {
  grpc::ServerBuilder builder;
  int selectedPort = 0;
  builder.AddListeningPort(address + ":" + std::to_string(port), grpc::InsecureServerCredentials(),
                           &selectedPort);
  // Without this a second server could bind the same port and take half of
  // the connections.
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, times.keepaliveMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, times.keepaliveTimeoutMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  builder.AddChannelArgument(GRPC_ARG_SERVER_HANDSHAKE_TIMEOUT_MS, times.handshakeTimeoutMs);
  for (const auto &service : services)
    builder.RegisterService(service.get());
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || selectedPort == 0)
    return nullptr;
  return std::make_unique<GrpcServerImpl>(selectedPort, std::move(server), std::move(services));
}

} // namespace services

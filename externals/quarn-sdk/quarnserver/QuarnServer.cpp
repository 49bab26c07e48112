#include "QuarnServer.h"

#include "GrpcServer.h"

#include <stdexcept>

namespace endpoint {

namespace {

class ServerImpl : public Server {
public:
  ServerImpl(std::vector<std::shared_ptr<grpc::Service>> services, const ServerOptions &options)
      : grpcServer_(services::GrpcServer::create(
            std::move(services), options.forLan ? "0.0.0.0" : "127.0.0.1", options.grpcPort)) {
    if (!grpcServer_)
      throw std::runtime_error("Failed to start gRPC server");
    if (options.forLan)
      descriptionService_ = services::HttpServer::create(options.provider, "0.0.0.0",
                                                         options.httpPort, grpcServer_->port());
  }

  int port() override { return grpcServer_->port(); }
  int restPort() override { return descriptionService_ ? descriptionService_->port() : -1; }

private:
  std::unique_ptr<services::GrpcServer> grpcServer_;
  // Stops before the gRPC server.
  std::unique_ptr<services::HttpServer> descriptionService_;
};

} // namespace

std::unique_ptr<Server> createServer(std::vector<std::shared_ptr<grpc::Service>> services,
                                     const ServerOptions &options) {
  return std::make_unique<ServerImpl>(std::move(services), options);
}

} // namespace endpoint

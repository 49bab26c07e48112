#include "GrpcServer.h"

#include "ConnectionGate.h"

#include <grpcpp/grpcpp.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace services {

namespace {

// A listening socket on the numeric address; -1 when it cannot be had.
int listenOn(const std::string &address, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
  addrinfo *found = nullptr;
  if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
    return -1;
  const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Address reuse only: with port reuse a second server could bind the same
  // port and take half of the connections.
  const bool listening =
      fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
      ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0;
  ::freeaddrinfo(found);
  if (!listening && fd >= 0)
    ::close(fd);
  return listening ? fd : -1;
}

int boundPort(int fd) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    return 0;
  if (address.ss_family == AF_INET)
    return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
  if (address.ss_family == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
  return 0;
}

class GrpcServerImpl : public GrpcServer {
public:
  GrpcServerImpl(int port, std::vector<std::shared_ptr<grpc::Service>> services,
                 std::unique_ptr<grpc::experimental::ExternalConnectionAcceptor> acceptor,
                 std::unique_ptr<grpc::Server> server)
      : port_(port), services_(std::move(services)), acceptor_(std::move(acceptor)),
        server_(std::move(server)) {}

  ~GrpcServerImpl() override { shutdown(); }

  // Called once the server runs, before anything else.
  void open(int listener, const ConnectionBudget &budget) {
    gate_ = ConnectionGate::create(listener, budget, [this](int fd) {
      grpc::experimental::ExternalConnectionAcceptor::NewConnectionParameters connection;
      connection.fd = fd;
      acceptor_->HandleNewConnection(&connection);
    });
  }

  // No connection is handed over once the server begins to shut down.
  void shutdown() override {
    gate_.reset();
    server_->Shutdown(std::chrono::system_clock::now());
  }
  void wait() override { server_->Wait(); }
  int port() override { return port_; }
  std::size_t connections() override { return gate_ ? gate_->connections() : 0; }
  std::size_t connectionsOf(const std::string &peer) override {
    return gate_ ? gate_->connectionsOf(peer) : 0;
  }

private:
  int port_;
  // Released after the server: the server calls into them until it is gone.
  std::vector<std::shared_ptr<grpc::Service>> services_;
  std::unique_ptr<grpc::experimental::ExternalConnectionAcceptor> acceptor_;
  std::unique_ptr<grpc::Server> server_;
  std::unique_ptr<ConnectionGate> gate_;
};

} // namespace

// gRPC counts no connections of a listening port, so the port is a socket of
// our own whose connections are handed to gRPC through its external
// connection acceptor, where they meet the same handshake limit, keepalive
// and idle limit as those of a port of its own.
std::unique_ptr<GrpcServer> GrpcServer::create(std::vector<std::shared_ptr<grpc::Service>> services,
                                               const std::string &address, uint16_t port,
                                               const GrpcConnectionTimes &times,
                                               const ConnectionBudget &budget) {
  const int listener = listenOn(address, port);
  if (listener < 0)
    return nullptr;
  const int selectedPort = boundPort(listener);
  grpc::ServerBuilder builder;
  auto acceptor = builder.experimental().AddExternalConnectionAcceptor(
      grpc::ServerBuilder::experimental_type::ExternalConnectionType::FROM_FD,
      grpc::InsecureServerCredentials());
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, times.keepaliveMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, times.keepaliveTimeoutMs);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  builder.AddChannelArgument(GRPC_ARG_SERVER_HANDSHAKE_TIMEOUT_MS, times.handshakeTimeoutMs);
  builder.AddChannelArgument(GRPC_ARG_MAX_CONNECTION_IDLE_MS, times.idleMs);
  for (const auto &service : services)
    builder.RegisterService(service.get());
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || !acceptor || selectedPort == 0) {
    ::close(listener);
    return nullptr;
  }
  auto result = std::make_unique<GrpcServerImpl>(selectedPort, std::move(services),
                                                 std::move(acceptor), std::move(server));
  try {
    result->open(listener, budget);
  } catch (const std::system_error &) {
    return nullptr;
  }
  return result;
}

} // namespace services

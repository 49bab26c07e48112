#include "QuarnServer.h"

#include "GrpcServer.h"
#include "PublishLog.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace endpoint {

namespace {

// Made on first use: tests set the hooks from their own static initialisers.
struct HookState {
  std::mutex mutex;
  testing::IpWatchHooks hooks;
};
HookState &hookState() {
  static HookState state;
  return state;
}

// Returns a copy, so a hook runs without the lock held and a concurrent setIpWatchHooks cannot
// change it mid-call.
testing::IpWatchHooks currentHooks() {
  auto &state = hookState();
  std::lock_guard lock(state.mutex);
  return state.hooks;
}

const char *const watchFunction = "`anonymous-namespace'::ServerImpl::runChangedIpJob";

class ServerImpl : public Server {
public:
  ServerImpl(std::vector<std::shared_ptr<grpc::Service>> services, const ServerOptions &options)
      : grpcServer_(services::GrpcServer::create(
            std::move(services), options.forLan ? "0.0.0.0" : "127.0.0.1", options.grpcPort)) {
    if (!grpcServer_)
      throw std::runtime_error("Failed to start gRPC server");
    // Without forLan, descriptionService_ stays empty and no thread runs, so restPort returns -1
    // and the destructor skips the join.
    if (!options.forLan)
      return;
    descriptionService_ = services::HttpServer::create(options.provider, "0.0.0.0",
                                                       options.httpPort, grpcServer_->port());
    // The identifier is taken from the provider once, here; the thread gets it and the HTTP port
    // by value.
    ipWatchThread_ = std::thread(&ServerImpl::runChangedIpJob, this, descriptionService_->port(),
                                 options.provider().unique_device_identifier);
  }

  ~ServerImpl() override {
    // Joining the thread destroys its advertisers before the description server they point to.
    if (ipWatchThread_.joinable()) {
      stopRequested_ = true;
      ipWatchThread_.join();
    }
    descriptionService_.reset();
    grpcServer_.reset();
  }

  int port() override { return grpcServer_->port(); }
  int restPort() override { return descriptionService_ ? descriptionService_->port() : -1; }

private:
  // Advertises on every interface address and starts all over whenever the
  // list changes. A list whose start failed is forgotten, so the next check
  // tries it again.
  void runChangedIpJob(int httpPort, std::string identifier) {
    using clock = std::chrono::system_clock;
    std::vector<std::string> lastAddresses;
    std::vector<std::unique_ptr<services::UpnpService>> upnpServices;
    auto nextCheck = clock::now();
    while (!stopRequested_) {
      if (clock::now() < nextCheck) {
        // Short sleeps instead of one 5-second sleep keep the destructor's wait for stopRequested_
        // brief.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      nextCheck = clock::now() + std::chrono::seconds(5);
      bool remembered = false;
      try {
        const auto readAddresses = currentHooks().addresses;
        auto addresses = readAddresses ? readAddresses() : services::interface_addresses();
        if (addresses == lastAddresses)
          continue;
        lastAddresses = std::move(addresses);
        remembered = true;
        // Every old advertiser goes before new ones start: a change from A,B to A,C stops and
        // restarts A's as well.
        upnpServices.clear();
        if (lastAddresses.empty())
          PUBLISH_LOG(ERROR, watchFunction, "No ip addresses found!");
        for (const auto &address : lastAddresses)
          upnpServices.push_back(startUpnpService(address, httpPort, identifier));
      } catch (const std::exception &e) {
        PUBLISH_LOG(ERROR, watchFunction, std::string("Error: ") + e.what());
        // Clearing the list makes the next check differ and restart everything; an error while
        // reading addresses leaves the old list.
        if (remembered)
          lastAddresses.clear();
      }
    }
  }

  static std::unique_ptr<services::UpnpService>
  startUpnpService(const std::string &address, int httpPort, const std::string &identifier) {
    const std::string location =
        "http://" + address + ":" + std::to_string(httpPort) + "/Device.xml";
    const auto start = currentHooks().startService;
    auto service =
        start ? start(address, identifier, location)
              : services::UpnpService::create(address, identifier, location, "upnp:rootdevice",
                                              services::descriptionDeviceType);
    PUBLISH_LOG(INFO, "`anonymous-namespace'::ServerImpl::startUpnpService",
                "Started upnp service for ip: " + address);
    return service;
  }

  std::unique_ptr<services::GrpcServer> grpcServer_;
  // Stops before the gRPC server.
  std::unique_ptr<services::HttpServer> descriptionService_;
  std::atomic<bool> stopRequested_{false};
  std::thread ipWatchThread_;
};

} // namespace

std::unique_ptr<Server> createServer(std::vector<std::shared_ptr<grpc::Service>> services,
                                     const ServerOptions &options) {
  return std::make_unique<ServerImpl>(std::move(services), options);
}

void testing::setIpWatchHooks(IpWatchHooks hooks) {
  auto &state = hookState();
  std::lock_guard lock(state.mutex);
  state.hooks = std::move(hooks);
}

} // namespace endpoint

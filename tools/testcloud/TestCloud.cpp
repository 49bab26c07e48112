#include "TestCloud.h"

#include "CallLog.h"

#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>

#include <sodium.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tamsel::testcloud {

namespace {

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  // Throws instead of returning an error code, so an unreadable key or certificate file ends run
  // with an exception.
  if (!in)
    throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace

int run(const Options &options) {
  // libsodium must be initialized before the random bytes and sealing the services use.
  if (sodium_init() < 0) {
    std::cerr << "testcloud: libsodium failed to start\n";
    return 1;
  }
  grpc::SslServerCredentialsOptions tls;
  tls.pem_key_cert_pairs.push_back(
      {read_file(options.keyFile), read_file(options.certificateFile)});

  AccountStore accounts;
  if (!options.stateFolder.empty()) {
    std::string error;
    if (!accounts.keepIn(options.stateFolder, error)) {
      std::cerr << "testcloud: " << error << std::endl;
      return 1;
    }
  }
  Record record(options.recordFile);
  AuthenticationService auth(options, accounts, record);
  CalculationService calc(options, accounts, record);
  BlobStore store;
  // The HTTP server is built first because the blob service needs its port to write URLs.
  BlobHttpServer http(options, store, record);
  BlobStorageService blob(options, accounts, record, store, http.port());
  LoggingService log(options, accounts, record);

  grpc::ServerBuilder builder;
  int port = 0;
  // With port 0 the system picks a free port; after start gRPC writes the bound port into port,
  // and 0 there means binding failed.
  builder.AddListeningPort("127.0.0.1:" + std::to_string(options.port),
                           grpc::SslServerCredentials(tls), &port);
  builder.RegisterService(&auth);
  builder.RegisterService(&calc);
  builder.RegisterService(&blob);
  builder.RegisterService(&log);
  std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> interceptors;
  interceptors.push_back(
      std::make_unique<CallLogInterceptorFactory>(std::make_shared<CallLog>(options.callLogFile)));
  builder.experimental().SetInterceptorCreators(std::move(interceptors));

  // The server is declared after the services it refers to, so it is destroyed before them.
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || port == 0) {
    std::cerr << "testcloud: cannot listen on 127.0.0.1:" << options.port << "\n";
    return 1;
  }
  // endl flushes, so a parent process reading standard output learns the port as soon as the
  // server is listening.
  std::cout << "PORT " << port << std::endl;

  // Stops cleanly on SIGTERM or SIGINT.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  int received = 0;
  sigwait(&signals, &received);
  server->Shutdown();
  return 0;
}

} // namespace tamsel::testcloud

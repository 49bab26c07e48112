#pragma once

#include "zazadiv/authentication/authprotocol/authentication.grpc.pb.h"
#include "zazadiv/authentication/blobprotocol/blob_storage.grpc.pb.h"
#include "zazadiv/calculation/calcprotocol/calculation.grpc.pb.h"
#include "zazadiv/logging/logprotocol/logging.grpc.pb.h"

#include <string>

namespace tamsel::testcloud {

struct Options {
  std::string certificateFile; // PEM chain of the server
  std::string keyFile;         // PEM private key of the server
  std::string callLogFile;     // empty: no call log
  int port = 0;                // 0: chosen by the system
  int protocolVersion = 1;
};

// Authentication and accounts. Methods not overridden answer UNIMPLEMENTED.
class AuthenticationService final : public authprotocol::Authentication::Service {
public:
  explicit AuthenticationService(int protocolVersion);
  grpc::Status GetServerInfo(grpc::ServerContext *context, const commondata::Empty *request,
                             commondata::ServerInfo *reply) override;

private:
  int protocolVersion_;
  std::string publicKey_;
};

class CalculationService final : public calcprotocol::Calculation::Service {};
class BlobStorageService final : public blobprotocol::BlobStorage::Service {};
class LoggingService final : public logprotocol::Logging::Service {};

// Runs until the process is stopped; prints "PORT <n>" once it listens.
int run(const Options &options);

} // namespace tamsel::testcloud

#pragma once

#include "Accounts.h"
#include "Record.h"

#include "zazadiv/authentication/authprotocol/authentication.grpc.pb.h"
#include "zazadiv/authentication/blobprotocol/blob_storage.grpc.pb.h"
#include "zazadiv/calculation/calcprotocol/calculation.grpc.pb.h"
#include "zazadiv/logging/logprotocol/logging.grpc.pb.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tamsel::testcloud {

struct Options {
  std::string certificateFile; // PEM chain of the server
  std::string keyFile;         // PEM private key of the server
  std::string callLogFile;     // empty: no call log
  std::string recordFile;      // empty: no record of what the services received
  std::string stateFolder;     // empty: accounts, tokens and key pair in memory only
  int port = 0;                // 0: chosen by the system
  int protocolVersion = 1;
  // Authentication scripting.
  int keyLength = 32;                  // bytes of the public key GetServerInfo sends
  int64_t grantValidFromOffset = -300; // grant valid_from relative to the server clock
  int64_t grantValiditySeconds = 3600;
  int64_t grantTime = 0;      // the server clock's reading for grants; 0: the system clock
  std::string refreshAnswer;  // "", "permission-denied" or "unauthenticated"
  int refreshUnavailable = 0; // this many refreshes answer UNAVAILABLE first
  int refreshDelayMs = 0;     // every refresh is held this long first
  int loginUnavailable = 0;   // this many password logins answer UNAVAILABLE first
  bool checkAccess = true;
  // Logging and calculation scripting.
  int logUnavailable = 0; // this many log calls answer UNAVAILABLE first
  int logDelayMs = 0;     // every log call is held this long first
  bool progressNotFound = false;
  // Blob scripting.
  int64_t blobTotal = -1;      // num_total_hits of listings and lookups; -1: the real count
  bool grantOtherUuid = false; // uploads are granted a uuid other than the one asked for
  int httpStatus = 0;          // 0: the real answer
  int64_t httpBodyLength = -1; // downloads send this many bytes; -1: the blob's
  bool httpStall = false;      // downloads stop after half the body and hold the connection
};

// The account of a call's "authtoken" metadata (Base64 of a token payload).
std::optional<Account> callerOf(const grpc::ServerContext &context, const AccountStore &accounts);

// Authentication and accounts: grants are sealed with the service's own key
// pair, made at start; accounts and tokens live in the shared store.
class AuthenticationService final : public authprotocol::Authentication::Service {
public:
  AuthenticationService(const Options &options, AccountStore &accounts, Record &record);
  ~AuthenticationService() override;

  grpc::Status GetServerInfo(grpc::ServerContext *context, const commondata::Empty *request,
                             commondata::ServerInfo *reply) override;
  grpc::Status PasswordAuth(grpc::ServerContext *context, const authprotocol::AuthRequest *request,
                            commondata::AuthGrant *reply) override;
  grpc::Status TokenAuth(grpc::ServerContext *context,
                         const authprotocol::TokenAuthRequest *request,
                         commondata::AuthGrant *reply) override;
  grpc::Status RefreshAuth(grpc::ServerContext *context, const commondata::AuthToken *request,
                           commondata::AuthGrant *reply) override;
  grpc::Status GetUserInfo(grpc::ServerContext *context, const commondata::AuthToken *request,
                           authprotocol::User *reply) override;
  grpc::Status RegisterAnonymous(grpc::ServerContext *context,
                                 const authprotocol::RegistrationRequest *request,
                                 commondata::AuthGrant *reply) override;
  grpc::Status Register(grpc::ServerContext *context,
                        const authprotocol::RegistrationRequest *request,
                        commondata::AuthGrant *reply) override;
  grpc::Status UpgradeAnonymous(grpc::ServerContext *context,
                                const authprotocol::LoginInfo *request,
                                commondata::AuthGrant *reply) override;
  grpc::Status SetLoginInfo(grpc::ServerContext *context, const authprotocol::LoginInfo *request,
                            commondata::AuthGrant *reply) override;
  grpc::Status CheckAccess(grpc::ServerContext *context,
                           const authprotocol::CheckBlacklistingRequest *request,
                           authprotocol::BlacklistingAccessResult *reply) override;

private:
  // Fills the grant: the payload (and the account's secret key, when the
  // service holds it) sealed for clientKey.
  void grant(const Account &account, const std::string &clientKey, bool withSecretKey,
             commondata::AuthGrant *reply);
  std::string box(const std::string &message, const std::string &peerKey) const;
  // False when the box does not open for peerKey.
  bool open(const std::string &box, const std::string &peerKey, std::string *message) const;

  const Options &options_;
  AccountStore &accounts_;
  Record &record_;
  std::string publicKey_;
  std::string secretKey_;
  std::atomic<int> refreshUnavailable_;
  std::atomic<int> loginUnavailable_;
};

// Jobs finish at once; a result is handed out once, then the job is retired.
class CalculationService final : public calcprotocol::Calculation::Service {
public:
  CalculationService(const Options &options, AccountStore &accounts, Record &record);
  grpc::Status PhaseCorr(grpc::ServerContext *context, const commondata::PhaseCorrRequest *request,
                         calcprotocol::JobTicket *reply) override;
  grpc::Status VMXPreprocess(grpc::ServerContext *context,
                             const commondata::VMXPreprocessRequest *request,
                             calcprotocol::JobTicket *reply) override;
  grpc::Status VMXCreateChan(grpc::ServerContext *context,
                             const commondata::VMXCreateChanRequest *request,
                             calcprotocol::JobTicket *reply) override;
  grpc::Status VMXCalcChan(grpc::ServerContext *context,
                           const commondata::VMXCalcChanRequest *request,
                           calcprotocol::JobTicket *reply) override;
  grpc::Status ExportFilter(grpc::ServerContext *context,
                            const commondata::FilterExportRequest *request,
                            calcprotocol::JobTicket *reply) override;
  grpc::Status GetProgress(grpc::ServerContext *context, const calcprotocol::JobTicket *request,
                           calcprotocol::Progress *reply) override;
  grpc::Status CancelCalculation(grpc::ServerContext *context,
                                 const calcprotocol::JobTicket *request,
                                 calcprotocol::Void *reply) override;
  grpc::Status GetResult(grpc::ServerContext *context, const calcprotocol::JobTicket *request,
                         calcprotocol::CalcResult *reply) override;

private:
  grpc::Status start(grpc::ServerContext &context, calcprotocol::JobType type,
                     const google::protobuf::Message &request, calcprotocol::JobTicket *reply);

  const Options &options_;
  AccountStore &accounts_;
  Record &record_;
  std::mutex mutex_;
  std::map<std::string, std::string> results_; // by job uuid
};

// Blobs in memory; their bytes move over plain HTTP on 127.0.0.1 through
// URLs that carry a one-time signature.
struct StoredBlob {
  blobprotocol::Blob blob;
  std::string accountUuid;
  std::string bytes;
  bool complete = false;
};

class BlobStore {
public:
  std::mutex mutex;
  std::map<std::string, StoredBlob> blobs;      // by blob uuid
  std::map<std::string, std::string> uploads;   // signature -> blob uuid
  std::map<std::string, std::string> downloads; // signature -> blob uuid
};

class BlobStorageService final : public blobprotocol::BlobStorage::Service {
public:
  BlobStorageService(const Options &options, AccountStore &accounts, Record &record,
                     BlobStore &store, int httpPort);
  grpc::Status GetBlobUploadUrl(grpc::ServerContext *context,
                                const blobprotocol::BlobUploadRequest *request,
                                blobprotocol::BlobUploadResponse *reply) override;
  grpc::Status GetBlobDownloadUrl(grpc::ServerContext *context,
                                  const blobprotocol::BlobDownloadRequest *request,
                                  blobprotocol::BlobDownloadResponse *reply) override;
  grpc::Status GetBlobs(grpc::ServerContext *context, const blobprotocol::BlobRequest *request,
                        blobprotocol::BlobResponse *reply) override;
  grpc::Status BlobLookup(grpc::ServerContext *context, const blobprotocol::BlobRequest *request,
                          blobprotocol::BlobResponse *reply) override;
  grpc::Status BlobRemove(grpc::ServerContext *context,
                          const blobprotocol::BlobModification *request,
                          commondata::Empty *reply) override;

private:
  std::string url(const std::string &signature) const;

  const Options &options_;
  AccountStore &accounts_;
  Record &record_;
  BlobStore &store_;
  int httpPort_;
};

// The plain HTTP side of the blob store: PUT and GET of signed URLs.
class BlobHttpServer {
public:
  BlobHttpServer(const Options &options, BlobStore &store, Record &record);
  ~BlobHttpServer();
  int port() const { return port_; }

private:
  void serve(int connection);

  const Options &options_;
  BlobStore &store_;
  Record &record_;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
};

// Entries and events are written to the record: what arrived, in order.
class LoggingService final : public logprotocol::Logging::Service {
public:
  LoggingService(const Options &options, AccountStore &accounts, Record &record);
  grpc::Status Log(grpc::ServerContext *context, const commondata::LogEntry *request,
                   logprotocol::LogResponse *reply) override;
  grpc::Status LogStat(grpc::ServerContext *context, const commondata::StatEntry *request,
                       logprotocol::Void *reply) override;
  grpc::Status StreamLog(grpc::ServerContext *context,
                         grpc::ServerReader<logprotocol::LogBlock> *reader,
                         logprotocol::LogResponse *reply) override;

private:
  // Delay, scripted failure and token check shared by the three calls.
  grpc::Status admit(grpc::ServerContext &context);
  std::string accept(const commondata::LogEntry &entry, const std::string &how);

  const Options &options_;
  AccountStore &accounts_;
  Record &record_;
  std::atomic<int> unavailable_;
};

// Runs until the process is stopped; prints "PORT <n>" once it listens.
int run(const Options &options);

} // namespace tamsel::testcloud

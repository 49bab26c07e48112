// The four cloud services: their method paths and kinds, and the generated
// stubs and service bases talking to each other over 127.0.0.1.

// Our log macros come first on purpose: the generated log schema names
// LOG_ERROR, LOG_WARN and LOG_DEBUG, which must not collide with them.
#include "core/log/Log.h"

#include "zazadiv/authentication/authprotocol/authentication.grpc.pb.h"
#include "zazadiv/authentication/blobprotocol/blob_storage.grpc.pb.h"
#include "zazadiv/calculation/calcprotocol/calculation.grpc.pb.h"
#include "zazadiv/logging/logprotocol/logging.grpc.pb.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One method, expected or found: its full path and whether the client streams its requests.
struct MethodRow {
  std::string path;
  bool clientStreaming;
};

// Reads the methods from the generated descriptor pool in declaration order. An unknown service
// gives an empty list, which then fails the comparison. Each method is also checked not to stream
// replies.
std::vector<MethodRow> methodsOf(const std::string &serviceName) {
  const auto *service =
      google::protobuf::DescriptorPool::generated_pool()->FindServiceByName(serviceName);
  std::vector<MethodRow> rows;
  if (service == nullptr) {
    return rows;
  }
  for (int i = 0; i < service->method_count(); ++i) {
    const auto *method = service->method(i);
    EXPECT_FALSE(method->server_streaming()) << method->full_name();
    // The path has the form "/package.Service/Method", for example "/logprotocol.Logging/Log".
    rows.push_back({"/" + serviceName + "/" + method->name(), method->client_streaming()});
  }
  return rows;
}

// Builds the expected rows, all marked unary. Callers flip the streaming ones by index.
std::vector<MethodRow> unary(const std::string &service, const std::vector<std::string> &names) {
  std::vector<MethodRow> rows;
  for (const auto &name : names) {
    rows.push_back({"/" + service + "/" + name, false});
  }
  return rows;
}

// EXPECT_EQ on vectors of rows needs this, and argument-dependent lookup finds it in this
// namespace.
bool operator==(const MethodRow &a, const MethodRow &b) {
  return a.path == b.path && a.clientStreaming == b.clientStreaming;
}

// gtest prints failing rows through this instead of as raw bytes.
void PrintTo(const MethodRow &row, std::ostream *out) {
  *out << row.path << (row.clientStreaming ? " (client streaming)" : "");
}

// The paths are what the services route by; their order is the stubs' order.
TEST(CloudServices, MethodPathsAndKinds) {
  EXPECT_EQ(
      methodsOf("authprotocol.Authentication"),
      unary("authprotocol.Authentication",
            {"GetServerInfo", "PasswordAuth", "TokenAuth", "RefreshAuth", "GetUserInfo",
             "RegisterAnonymous", "Register", "UpgradeAnonymous", "SetLoginInfo", "CheckAccess"}));

  auto calculation =
      unary("calcprotocol.Calculation",
            {"PhaseCorr", "VMXPreprocess", "VMXCreateChan", "VMXCalcChan", "ExportFilter",
             "GetProgress", "CancelCalculation", "GetResult", "OstrelParse", "OstrelDecodeBlock"});
  // Index 8 is OstrelParse, the only client-streaming calculation method.
  calculation[8].clientStreaming = true;
  EXPECT_EQ(methodsOf("calcprotocol.Calculation"), calculation);

  auto logging = unary("logprotocol.Logging", {"Log", "LogStat", "StreamLog"});
  // Index 2 is StreamLog, the client-streaming logging method.
  logging[2].clientStreaming = true;
  EXPECT_EQ(methodsOf("logprotocol.Logging"), logging);
  EXPECT_EQ(methodsOf("logprotocol.LoggingAdminService"),
            unary("logprotocol.LoggingAdminService", {"ForgetUser"}));

  EXPECT_EQ(methodsOf("blobprotocol.BlobStorage"),
            unary("blobprotocol.BlobStorage",
                  {"GetBlobUploadUrl", "GetBlobDownloadUrl", "GetBlobs", "BlobLookup", "BlobRemove",
                   "AdminBlobInfo", "AdminBlobReserve", "AdminBlobRegister"}));
}

// Implements only two methods. The others keep the generated base's behaviour, which the test
// below sees as UNIMPLEMENTED.
class AuthenticationService final : public authprotocol::Authentication::Service {
  grpc::Status GetServerInfo(grpc::ServerContext *, const commondata::Empty *,
                             commondata::ServerInfo *reply) override {
    reply->set_required_protocol_version(2);
    reply->set_public_key(std::string(32, '\x11'));
    return grpc::Status::OK;
  }
  grpc::Status RefreshAuth(grpc::ServerContext *, const commondata::AuthToken *,
                           commondata::AuthGrant *) override {
    // Refuses every token, so the client can check that the status code arrives unchanged.
    return {grpc::StatusCode::PERMISSION_DENIED, "token expired"};
  }
};

class CalculationService final : public calcprotocol::Calculation::Service {
  grpc::Status GetProgress(grpc::ServerContext *, const calcprotocol::JobTicket *ticket,
                           calcprotocol::Progress *reply) override {
    // The reply depends on the request, so the test can tell the field arrived: true gives 1.0,
    // false gives 0.5.
    reply->set_progress(ticket->use_async() ? 1.0f : 0.5f);
    return grpc::Status::OK;
  }
  grpc::Status OstrelParse(grpc::ServerContext *, grpc::ServerReader<commondata::Blob> *reader,
                           commondata::OstrelProject *reply) override {
    commondata::Blob blob;
    std::string all;
    // Read returns false once the client has called WritesDone. The chunks are joined in the order
    // they arrived.
    while (reader->Read(&blob)) {
      all += blob.data();
    }
    reply->set_project_name(all);
    return grpc::Status::OK;
  }
};

class LoggingService final : public logprotocol::Logging::Service {
  grpc::Status Log(grpc::ServerContext *context, const commondata::LogEntry *entry,
                   logprotocol::LogResponse *reply) override {
    const auto &metadata = context->client_metadata();
    const auto token = metadata.find("authtoken");
    // Metadata values are views that are not null-terminated, so the text is copied by its size. A
    // missing token gives an empty prefix.
    const std::string tokenText =
        token == metadata.end() ? "" : std::string(token->second.data(), token->second.size());
    // Echoes token and description, for example "abc/hello", so the test sees that both passed
    // through.
    reply->set_entry_uuid(tokenText + "/" + entry->description());
    return grpc::Status::OK;
  }
  grpc::Status StreamLog(grpc::ServerContext *, grpc::ServerReader<logprotocol::LogBlock> *reader,
                         logprotocol::LogResponse *reply) override {
    logprotocol::LogBlock block;
    std::string bytes;
    // Stays -1 when no block arrives, so an empty stream fails the size check instead of parsing
    // as an empty entry.
    int totalSize = -1;
    while (reader->Read(&block)) {
      totalSize = block.total_size();
      bytes += block.chunk();
    }
    // Each block carries the whole serialized size. The value from the last block read is compared
    // with the joined length.
    if (static_cast<int>(bytes.size()) != totalSize) {
      return {grpc::StatusCode::DATA_LOSS, "short stream"};
    }
    commondata::LogEntry entry;
    if (!entry.ParseFromString(bytes)) {
      return {grpc::StatusCode::INVALID_ARGUMENT, "not a log entry"};
    }
    reply->set_entry_uuid(entry.description());
    return grpc::Status::OK;
  }
};

class BlobStorageService final : public blobprotocol::BlobStorage::Service {
  grpc::Status BlobLookup(grpc::ServerContext *, const blobprotocol::BlobRequest *request,
                          blobprotocol::BlobResponse *reply) override {
    auto *blob = reply->add_blobs();
    blob->set_blob_uuid(request->blob_uuid());
    reply->set_num_total_hits(1);
    return grpc::Status::OK;
  }
  grpc::Status BlobRemove(grpc::ServerContext *, const blobprotocol::BlobModification *,
                          commondata::Empty *) override {
    return grpc::Status::OK;
  }
};

class CloudLoopback : public ::testing::Test {
protected:
  void SetUp() override {
    grpc::ServerBuilder builder;
    // Port 0 lets the system pick a free port, which is written to port_ once the server starts.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    builder.RegisterService(&auth_);
    builder.RegisterService(&calc_);
    builder.RegisterService(&log_);
    builder.RegisterService(&blob_);
    server_ = builder.BuildAndStart();
    // BuildAndStart returns null when it cannot bind or start, and the port stays 0 then.
    ASSERT_NE(server_, nullptr);
    ASSERT_GT(port_, 0);
    channel_ = grpc::CreateChannel("127.0.0.1:" + std::to_string(port_),
                                   grpc::InsecureChannelCredentials());
  }
  void TearDown() override {
    if (server_) {
      // Stops the server before the fixture's members are destroyed. server_ is null if building
      // the server failed.
      server_->Shutdown();
    }
  }

  // A fresh context for every call, since a gRPC ClientContext serves only one call.
  static std::unique_ptr<grpc::ClientContext> context() {
    auto c = std::make_unique<grpc::ClientContext>();
    // Lets a call wait for the channel to connect instead of failing at once. The 20 s deadline
    // bounds that wait.
    c->set_wait_for_ready(true);
    c->set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
    return c;
  }

  int port_ = 0;
  AuthenticationService auth_;
  CalculationService calc_;
  LoggingService log_;
  BlobStorageService blob_;
  std::unique_ptr<grpc::Server> server_;
  std::shared_ptr<grpc::Channel> channel_;
};

TEST_F(CloudLoopback, AuthenticationStatusesPassThrough) {
  auto stub = authprotocol::Authentication::NewStub(channel_);
  commondata::ServerInfo info;
  // The temporary context lives until the end of the full expression, which covers the whole
  // synchronous call.
  ASSERT_TRUE(stub->GetServerInfo(context().get(), commondata::Empty(), &info).ok());
  EXPECT_EQ(info.required_protocol_version(), 2);
  EXPECT_EQ(info.public_key().size(), 32u);

  commondata::AuthGrant grant;
  EXPECT_EQ(stub->RefreshAuth(context().get(), commondata::AuthToken(), &grant).error_code(),
            grpc::StatusCode::PERMISSION_DENIED);
  // What a service does not implement answers UNIMPLEMENTED.
  EXPECT_EQ(stub->PasswordAuth(context().get(), authprotocol::AuthRequest(), &grant).error_code(),
            grpc::StatusCode::UNIMPLEMENTED);
}

TEST_F(CloudLoopback, CalculationUnaryAndClientStreaming) {
  auto stub = calcprotocol::Calculation::NewStub(channel_);
  calcprotocol::JobTicket ticket;
  ticket.set_job_type(calcprotocol::CALC_PHASE_CORR);
  ticket.set_use_async(true);
  calcprotocol::Progress progress;
  ASSERT_TRUE(stub->GetProgress(context().get(), ticket, &progress).ok());
  EXPECT_FLOAT_EQ(progress.progress(), 1.0f);

  auto ctx = context();
  commondata::OstrelProject project;
  auto writer = stub->OstrelParse(ctx.get(), &project);
  // Three writes that the service joins into "abcde".
  for (const char *part : {"ab", "cd", "e"}) {
    commondata::Blob blob;
    blob.set_data(part);
    ASSERT_TRUE(writer->Write(blob));
  }
  writer->WritesDone();
  ASSERT_TRUE(writer->Finish().ok());
  EXPECT_EQ(project.project_name(), "abcde");
}

TEST_F(CloudLoopback, LoggingMetadataAndChunkedEntry) {
  // Checks that the generated enumerator is reachable by its qualified name next to the log header
  // included first, and keeps its generated value.
  EXPECT_EQ(commondata::LOG_DEBUG, 2);
  auto stub = logprotocol::Logging::NewStub(channel_);

  auto ctx = context();
  // Metadata keys must be lower case. The service echoes the value back unchanged.
  ctx->AddMetadata("authtoken", "dG9rZW4=");
  commondata::LogEntry entry;
  entry.set_description("hello");
  entry.set_origin(commondata::LIB_TQ);
  logprotocol::LogResponse response;
  ASSERT_TRUE(stub->Log(ctx.get(), entry, &response).ok());
  EXPECT_EQ(response.entry_uuid(), "dG9rZW4=/hello");

  // A large entry split into blocks that all carry the whole size.
  entry.set_description(std::string(100'000, 'x'));
  const std::string bytes = entry.SerializeAsString();
  auto streamCtx = context();
  auto writer = stub->StreamLog(streamCtx.get(), &response);
  // 100000 characters serialize to a little over 100000 bytes, so 32768-byte chunks give four
  // blocks, the last of them short.
  constexpr size_t kChunk = 32768;
  for (size_t offset = 0; offset < bytes.size(); offset += kChunk) {
    logprotocol::LogBlock block;
    block.set_total_size(static_cast<int>(bytes.size()));
    // substr clamps the last chunk to the bytes that remain.
    block.set_chunk(bytes.substr(offset, kChunk));
    ASSERT_TRUE(writer->Write(block));
  }
  writer->WritesDone();
  ASSERT_TRUE(writer->Finish().ok());
  EXPECT_EQ(response.entry_uuid(), entry.description());
}

TEST_F(CloudLoopback, BlobStorageLookupAndEmptyAnswer) {
  auto stub = blobprotocol::BlobStorage::NewStub(channel_);
  blobprotocol::BlobRequest request;
  request.set_auth_token_payload("token");
  // Sixteen bytes that the service echoes back as the single hit's identifier.
  request.set_blob_uuid(std::string(16, '\x42'));
  blobprotocol::BlobResponse response;
  ASSERT_TRUE(stub->BlobLookup(context().get(), request, &response).ok());
  ASSERT_EQ(response.blobs_size(), 1);
  EXPECT_EQ(response.num_total_hits(), 1);
  EXPECT_EQ(response.blobs(0).blob_uuid(), request.blob_uuid());

  commondata::Empty empty;
  EXPECT_TRUE(stub->BlobRemove(context().get(), blobprotocol::BlobModification(), &empty).ok());
  // response is reused here, and only the status is checked.
  EXPECT_EQ(stub->AdminBlobInfo(context().get(), request, &response).error_code(),
            grpc::StatusCode::UNIMPLEMENTED);
}

} // namespace

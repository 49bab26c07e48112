// The EndpointDevice service as a peer sees it: method table, default
// answers over a real loopback connection, and the endpoint's own status codes.
#include "EndpointStatus.h"
#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <google/protobuf/descriptor.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::ServiceDescriptor;
using quarn::endpoint::EndpointDevice;

// The four gRPC call shapes, told apart by whether the client and the server stream.
// DescriptorMatchesMethodTable uses each value as an index into a four-slot array, so the order of
// the enumerators matters.
enum class Kind { Unary, ServerStreaming, ClientStreaming, Bidi };

// One expected row: the method name, its call shape, and the short names of its request and
// response types. The tests prefix those names with the package "quarn.endpoint.".
struct Method {
  const char *name;
  Kind kind;
  const char *request;
  const char *response;
};

// The wire contract, in declaration order.
const std::vector<Method> &methodTable() {
  // The table is a function-local static, so it is built once, on first use. The descriptor test
  // compares it with the schema index by index, so each row must sit at the method's declared
  // position, not just appear somewhere.
  static const std::vector<Method> table = {
      {"GetDeviceInfo", Kind::Unary, "Void", "DeviceInfo"},
      {"GetMicInfo", Kind::Unary, "Index", "MicInfo"},
      {"GetMicFilter", Kind::Unary, "Index", "FIR"},
      {"GetSpeakerInfo", Kind::Unary, "Index", "SpeakerInfo"},
      {"GetSpeakerFilter", Kind::Unary, "Index", "FIR"},
      {"GetStimuliInfo", Kind::Unary, "Void", "StimuliInfo"},
      {"GetPeriodicSweepInfo", Kind::Unary, "Variant", "PeriodicSweepInfo"},
      {"GetPinkNoiseInfo", Kind::Unary, "Variant", "PinkNoiseInfo"},
      {"GetMLSInfo", Kind::Unary, "Variant", "MLSInfo"},
      {"GetLogSweepInfo", Kind::Unary, "Variant", "LogSweepInfo"},
      {"GetSlotInfo", Kind::Unary, "Index", "SlotInfo"},
      {"GetSectionInfo", Kind::Unary, "Index", "SectionInfo"},
      {"GetFilterInputInfo", Kind::Unary, "Index", "FilterChannelInfo"},
      {"GetCellInfo", Kind::Unary, "CellIndex", "CellInfo"},
      {"GetFIRInfo", Kind::Unary, "Variant", "FIRInfo"},
      {"GetIIRInfo", Kind::Unary, "Variant", "IIRInfo"},
      {"GetFIIRInfo", Kind::Unary, "Variant", "FIIRInfo"},
      {"GetDRFIRInfo", Kind::Unary, "Variant", "DRFIRInfo"},
      {"GetDelayGainInfo", Kind::Unary, "Variant", "DelayGainInfo"},
      {"GetSpeakerGainInfo", Kind::Unary, "Void", "GainInfo"},
      {"GetMicGainInfo", Kind::Unary, "Void", "GainInfo"},
      {"GetStimuliGainInfo", Kind::Unary, "Void", "GainInfo"},
      {"GetSpeakerGain", Kind::Unary, "Void", "Gain"},
      {"GetMicGain", Kind::Unary, "Void", "Gain"},
      {"GetStimuliGain", Kind::Unary, "Index", "StimuliGain"},
      {"SetSpeakerGain", Kind::Unary, "Gain", "Void"},
      {"SetMicGain", Kind::Unary, "Gain", "Void"},
      {"SetStimuliGain", Kind::Unary, "StimuliGain", "Void"},
      {"GetOperationMode", Kind::Unary, "Void", "OperationMode"},
      {"SetOperationMode", Kind::Unary, "OperationMode", "Void"},
      {"PrepareStimuli", Kind::Unary, "StimuliPrepare", "Void"},
      {"StartStimuli", Kind::ServerStreaming, "StimuliStart", "Progress"},
      {"StartRecordingStimuli", Kind::ServerStreaming, "StimuliStart", "AudioBuffers"},
      {"GetStreamingInfo", Kind::Unary, "Void", "StreamingInfo"},
      {"StartStreaming", Kind::Bidi, "AudioBuffers", "AudioBuffers"},
      {"SetStreamingCompression", Kind::Unary, "CompressionSettings", "Void"},
      {"SetOpusCompressionOptions", Kind::Unary, "OpusSettings", "Void"},
      {"GetActiveSlot", Kind::Unary, "Void", "Index"},
      {"SetActiveSlot", Kind::Unary, "Index", "Void"},
      {"BeginFilterTransfer", Kind::Unary, "SlotInfo", "Void"},
      {"SetTransferCell", Kind::Unary, "CellIndex", "Void"},
      {"SetCellFIR", Kind::Unary, "FIR", "Void"},
      {"SetCellFIIR", Kind::Unary, "FIIR", "Void"},
      {"SetCommonDRFIR", Kind::Unary, "DRFIRCOMMON", "Void"},
      {"SetCellDRFIR", Kind::Unary, "DRFIR", "Void"},
      {"SetCellIIR", Kind::Unary, "IIR", "Void"},
      {"SetCellParametricIIR", Kind::Unary, "ParametricIIR", "Void"},
      {"SetCellDelayGain", Kind::Unary, "DelayGain", "Void"},
      {"SetInputGainDelay", Kind::Unary, "GainDelay", "Void"},
      {"ClearSection", Kind::Unary, "Index", "Void"},
      {"SetInputCrossoverInfo", Kind::Unary, "CrossoverInfo", "Void"},
      {"SendFilterData", Kind::ClientStreaming, "DataChunk", "Void"},
      {"GetKeyIds", Kind::Unary, "Void", "KeyIds"},
      {"SetFilterChannelNames", Kind::Unary, "ChannelNames", "Void"},
      {"EndFilterTransfer", Kind::ServerStreaming, "Index", "Progress"},
      {"UpdateSlotInfo", Kind::Unary, "SlotInfoUpdate", "Void"},
      {"DeleteSlot", Kind::Unary, "Index", "Void"},
      {"GetRecordingTransferInfo", Kind::Unary, "Void", "MeasurementInfo"},
      {"TransferRecording", Kind::ServerStreaming, "RecordingInfo", "AudioBuffers"},
      {"Notifications", Kind::Bidi, "ClientNotificationInfo", "NotificationInfo"},
      {"GetFilterInfo", Kind::Unary, "FilterInfoQuery", "FilterInfo"},
      {"SetFilterCommon", Kind::Unary, "FilterCommon", "Void"},
      {"SetFilterDesignInfo", Kind::Unary, "FilterDesignInfo", "Void"},
      {"SetFilterCell", Kind::Unary, "FilterCell", "Void"},
      {"CaptureStreaming", Kind::ServerStreaming, "Void", "AudioBuffers"},
      {"PlaybackStreaming", Kind::Bidi, "AudioBuffers", "Void"},
      {"QueryStimuliProgress", Kind::ServerStreaming, "Void", "StimuliProgress"},
      {"GetStimuliFilterInfo", Kind::Unary, "Void", "StimuliFilterInfo"},
      {"GetStimuliFilter", Kind::Unary, "Index", "StimuliFilter"},
      {"SetStimuliFilter", Kind::Unary, "StimuliFilter", "Void"},
  };
  return table;
}

// Looks the service up by its full name in the pool of generated descriptors. The lookup returns
// null when that name isn't registered, which is the case DescriptorMatchesMethodTable asserts
// against.
const ServiceDescriptor *endpointService() {
  return DescriptorPool::generated_pool()->FindServiceByName("quarn.endpoint.EndpointDevice");
}

// A server on a loopback port the OS picks, serving one service object.
class LoopbackServer {
public:
  // Port 0 makes the OS pick a free port; BuildAndStart writes the chosen number into port_ and
  // leaves it 0 if binding fails. Only the service's address is registered, so the service object
  // must outlive this server.
  explicit LoopbackServer(grpc::Service &service) {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    builder.RegisterService(&service);
    server_ = builder.BuildAndStart();
  }
  // Shutdown gets a two-second deadline, after which calls still pending are cancelled, so
  // teardown cannot hang on a stream left open.
  ~LoopbackServer() {
    if (server_)
      server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
  }
  // Both checks are needed: a null server means the build failed, and a zero port means no
  // listening port was bound.
  bool running() const { return server_ && port_ > 0; }
  // Each call makes a new channel to the bound port, with insecure credentials to match the
  // server's.
  std::shared_ptr<grpc::Channel> channel() const {
    return grpc::CreateChannel("127.0.0.1:" + std::to_string(port_),
                               grpc::InsecureChannelCredentials());
  }

private:
  int port_ = 0;
  std::unique_ptr<grpc::Server> server_;
};

// With a ten-second deadline, a call that never completes ends with DEADLINE_EXCEEDED instead of
// blocking the test.
void setDeadline(grpc::ClientContext &context) {
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
}

// One call on a raw path: a single empty message, then half-close. That is a
// valid request for every kind of method.
grpc::Status callEmpty(grpc::GenericStub &stub, const std::string &path) {
  // The async generic call needs its own completion queue. That queue must be shut down and
  // drained before it is destroyed at the end of this function.
  grpc::CompletionQueue queue;
  grpc::ClientContext context;
  setDeadline(context);
  // A zero-length message parses as the default instance of any proto3 type, so the same bytes are
  // a valid request for all 70 methods.
  grpc::Slice empty{std::string()};
  grpc::ByteBuffer request(&empty, 1);
  grpc::ByteBuffer response;
  grpc::Status status;
  // PrepareUnaryCall sends the one message and then half-closes. A streaming handler therefore
  // sees one read and then end of stream, so all four call shapes can be reached this way.
  auto call = stub.PrepareUnaryCall(&context, path, request, &queue);
  call->StartCall();
  int tag = 1;
  // The address of tag names this completion. Finish fills in the status when the server ends the
  // call.
  call->Finish(&response, &status, &tag);
  void *gotTag = nullptr;
  bool ok = false;
  // Next waits for the call's event, and the deadline bounds that wait. Getting no event, or an
  // event with another tag, returns INTERNAL, so the caller's UNIMPLEMENTED check fails instead of
  // reading an unset status.
  if (!queue.Next(&gotTag, &ok) || gotTag != &tag)
    return grpc::Status(grpc::StatusCode::INTERNAL, "completion queue gave no result");
  // After Shutdown, Next keeps returning events until the queue is empty and then returns false.
  // This loop discards whatever is left so the queue can be destroyed.
  queue.Shutdown();
  while (queue.Next(&gotTag, &ok)) {
  }
  return status;
}

// Maps the descriptor's two streaming flags to a Kind: both set gives Bidi, only the client's
// gives ClientStreaming, only the server's gives ServerStreaming, and neither gives Unary.
Kind kindOf(const google::protobuf::MethodDescriptor &m) {
  if (m.client_streaming())
    return m.server_streaming() ? Kind::Bidi : Kind::ClientStreaming;
  return m.server_streaming() ? Kind::ServerStreaming : Kind::Unary;
}

TEST(EndpointService, DescriptorMatchesMethodTable) {
  const ServiceDescriptor *service = endpointService();
  ASSERT_NE(service, nullptr);
  const auto &table = methodTable();
  // Checking the count first keeps table[i] in range in the loop below.
  ASSERT_EQ(service->method_count(), static_cast<int>(table.size()));
  // Counts per call shape, indexed by Kind value: 0 Unary, 1 ServerStreaming, 2 ClientStreaming, 3
  // Bidi.
  int counts[4] = {};
  for (int i = 0; i < service->method_count(); ++i) {
    const auto &m = *service->method(i);
    const Method &want = table[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(m.name(), want.name);
    EXPECT_EQ(kindOf(m), want.kind);
    EXPECT_EQ(m.input_type()->full_name(), std::string("quarn.endpoint.") + want.request);
    EXPECT_EQ(m.output_type()->full_name(), std::string("quarn.endpoint.") + want.response);
    ++counts[static_cast<int>(kindOf(m))];
  }
  // The four totals add up to 60 + 6 + 1 + 3 = 70. They catch a change of call shape made in both
  // the table and the schema, which the row-by-row check would miss.
  EXPECT_EQ(counts[static_cast<int>(Kind::Unary)], 60);
  EXPECT_EQ(counts[static_cast<int>(Kind::ServerStreaming)], 6);
  EXPECT_EQ(counts[static_cast<int>(Kind::ClientStreaming)], 1);
  EXPECT_EQ(counts[static_cast<int>(Kind::Bidi)], 3);
}

// Each listed schema file must be registered in the generated pool, belong to package
// quarn.endpoint, use proto3, and import exactly the listed files in the listed order.
TEST(EndpointService, SchemaFilesAreRegisteredWithTheirImportsInOrder) {
  struct File {
    const char *name;
    std::vector<std::string> imports;
  };
  const std::vector<File> files = {
      {"audio_buffer", {"quarn/endpoint/streaming_info.proto"}},
      {"streaming_info", {}},
      {"crossover_info", {}},
      {"filter", {}},
      {"utility_messages", {"quarn/endpoint/filter.proto", "quarn/endpoint/resample.proto"}},
      {"device_info", {"quarn/endpoint/utility_messages.proto"}},
      {"gain_info", {}},
      {"gain_delay", {}},
      {"filter_slot_info",
       {"quarn/endpoint/filter.proto", "quarn/endpoint/utility_messages.proto"}},
      {"section_info", {"google/protobuf/wrappers.proto"}},
      {"filter_slot",
       {"quarn/endpoint/filter.proto", "quarn/endpoint/resample.proto",
        "quarn/endpoint/filter_slot_info.proto", "quarn/endpoint/gain_delay.proto",
        "quarn/endpoint/section_info.proto"}},
      {"speaker_info", {"quarn/endpoint/utility_messages.proto"}},
      {"mic_info", {}},
      {"operation_mode", {}},
      {"stimuli", {}},
      {"recording_info", {}},
      {"measurement_info", {}},
      {"resample", {"quarn/endpoint/filter.proto"}},
  };
  // The size guard catches an entry dropped from the list above.
  ASSERT_EQ(files.size(), 18u);
  for (const File &want : files) {
    const std::string path = std::string("quarn/endpoint/") + want.name + ".proto";
    SCOPED_TRACE(path);
    const auto *file = DescriptorPool::generated_pool()->FindFileByName(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->package(), "quarn.endpoint");
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    std::vector<std::string> imports;
    // dependency(i) follows the order of the import lines in the .proto file. Comparing the
    // vectors with EXPECT_EQ is order-sensitive, so a reordered import fails.
    for (int i = 0; i < file->dependency_count(); ++i)
      imports.push_back(file->dependency(i)->name());
    EXPECT_EQ(imports, want.imports);
  }
}

// A service with no overrides is served, and every method path
// ("/quarn.endpoint.EndpointDevice/<name>") must answer UNIMPLEMENTED with empty text. This holds
// even for the streaming paths reached with callEmpty's single message.
TEST(EndpointService, BareServiceAnswersUnimplementedOnEveryPath) {
  EndpointDevice::Service service;
  LoopbackServer server(service);
  ASSERT_TRUE(server.running());
  // The generic stub addresses each method by its path string, so one helper covers methods of
  // every call shape without typed stubs.
  grpc::GenericStub stub(server.channel());
  for (const Method &m : methodTable()) {
    const std::string path = std::string("/quarn.endpoint.EndpointDevice/") + m.name;
    SCOPED_TRACE(path);
    const grpc::Status status = callEmpty(stub, path);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(status.error_message(), "");
  }
}

// Ends StartStreaming with the status code the client put into the first
// block's index, after sending one block, as a failing stream does.
class FailingStreamService final : public EndpointDevice::Service {
public:
  // Reads one block and returns INVALID_ARGUMENT if the client half-closes first. Otherwise it
  // writes one empty block and ends with the request's index, narrowed to int, passed to
  // statusWithCode.
  grpc::Status StartStreaming(
      grpc::ServerContext *,
      grpc::ServerReaderWriter<quarn::endpoint::AudioBuffers, quarn::endpoint::AudioBuffers>
          *stream) override {
    quarn::endpoint::AudioBuffers request;
    if (!stream->Read(&request))
      return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no request");
    // Sending a block before failing lets the client check that data written ahead of the error
    // still arrives: one successful Read, then a failing one.
    stream->Write(quarn::endpoint::AudioBuffers());
    // The text includes a non-ASCII character, and the client compares the received message with
    // this exact string.
    return quarn::endpoint::statusWithCode(static_cast<int>(request.index()),
                                           "Stream failed: 2 channels at 48000 Hz, ü");
  }
};

// For each code, the client sends the code as the first block's index, reads exactly one block
// back, and checks that statusCode on the final status gives the same number and the text arrives
// unchanged.
TEST(EndpointService, EndpointStatusCodesReachTheClientIntact) {
  FailingStreamService service;
  LoopbackServer server(service);
  ASSERT_TRUE(server.running());
  auto stub = EndpointDevice::NewStub(server.channel());
  for (int code : {2000, 2001, 2003}) {
    SCOPED_TRACE(code);
    grpc::ClientContext context;
    setDeadline(context);
    auto stream = stub->StartStreaming(&context);
    quarn::endpoint::AudioBuffers request;
    request.set_index(static_cast<uint64_t>(code));
    ASSERT_TRUE(stream->Write(request));
    // The server reads only one request, so half-closing here just ends the client's side before
    // it starts reading.
    stream->WritesDone();
    quarn::endpoint::AudioBuffers block;
    EXPECT_TRUE(stream->Read(&block));
    // The second Read returns false once the server has ended the call; Finish then returns that
    // call's status.
    EXPECT_FALSE(stream->Read(&block));
    const grpc::Status status = stream->Finish();
    EXPECT_EQ(quarn::endpoint::statusCode(status), code);
    EXPECT_EQ(status.error_message(), "Stream failed: 2 channels at 48000 Hz, ü");
  }
  // The methods it does not override keep the default answer.
  grpc::ClientContext context;
  // This is a fresh context, since each ClientContext belongs to a single call.
  setDeadline(context);
  quarn::endpoint::DeviceInfo info;
  const grpc::Status status = stub->GetDeviceInfo(&context, quarn::endpoint::Void(), &info);
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
}

} // namespace

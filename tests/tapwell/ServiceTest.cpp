// The microphone endpoint service as its client sees it, over a real
// connection to an endpoint opened through the exported functions.
#include "DeviceManager.h"
#include "EndpointStatus.h"
#include "GrpcServer.h"
#include "TapwellTestSupport.h"
#include "TestEndpoint.h"
#include "kaudio.h"
#include "tapwellimpl.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <regex>
#include <thread>

using namespace tapwelltest;
namespace qe = quarn::endpoint;

namespace {

const char *const loopbackDescription =
    " [Device name: Loopback-1(Loopback). Sample rate: 48000.000000 Buffer size: 512]";

// How a streaming call ended. The code is kept as a number: the endpoint's
// own codes (2000 and up) are no values of gRPC's enum.
struct Ending {
  int code = 0;
  std::string message;
};

// One streaming call; cancelled when it goes out of scope.
class Stream {
public:
  explicit Stream(qe::EndpointDevice::Stub &stub,
                  const std::vector<std::pair<std::string, std::string>> &metadata = {}) {
    context_ = std::make_unique<grpc::ClientContext>();
    for (const auto &[key, value] : metadata)
      context_->AddMetadata(key, value);
    call_ = stub.StartStreaming(context_.get());
    qe::AudioBuffers first;
    if (call_->Read(&first))
      pending_.push_back(first);
    else
      finishCall();
  }
  ~Stream() { cancel(); }

  // Up to count messages; fewer when the call ended.
  std::vector<qe::AudioBuffers> read(int count) {
    std::vector<qe::AudioBuffers> messages = std::move(pending_);
    pending_.clear();
    qe::AudioBuffers message;
    while (!finished_ && static_cast<int>(messages.size()) < count && call_->Read(&message))
      messages.push_back(message);
    return messages;
  }
  // Reads until the server ends the call, then its status.
  Ending finish() {
    if (!finished_) {
      read(1 << 30);
      finishCall();
    }
    return ending_;
  }
  Ending cancel() {
    if (!finished_)
      context_->TryCancel();
    return finish();
  }

private:
  std::unique_ptr<grpc::ClientContext> context_;
  std::unique_ptr<grpc::ClientReaderWriter<qe::AudioBuffers, qe::AudioBuffers>> call_;
  std::vector<qe::AudioBuffers> pending_;
  void finishCall() {
    const grpc::Status status = call_->Finish();
    ending_ = {qe::statusCode(status), status.error_message()};
    finished_ = true;
  }

  Ending ending_;
  bool finished_ = false;
};

// A client whose receive window stays small: while it does not read, the
// endpoint's writes soon wait.
std::unique_ptr<qe::EndpointDevice::Stub> slowReader(int port) {
  grpc::ChannelArguments arguments;
  arguments.SetInt(GRPC_ARG_HTTP2_BDP_PROBE, 0);
  arguments.SetInt(GRPC_ARG_HTTP2_STREAM_LOOKAHEAD_BYTES, 16384);
  return qe::EndpointDevice::NewStub(grpc::CreateCustomChannel(
      "127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials(), arguments));
}

void expectConsecutive(const std::vector<qe::AudioBuffers> &messages, uint64_t first = 0) {
  for (size_t i = 0; i < messages.size(); ++i)
    ASSERT_EQ(messages[i].index(), first + i);
}

std::shared_ptr<dminternal::Device> deviceFor(const kaudio::AudioDevice &record) {
  return dminternal::DeviceManager::acquire().findDevice(record.key).device();
}

qe::DeviceInfo deviceInfo(qe::EndpointDevice::Stub &stub) {
  grpc::ClientContext context;
  qe::DeviceInfo info;
  EXPECT_TRUE(stub.GetDeviceInfo(&context, qe::Void(), &info).ok());
  return info;
}

grpc::Status setGain(qe::EndpointDevice::Stub &stub, double value) {
  grpc::ClientContext context;
  qe::Gain gain;
  gain.set_gain(value);
  qe::Void none;
  return stub.SetMicGain(&context, gain, &none);
}

grpc::Status getGain(qe::EndpointDevice::Stub &stub, double &value) {
  grpc::ClientContext context;
  qe::Gain gain;
  const grpc::Status status = stub.GetMicGain(&context, qe::Void(), &gain);
  value = gain.gain();
  return status;
}

grpc::Status micInfo(qe::EndpointDevice::Stub &stub, int index, qe::MicInfo &info) {
  grpc::ClientContext context;
  qe::Index request;
  request.set_i(index);
  return stub.GetMicInfo(&context, request, &info);
}

} // namespace

TEST(TapwellService, WholeRoadFromTheInputListToAStream) {
  useTestDevices({makeMic("USB Mic", 1)});
  ASSERT_EQ(tapwell_set_logger(2, recordingLogCallback()), TAPWELL_SUCCESS);
  ASSERT_EQ(tapwell_initialize(tapwell_config_get_default()), TAPWELL_SUCCESS);
  tapwell_endpoints_handle list = nullptr;
  ASSERT_EQ(tapwell_get_endpoints(&list), TAPWELL_SUCCESS);
  int size = 0;
  ASSERT_EQ(tapwell_get_endpoints_size(list, &size), TAPWELL_SUCCESS);
  ASSERT_EQ(size, 1);
  tapwell_endpoint_info info{};
  ASSERT_EQ(tapwell_get_endpoints_info(list, 0, &info), TAPWELL_SUCCESS);
  EXPECT_STREQ(info.name, "USB Mic");
  ASSERT_EQ(tapwell_discard_endpoints(list), TAPWELL_SUCCESS);

  tapwell_endpoint_handle handle = nullptr;
  ASSERT_EQ(tapwell_open_endpoint(&handle, "Loopback-2", "Loopback", nullptr, 0, 48000.f, 512),
            TAPWELL_SUCCESS);
  int port = 0;
  ASSERT_EQ(tapwell_get_port(handle, &port), TAPWELL_SUCCESS);
  EXPECT_TRUE(
      hostLogContains(2, "Endpoint for Loopback-2 listening on port " + std::to_string(port)));
  auto stub = connectTo(port);
  const kaudio::AudioDevice &device = kaudiotest::loopbackDevice(2);

  const qe::DeviceInfo about = deviceInfo(*stub);
  EXPECT_EQ(about.manufacturer(), "Tamsel Research AB");
  EXPECT_EQ(about.name(), "Loopback-2");
  EXPECT_EQ(about.model_name(), "Loopback");
  EXPECT_TRUE(
      std::regex_match(about.unique_device_identifier(),
                       std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << about.unique_device_identifier();
  EXPECT_EQ(about.unique_device_identifier(), tapwell::uniqueDeviceIdentifier(device.key));
  EXPECT_EQ(about.num_mics(), 4);
  EXPECT_EQ(about.num_speakers(), 0);
  EXPECT_EQ(about.num_filter_slots(), 0);
  EXPECT_FALSE(about.has_speaker_alignment_info());

  qe::MicInfo mic;
  ASSERT_TRUE(micInfo(*stub, 3, mic).ok());
  EXPECT_EQ(mic.name(), kaudio::getInputChannelNames(device).at(3));
  EXPECT_EQ(mic.mic_calibration_size(), 0);

  {
    grpc::ClientContext context;
    qe::GainInfo gainInfo;
    ASSERT_TRUE(stub->GetMicGainInfo(&context, qe::Void(), &gainInfo).ok());
    EXPECT_EQ(gainInfo.min_value(), 0);
    EXPECT_EQ(gainInfo.step_size(), 1);
    EXPECT_EQ(gainInfo.max_value(), 100);
    EXPECT_EQ(gainInfo.units(), "");
  }
  ASSERT_TRUE(setGain(*stub, 50).ok());
  double gain = -1;
  ASSERT_TRUE(getGain(*stub, gain).ok());
  EXPECT_EQ(gain, 50);

  {
    grpc::ClientContext context;
    qe::StreamingInfo streaming;
    ASSERT_TRUE(stub->GetStreamingInfo(&context, qe::Void(), &streaming).ok());
    EXPECT_EQ(streaming.samplerate(), 48000.f);
    EXPECT_EQ(streaming.buffer_size(), 512);
    EXPECT_FALSE(streaming.supports_playback());
    EXPECT_TRUE(streaming.supports_recording());
    EXPECT_FALSE(streaming.has_capture_stream());
  }

  {
    Stream stream(*stub);
    const auto messages = stream.read(30);
    ASSERT_EQ(messages.size(), 30u);
    expectConsecutive(messages);
    for (const auto &message : messages) {
      ASSERT_EQ(message.buffers_size(), 4);
      for (const auto &buffer : message.buffers()) {
        EXPECT_EQ(buffer.index(), 0);
        EXPECT_EQ(buffer.samples_size(), 512);
      }
      EXPECT_EQ(message.compression(), qe::NO_COMPRESSION);
      EXPECT_FALSE(message.is_discontinuous());
    }
    EXPECT_EQ(stream.cancel().code, grpc::StatusCode::CANCELLED);
  }

  EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  tapwell_terminate();
}

TEST(TapwellService, EveryOtherMethodIsUnimplemented) {
  useTestDevices();
  Endpoint endpoint;
  grpc::ClientContext context;
  qe::Gain gain;
  const grpc::Status status = endpoint.stub->GetSpeakerGain(&context, qe::Void(), &gain);
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
  EXPECT_EQ(status.error_message(), "");
}

TEST(TapwellService, ModelNameShowsTheTypeTheModeAndTheLanPrefix) {
  useTestDevices({makeMic("USB Mic", 2)});
  const int second = 1;
  const struct {
    const char *mode; // null: unset
    bool lan;
    const char *model;
  } cases[] = {{nullptr, false, "PortAudio_EXCLUSIVE"},
               {"OFF", false, "PortAudio_EXCLUSIVE"},
               {"ON", false, "PortAudio"},
               {"off", false, "PortAudio"},
               {nullptr, true, "Remote PortAudio_EXCLUSIVE"},
               {"ON", true, "Remote PortAudio"}};
  std::string identifier;
  for (const auto &c : cases) {
    tapwell_endpoint_handle handle = nullptr;
    const int result =
        c.lan ? tapwell_open_quarnserver(&handle, "USB Mic", "PortAudio", &second, 1, 48000.f, 480,
                                         tapwell_server_ports{0, 0})
              : tapwell_open_endpoint(&handle, "USB Mic", "PortAudio", &second, 1, 48000.f, 480);
    ASSERT_EQ(result, TAPWELL_SUCCESS);
    int port = 0;
    tapwell_get_port(handle, &port);
    // Read on every call, not at opening.
    if (c.mode == nullptr)
      unsetenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
    else
      setenv("KAUDIO_WASAPI_NON_EXCLUSIVE", c.mode, 1);
    const qe::DeviceInfo about = deviceInfo(*connectTo(port));
    EXPECT_EQ(about.model_name(), c.model) << (c.mode ? c.mode : "unset") << " " << c.lan;
    EXPECT_EQ(about.name(), "USB Mic");
    EXPECT_EQ(about.num_mics(), 1);
    // The same device always has the same identifier.
    if (identifier.empty())
      identifier = about.unique_device_identifier();
    EXPECT_EQ(about.unique_device_identifier(), identifier);
    EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  }
}

TEST(TapwellService, MicInfoNamesAnyChannelOfTheDevice) {
  useTestDevices();
  tapwell_endpoint_handle handle = nullptr;
  const int second = 1;
  ASSERT_EQ(tapwell_open_endpoint(&handle, "Loopback-1", "Loopback", &second, 1, 48000.f, 512),
            TAPWELL_SUCCESS);
  int port = 0;
  tapwell_get_port(handle, &port);
  auto stub = connectTo(port);
  qe::MicInfo info;
  // Channel 0 is not served but is the device's.
  ASSERT_TRUE(micInfo(*stub, 0, info).ok());
  EXPECT_EQ(info.name(), kaudio::getInputChannelNames(kaudiotest::loopbackDevice(1)).at(0));
  for (const int index : {2, -1, 1000}) {
    const grpc::Status status = micInfo(*stub, index, info);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::INVALID_ARGUMENT) << index;
    EXPECT_EQ(status.error_message(), "Index is out of range");
  }
  tapwell_close_endpoint(handle);
}

TEST(TapwellService, GainIsTheInputVolumeInPercent) {
  useTestDevices();
  Endpoint endpoint;
  const kaudio::AudioDevice &device = kaudiotest::loopbackDevice(1);
  const struct {
    double set;
    float volume;
    double read;
  } cases[] = {
      {150, 1.f, 100}, {-3, 0.f, 0}, {50, 0.5f, 50}, {33.3, 0.333f, 33}, {0.6f, 0.006f, 1}};
  for (const auto &c : cases) {
    ASSERT_TRUE(setGain(*endpoint.stub, c.set).ok()) << c.set;
    EXPECT_FLOAT_EQ(kaudio::getInputVolume(device), c.volume) << c.set;
    double gain = -1;
    ASSERT_TRUE(getGain(*endpoint.stub, gain).ok());
    EXPECT_EQ(gain, c.read) << c.set;
  }
  const grpc::Status refused = setGain(*endpoint.stub, std::nan(""));
  EXPECT_EQ(refused.error_code(), grpc::StatusCode::INVALID_ARGUMENT);
  EXPECT_FLOAT_EQ(kaudio::getInputVolume(device), 0.006f);
}

TEST(TapwellService, GainIsUnimplementedWithoutAVolumeControl) {
  useTestDevices({makeMic("USB Mic", 1)});
  Endpoint endpoint("USB Mic", "PortAudio", 48000.f, 480);
  std::vector<grpc::Status> statuses;
  {
    grpc::ClientContext context;
    qe::GainInfo info;
    statuses.push_back(endpoint.stub->GetMicGainInfo(&context, qe::Void(), &info));
  }
  double gain = 0;
  statuses.push_back(getGain(*endpoint.stub, gain));
  statuses.push_back(setGain(*endpoint.stub, 50));
  for (const auto &status : statuses) {
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(status.error_message(), "Unimplemented");
  }
}

TEST(TapwellService, StreamingInfoTellsWhatWasAskedForAndStreamsWhatTheDeviceRuns) {
  useTestDevices();
  Endpoint endpoint("Loopback-1", "Loopback", 44100.f, 256);
  grpc::ClientContext context;
  qe::StreamingInfo info;
  ASSERT_TRUE(endpoint.stub->GetStreamingInfo(&context, qe::Void(), &info).ok());
  EXPECT_EQ(info.samplerate(), 44100.f);
  EXPECT_EQ(info.buffer_size(), 256);
  // The loopback device runs at 48000 Hz and 512 frames whatever it is asked.
  Stream stream(*endpoint.stub);
  const auto messages = stream.read(3);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].buffers(1).samples_size(), 512);
}

TEST(TapwellService, OneStreamAtATime) {
  useTestDevices();
  tapwell_set_logger(0, recordingLogCallback());
  Endpoint endpoint;
  Stream first(*endpoint.stub);
  ASSERT_EQ(first.read(2).size(), 2u);
  {
    Stream second(*endpoint.stub);
    const Ending ending = second.finish();
    EXPECT_EQ(ending.code, grpc::StatusCode::RESOURCE_EXHAUSTED);
    EXPECT_EQ(ending.message, "Resource busy");
  }
  EXPECT_TRUE(hostLogContains(4, "Resource busy"));
  // The first goes on undisturbed.
  const auto more = first.read(5);
  ASSERT_EQ(more.size(), 5u);
  expectConsecutive(more, 2);
  EXPECT_EQ(first.cancel().code, grpc::StatusCode::CANCELLED);

  // The next stream is taken as soon as the client has seen the cancelled one
  // end (while the endpoint may still be closing its audio session), and
  // counts from 0 again.
  for (int round = 0; round < 30; ++round) {
    Stream next(*endpoint.stub);
    const auto messages = next.read(2);
    ASSERT_EQ(messages.size(), 2u) << "round " << round << ": " << next.finish().message;
    expectConsecutive(messages);
    EXPECT_EQ(next.cancel().code, grpc::StatusCode::CANCELLED);
  }
}

TEST(TapwellService, AReaderThatFallsBehindOverflowsTheFifo) {
  useTestDevices();
  tapwell_set_logger(0, recordingLogCallback());
  Endpoint endpoint;
  auto stub = slowReader(endpoint.port);
  {
    Stream stream(*stub, {{"fifo-length-ms", "100"}});
    ASSERT_EQ(stream.read(3).size(), 3u);
    // About 90 blocks: far more than the window and the 15 usable slots.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Ending ending = stream.finish();
    EXPECT_EQ(ending.code, 2001) << ending.message;
    EXPECT_EQ(ending.message, std::string("FIFO overflow") + loopbackDescription);
  }
  EXPECT_TRUE(hostLogContains(4, std::string("FIFO overflow") + loopbackDescription));

  // Ignoring the loss, the call goes on; numbering stays gapless and the
  // block after the skipped ones says so.
  {
    Stream stream(*stub, {{"fifo-length-ms", "100"}, {"ignore-data-loss", "1"}});
    auto messages = stream.read(3);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto later = stream.read(150);
    messages.insert(messages.end(), later.begin(), later.end());
    ASSERT_EQ(messages.size(), 153u);
    expectConsecutive(messages);
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const auto &message) { return message.is_discontinuous(); }));
    EXPECT_EQ(stream.cancel().code, grpc::StatusCode::CANCELLED);
  }
}

// The grace a waiting write gets, for one test.
class ShortWriteGrace {
public:
  explicit ShortWriteGrace(std::chrono::milliseconds grace) {
    tapwell::testing::setWriteGrace(grace);
  }
  ~ShortWriteGrace() { tapwell::testing::setWriteGrace(std::chrono::seconds(5)); }
};

// A client that stops reading (or whose host vanished) cannot hold the
// endpoint's one stream: its call is cancelled once a write has waited for
// the FIFO's length and the grace, and the next client streams.
TEST(TapwellService, AClientThatStopsReadingLosesTheStream) {
  useTestDevices();
  tapwell_set_logger(0, recordingLogCallback());
  const ShortWriteGrace grace(std::chrono::milliseconds(300));
  Endpoint endpoint;
  auto stub = slowReader(endpoint.port);
  const struct {
    std::vector<std::pair<std::string, std::string>> metadata;
    std::string logged;
  } cases[] = {
      {{{"fifo-length-ms", "100"}}, std::string("FIFO overflow") + loopbackDescription},
      {{{"fifo-length-ms", "100"}, {"ignore-data-loss", "1"}},
       std::string("Error: failed to write to stream") + loopbackDescription},
  };
  for (const auto &c : cases) {
    Stream stalled(*stub, c.metadata);
    // It never reads again; the endpoint ends the call by itself.
    EXPECT_TRUE(kaudiotest::waitUntil([&] { return hostLogContains(4, c.logged); },
                                      std::chrono::seconds(10)))
        << c.logged;
    Stream next(*endpoint.stub);
    const auto messages = next.read(3);
    ASSERT_EQ(messages.size(), 3u) << c.logged << ": " << next.finish().message;
    expectConsecutive(messages);
  }
}

// A TCP connection to 127.0.0.1:port that gives up reading after five seconds.
int rawConnection(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  const timeval limit{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  return fd;
}

// The HTTP/2 frame types the server sent until it closed the connection;
// -1 last when it was still open after five seconds.
std::vector<int> framesUntilClosed(int fd) {
  std::vector<int> types;
  std::string received;
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n == 0)
      break;
    if (n < 0) {
      types.push_back(-1);
      break;
    }
    received.append(buffer, static_cast<size_t>(n));
    while (received.size() >= 9) {
      const size_t length = (static_cast<unsigned char>(received[0]) << 16) |
                            (static_cast<unsigned char>(received[1]) << 8) |
                            static_cast<unsigned char>(received[2]);
      if (received.size() < 9 + length)
        break;
      types.push_back(static_cast<unsigned char>(received[3]));
      received.erase(0, 9 + length);
    }
  }
  close(fd);
  return types;
}

// A peer that connects and says nothing, and one that completes the
// handshake but answers no ping (as a host that vanished), are both let go.
TEST(TapwellGrpcServer, SilentPeersAndUnansweredPingsEndTheirConnections) {
  services::GrpcConnectionTimes times;
  times.keepaliveMs = 200;
  times.keepaliveTimeoutMs = 200;
  times.handshakeTimeoutMs = 300;
  auto server = services::GrpcServer::create({std::make_shared<qe::EndpointDevice::Service>()},
                                             "127.0.0.1", 0, times);
  ASSERT_TRUE(server);

  const auto silent = framesUntilClosed(rawConnection(server->port()));
  EXPECT_TRUE(silent.empty() || silent.back() != -1) << "a silent peer's connection is still open";

  const int fd = rawConnection(server->port());
  const std::string preface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
  const char settings[9] = {0, 0, 0, 4, 0, 0, 0, 0, 0};
  const char settingsAck[9] = {0, 0, 0, 4, 1, 0, 0, 0, 0};
  std::string hello = preface + std::string(settings, 9) + std::string(settingsAck, 9);
  ASSERT_EQ(send(fd, hello.data(), hello.size(), MSG_NOSIGNAL), static_cast<ssize_t>(hello.size()));
  const auto types = framesUntilClosed(fd);
  constexpr int ping = 6;
  EXPECT_NE(std::find(types.begin(), types.end(), ping), types.end());
  EXPECT_TRUE(types.empty() || types.back() != -1) << "a peer that answers no ping is still there";
}

// A call of a method the plain service leaves unimplemented: reaching the
// server at all is what counts.
grpc::StatusCode callOver(const std::shared_ptr<grpc::Channel> &channel) {
  if (!channel)
    return grpc::StatusCode::UNKNOWN;
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
  qe::DeviceInfo info;
  return qe::EndpointDevice::NewStub(channel)
      ->GetDeviceInfo(&context, qe::Void(), &info)
      .error_code();
}

// Idle connections, whether they answer pings or not, are sent away after
// the idle limit; a client then connects anew for its next call. Every end
// of a connection gives its slot back.
TEST(TapwellGrpcServer, IdleConnectionsAreSentAwayAndTheirClientsComeBack) {
  if (const auto reason = peers::unavailableBecause(); !reason.empty())
    GTEST_SKIP() << "no second loopback address for a second LAN host: " << reason;
  services::GrpcConnectionTimes times;
  times.idleMs = 300;
  auto server = services::GrpcServer::create({std::make_shared<qe::EndpointDevice::Service>()},
                                             "127.0.0.1", 0, times);
  ASSERT_TRUE(server);
  const std::string address = "127.0.0.1:" + std::to_string(server->port());

  const auto channel = grpc::CreateChannel(address, grpc::InsecureChannelCredentials());
  EXPECT_EQ(callOver(channel), grpc::StatusCode::UNIMPLEMENTED);
  EXPECT_EQ(server->connectionsOf("127.0.0.1"), 1u);
  const auto peerChannel = peers::channelFrom("127.0.0.2", server->port());
  EXPECT_EQ(callOver(peerChannel), grpc::StatusCode::UNIMPLEMENTED);
  EXPECT_EQ(server->connectionsOf("127.0.0.2"), 1u);
  EXPECT_TRUE(
      kaudiotest::waitUntil([&] { return server->connections() == 0; }, std::chrono::seconds(20)))
      << server->connections() << " connections still open";
  EXPECT_EQ(callOver(channel), grpc::StatusCode::UNIMPLEMENTED) << "the client came back";
  EXPECT_EQ(server->connections(), 1u);

  // A client that goes away gives its slot back at once.
  times.idleMs = 600000;
  auto lasting = services::GrpcServer::create({std::make_shared<qe::EndpointDevice::Service>()},
                                              "127.0.0.1", 0, times);
  ASSERT_TRUE(lasting);
  auto leaving = peers::channelFrom("127.0.0.2", lasting->port());
  EXPECT_EQ(callOver(leaving), grpc::StatusCode::UNIMPLEMENTED);
  EXPECT_EQ(lasting->connections(), 1u);
  leaving.reset();
  EXPECT_TRUE(
      kaudiotest::waitUntil([&] { return lasting->connections() == 0; }, std::chrono::seconds(20)));
}

// With every connection in use, the server takes no new one: they wait, and
// a greedy peer that reopens whatever is ended finds nothing to reopen, so
// nothing runs. A connection that ends lets the next waiting one in.
TEST(TapwellGrpcServer, WhileAllConnectionsAreInUseNewOnesWaitAndNothingSpins) {
  if (const auto reason = peers::unavailableBecause(); !reason.empty())
    GTEST_SKIP() << "no second loopback address for a second LAN host: " << reason;
  services::GrpcConnectionTimes times;
  times.idleMs = 600000;
  auto server = services::GrpcServer::create({std::make_shared<qe::EndpointDevice::Service>()},
                                             "127.0.0.1", 0, times, {4, 2});
  ASSERT_TRUE(server);
  std::vector<std::shared_ptr<grpc::Channel>> holders;
  int beyondShare = -1;
  for (const char *peer : {"127.0.0.2", "127.0.0.3"}) {
    for (int i = 0; i < 2; ++i) {
      holders.push_back(peers::channelFrom(peer, server->port()));
      EXPECT_EQ(callOver(holders.back()), grpc::StatusCode::UNIMPLEMENTED) << peer;
    }
    // Beyond its share, while the total is not reached: not let in.
    if (beyondShare < 0)
      beyondShare = peers::attemptFrom(peer, server->port());
  }
  ASSERT_EQ(server->connections(), 4u);
  EXPECT_EQ(peers::linkOf(beyondShare), peers::Link::Connecting) << "dropped by the system";
  close(beyondShare);

  const auto greedy =
      peers::reopenWhatEnds("127.0.0.4", server->port(), 50, std::chrono::seconds(1));
  EXPECT_EQ(greedy.reopened, 0);
  EXPECT_LT(greedy.cpuSeconds, 0.25) << "the server works while its connections are all in use";
  EXPECT_EQ(server->connectionsOf("127.0.0.4"), 0u);

  const int waiting = peers::connectFrom("127.0.0.5", server->port());
  ASSERT_GE(waiting, 0);
  holders.erase(holders.begin());
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return server->connectionsOf("127.0.0.5") == 1; },
                                    std::chrono::seconds(20)));
  close(waiting);
}

// A producer far faster than any reader: the call still ends at once.
TEST(TapwellService, AnOverflowOnAFastInputEndsTheCall) {
  useTestDevices();
  Endpoint endpoint;
  deviceFor(kaudiotest::loopbackDevice(1))->setNonRealtime(true);
  Stream stream(*endpoint.stub, {{"fifo-length-ms", "100"}});
  EXPECT_EQ(stream.finish().code, 2001);
}

TEST(TapwellService, UnusableStreamSettingsEndTheCallWithAnError) {
  useTestDevices();
  tapwell_set_logger(0, recordingLogCallback());
  Endpoint endpoint;
  for (const char *length : {"abc", "-5"}) {
    Stream stream(*endpoint.stub, {{"fifo-length-ms", length}});
    const Ending ending = stream.finish();
    const std::string text = std::string("Error: fifo-length-ms is not a whole number of "
                                         "milliseconds: \"") +
                             length + "\"" + loopbackDescription;
    EXPECT_EQ(ending.code, 2000) << length;
    EXPECT_EQ(ending.message, text);
    EXPECT_TRUE(hostLogContains(4, text));
  }
  // Shorter than a block still gives a ring that holds one block.
  for (const char *length : {"0", "5"}) {
    Stream stream(*endpoint.stub, {{"fifo-length-ms", length}, {"ignore-data-loss", "1"}});
    EXPECT_EQ(stream.read(3).size(), 3u) << length;
  }
}

TEST(TapwellService, ClosingTheEndpointEndsARunningStreamFirst) {
  useTestDevices();
  const kaudio::AudioDevice &device = kaudiotest::loopbackDevice(1);
  auto endpoint = std::make_unique<Endpoint>();
  Stream stream(*endpoint->stub);
  ASSERT_EQ(stream.read(1).size(), 1u);
  ASSERT_EQ(deviceFor(device)->sessionCount(), 1);
  endpoint.reset();
  // The call had unwound, closing its session, before the close returned.
  EXPECT_EQ(deviceFor(device)->sessionCount(), 0);
  EXPECT_NE(stream.finish().code, grpc::StatusCode::OK);
}

// The endpoint that tests of other areas start in a process of their own.
TEST(TapwellService, TheHostProgramServesALoopbackEndpoint) {
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start({QStringLiteral("--device"), QStringLiteral("Loopback-3")}))
      << host.error().toStdString();
  auto stub = connectTo(host.port());
  EXPECT_EQ(deviceInfo(*stub).name(), "Loopback-3");
  Stream stream(*stub);
  const auto messages = stream.read(3);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].buffers_size(), 6);
}

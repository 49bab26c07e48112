// The microphone endpoint service as its client sees it, over a real
// connection to an endpoint opened through the exported functions.
#include "DeviceManager.h"
#include "TapwellTestSupport.h"
#include "TestEndpoint.h"
#include "kaudio.h"
#include "tapwellimpl.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <thread>

using namespace tapwelltest;
namespace qe = quarn::endpoint;

namespace {

const char *const loopbackDescription =
    " [Device name: Loopback-1(Loopback). Sample rate: 48000.000000 Buffer size: 512]";

// One streaming call; cancelled when it goes out of scope.
class Stream {
public:
  // Unless told otherwise, waits while an earlier stream of the endpoint is
  // still ending (the server notices a cancellation within 10 ms).
  explicit Stream(qe::EndpointDevice::Stub &stub,
                  const std::vector<std::pair<std::string, std::string>> &metadata = {},
                  bool waitWhileBusy = true) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      context_ = std::make_unique<grpc::ClientContext>();
      for (const auto &[key, value] : metadata)
        context_->AddMetadata(key, value);
      call_ = stub.StartStreaming(context_.get());
      qe::AudioBuffers first;
      if (call_->Read(&first)) {
        pending_.push_back(first);
        return;
      }
      status_ = call_->Finish();
      finished_ = true;
      if (!waitWhileBusy || status_.error_code() != grpc::StatusCode::RESOURCE_EXHAUSTED ||
          std::chrono::steady_clock::now() > end)
        return;
      finished_ = false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
  grpc::Status finish() {
    if (!finished_) {
      read(1 << 30);
      status_ = call_->Finish();
      finished_ = true;
    }
    return status_;
  }
  grpc::Status cancel() {
    if (!finished_)
      context_->TryCancel();
    return finish();
  }

private:
  std::unique_ptr<grpc::ClientContext> context_;
  std::unique_ptr<grpc::ClientReaderWriter<qe::AudioBuffers, qe::AudioBuffers>> call_;
  std::vector<qe::AudioBuffers> pending_;
  grpc::Status status_;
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
    EXPECT_EQ(stream.cancel().error_code(), grpc::StatusCode::CANCELLED);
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
    Stream second(*endpoint.stub, {}, false);
    const grpc::Status status = second.finish();
    EXPECT_EQ(status.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
    EXPECT_EQ(status.error_message(), "Resource busy");
  }
  EXPECT_TRUE(hostLogContains(4, "Resource busy"));
  // The first goes on undisturbed.
  const auto more = first.read(5);
  ASSERT_EQ(more.size(), 5u);
  expectConsecutive(more, 2);
  first.cancel();

  // A new stream is taken once the first has ended, counting from 0 again.
  Stream third(*endpoint.stub);
  const auto messages = third.read(2);
  ASSERT_EQ(messages.size(), 2u);
  expectConsecutive(messages);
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
    const grpc::Status status = stream.finish();
    EXPECT_EQ(static_cast<int>(status.error_code()), 2001) << status.error_message();
    EXPECT_EQ(status.error_message(), std::string("FIFO overflow") + loopbackDescription);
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
    EXPECT_EQ(stream.cancel().error_code(), grpc::StatusCode::CANCELLED);
  }
}

// A producer far faster than any reader: the call still ends at once.
TEST(TapwellService, AnOverflowOnAFastInputEndsTheCall) {
  useTestDevices();
  Endpoint endpoint;
  deviceFor(kaudiotest::loopbackDevice(1))->setNonRealtime(true);
  Stream stream(*endpoint.stub, {{"fifo-length-ms", "100"}});
  EXPECT_EQ(static_cast<int>(stream.finish().error_code()), 2001);
}

TEST(TapwellService, UnusableStreamSettingsEndTheCallWithAnError) {
  useTestDevices();
  tapwell_set_logger(0, recordingLogCallback());
  Endpoint endpoint;
  for (const char *length : {"abc", "-5"}) {
    Stream stream(*endpoint.stub, {{"fifo-length-ms", length}});
    const grpc::Status status = stream.finish();
    const std::string text = std::string("Error: fifo-length-ms is not a whole number of "
                                         "milliseconds: \"") +
                             length + "\"" + loopbackDescription;
    EXPECT_EQ(static_cast<int>(status.error_code()), 2000) << length;
    EXPECT_EQ(status.error_message(), text);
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
  EXPECT_FALSE(stream.finish().ok());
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

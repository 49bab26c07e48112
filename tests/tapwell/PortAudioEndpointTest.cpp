// A sound card as a Linux computer has it, behind the PortAudio type: duplex
// ALSA devices with several inputs, listed and opened through the exported
// functions and streamed by a generic gRPC client (raw method path, no stub).
#include "ScriptedPortAudio.h"
#include "TapwellTestSupport.h"

#include "quarn/endpoint/audio_buffer.pb.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tapwelltest;
namespace qe = quarn::endpoint;

namespace {

// Used both as the buffer size asked for at opening and as the sample count every streamed buffer
// must have.
constexpr int frames = 256;

// The ALSA list of a laptop: its card is duplex, as is "default"; HDMI plays only.
kaudiotest::PortAudioScript &useLaptopCard() {
  auto &script = kaudiotest::useScriptedPortAudio();
  const PaHostApiIndex alsa = script.addHostApi(paALSA, "ALSA");
  // A duplex card with two inputs and two outputs. The other calls follow the same order: name,
  // host API, input count, output count, and an optional rate.
  script.addDevice("HDA Intel PCH: ALC3246 Analog (hw:0,0)", alsa, 2, 2);
  // Output only, so it must not appear in the capture list.
  script.addDevice("HDA Intel PCH: HDMI 0 (hw:0,3)", alsa, 0, 8);
  script.addDevice("USB Interface: Audio (hw:1,0)", alsa, 8, 8, 48000);
  // Also made the ALSA host API's default input, which gives its entry a flag of 1.
  script.hostApis[0].defaultInputDevice = script.addDevice("default", alsa, 32, 32);
  return script;
}

// Calls the stream's callback like PortAudio's thread, about every 5 ms:
// sample i of channel c is c * 1000 + i.
class Feeder {
public:
  explicit Feeder(kaudiotest::PortAudioScript &script) : script_(script) {
    // Eight channels, enough for the eight-input interface. The sample value encodes the channel
    // and position: channel 5, sample 255 is 5255.
    for (int c = 0; c < 8; ++c) {
      block_.emplace_back(frames);
      for (int i = 0; i < frames; ++i)
        block_.back()[static_cast<size_t>(i)] = static_cast<float>(c * 1000 + i);
    }
    // Delivers the same block about every 5 ms until the destructor sets stop_.
    thread_ = std::thread([this] {
      while (!stop_) {
        script_.deliver(block_);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // Joins before the members are destroyed, so the thread never touches a freed block or script.
  ~Feeder() {
    stop_ = true;
    thread_.join();
  }

private:
  kaudiotest::PortAudioScript &script_;
  std::vector<std::vector<float>> block_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct StreamResult {
  std::vector<qe::AudioBuffers> messages;
  grpc::Status status;
};

// Reads count messages of StartStreaming as raw bytes, then cancels.
StreamResult streamRaw(int port, int count) {
  auto channel =
      grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
  grpc::GenericStub stub(channel);
  grpc::ClientContext context;
  // The deadline keeps a call that never produces data from blocking the test indefinitely.
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
  grpc::CompletionQueue queue;
  // True only when the next completion is the expected tag and it succeeded. Any other event
  // counts as failure and ends the reading.
  const auto wait = [&queue](void *expected) {
    void *tag = nullptr;
    bool ok = false;
    return queue.Next(&tag, &ok) && tag == expected && ok;
  };
  StreamResult result;
  int started = 0, read = 0, finished = 0;
  // The full method path is used because this client has no generated stub.
  auto call = stub.PrepareCall(&context, "/quarn.endpoint.EndpointDevice/StartStreaming", &queue);
  call->StartCall(&started);
  if (wait(&started)) {
    for (int i = 0; i < count; ++i) {
      grpc::ByteBuffer bytes;
      call->Read(&bytes, &read);
      if (!wait(&read))
        break;
      std::vector<grpc::Slice> slices;
      // The message can arrive in several slices, which are joined before parsing.
      if (!bytes.Dump(&slices).ok())
        break;
      std::string data;
      for (const auto &slice : slices)
        data.append(reinterpret_cast<const char *>(slice.begin()), slice.size());
      qe::AudioBuffers message;
      EXPECT_TRUE(message.ParseFromString(data));
      result.messages.push_back(message);
    }
  }
  // Cancelling is how this client ends the stream, so the status is expected to be CANCELLED, not
  // OK.
  context.TryCancel();
  call->Finish(&result.status, &finished);
  void *tag = nullptr;
  bool ok = false;
  // Events that come before the finish tag are skipped so that the status is filled in before it
  // is returned.
  while (queue.Next(&tag, &ok) && tag != &finished) {
  }
  // The completion queue must be shut down and drained before it is destroyed.
  queue.Shutdown();
  while (queue.Next(&tag, &ok)) {
  }
  return result;
}

} // namespace

TEST(TapwellPortAudio, DuplexAlsaDevicesAreListedOnceAsCaptureEndpoints) {
  useLaptopCard();
  const tapwell_config settings = *tapwell_config_get_default();
  ASSERT_EQ(tapwell_initialize(&settings), TAPWELL_SUCCESS);
  tapwell_endpoints_handle list = nullptr;
  ASSERT_EQ(tapwell_get_endpoints(&list), TAPWELL_SUCCESS);
  int size = 0;
  ASSERT_EQ(tapwell_get_endpoints_size(list, &size), TAPWELL_SUCCESS);
  std::vector<std::tuple<std::string, std::string, int, int>> entries;
  for (int i = 0; i < size; ++i) {
    tapwell_endpoint_info info{};
    ASSERT_EQ(tapwell_get_endpoints_info(list, i, &info), TAPWELL_SUCCESS);
    entries.emplace_back(info.name, info.type, info.channels, info.flag);
  }
  // Names gain " [ALSA]". HDMI has no inputs and is absent. Each device appears once even though
  // it also has outputs. Only "default" carries the default flag.
  EXPECT_EQ(entries, (std::vector<std::tuple<std::string, std::string, int, int>>{
                         {"HDA Intel PCH: ALC3246 Analog (hw:0,0) [ALSA]", "PortAudio", 2, 0},
                         {"USB Interface: Audio (hw:1,0) [ALSA]", "PortAudio", 8, 0},
                         {"default [ALSA]", "PortAudio", 32, 1}}));
  tapwell_discard_endpoints(list);
  tapwell_terminate();
}

// Every opened input reaches the client: two chosen of eight, and all eight.
TEST(TapwellPortAudio, AGenericClientStreamsTheChosenInputsOfAnEightChannelCard) {
  const struct {
    std::vector<int> channels; // empty: all
    std::vector<int> expected;
  } cases[] = {{{2, 5}, {2, 5}}, {{}, {0, 1, 2, 3, 4, 5, 6, 7}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expected.size());
    // A fresh script for each case, so the second case does not see the first case's stream.
    auto &script = useLaptopCard();
    tapwell_endpoint_handle handle = nullptr;
    // An empty list is passed as a null pointer with a count of 0, which opens all inputs.
    ASSERT_EQ(tapwell_open_endpoint(&handle, "USB Interface: Audio (hw:1,0) [ALSA]", "PortAudio",
                                    c.channels.empty() ? nullptr : c.channels.data(),
                                    static_cast<unsigned>(c.channels.size()), 48000.f, frames),
              TAPWELL_SUCCESS);
    int port = 0;
    ASSERT_EQ(tapwell_get_port(handle, &port), TAPWELL_SUCCESS);
    StreamResult result;
    {
      // The feeder lives only while reading, so its thread has stopped before the results are
      // checked.
      Feeder feeder(script);
      result = streamRaw(port, 5);
    }
    EXPECT_EQ(result.status.error_code(), grpc::StatusCode::CANCELLED)
        << result.status.error_message();
    // The device is opened with all eight inputs even when only two are asked for.
    EXPECT_EQ(script.input.channelCount, 8);
    ASSERT_EQ(result.messages.size(), 5u);
    for (const auto &message : result.messages) {
      ASSERT_EQ(message.buffers_size(), static_cast<int>(c.expected.size()));
      for (size_t k = 0; k < c.expected.size(); ++k) {
        const auto &samples = message.buffers(static_cast<int>(k)).samples();
        ASSERT_EQ(samples.size(), frames);
        // Buffer k carries channel expected[k]. For channel 5 the first sample is 5000 and the
        // last, at index 255, is 5255.
        EXPECT_EQ(samples[0], static_cast<float>(c.expected[k] * 1000)) << k;
        EXPECT_EQ(samples[frames - 1], static_cast<float>(c.expected[k] * 1000 + frames - 1));
      }
    }
    EXPECT_EQ(tapwell_close_endpoint(handle), TAPWELL_SUCCESS);
  }
}

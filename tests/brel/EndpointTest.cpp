// Recording endpoints: addresses no simulated processor answers at, reached over the endpoint
// protocol. A scripted endpoint on 127.0.0.1 answers as the test tells it.
#include "BrelTestSupport.h"
#include "EndpointStatus.h"
#include "TestEndpoint.h"

#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <quarnproxy.h>

#include <grpcpp/grpcpp.h>

#include <asio.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <mutex>
#include <optional>

using namespace brel_testing;

namespace {

using quarn::endpoint::EndpointDevice;

// Serves the calls the engine makes of an endpoint, from fields the test sets.
// A scripted answer. Its code is kept as a number: the endpoint's own codes
// (2000 and up) are no values of gRPC's enum.
struct Answer {
  // Kept as an int so the endpoint's own codes of 2000 and above can be scripted; statusWithCode
  // builds the gRPC status from it and the message.
  int code;
  std::string message;
  grpc::Status status() const { return quarn::endpoint::statusWithCode(code, message); }
};

// Each unary method runs through answer(), which returns a forced status first and otherwise fills
// the reply from the fields under the mutex. StartStreaming copies its script under the same lock
// and then streams without it, so the test can change fields while a stream runs.
class ScriptedEndpoint final : public EndpointDevice::Service {
public:
  // Reported as num_mics and used as the bound for microphone indexes: with 1, index 1 is out of
  // range.
  int channels = 1;
  // false makes the three gain calls answer UNIMPLEMENTED.
  bool volume = true;
  // The current gain, kept in 0..100 by SetMicGain.
  double gain = 50;
  // Sent as the streaming sample rate.
  float rate = 44100;
  // One calibration point per (frequency, gain) pair, sent with every microphone.
  std::vector<std::pair<float, float>> calibration;
  std::map<std::string, Answer> forced; // method name -> its answer
  // Streaming: these blocks first, then this status; without one, blocks of `level` until the
  // client cancels.
  struct Block {
    uint64_t index;
    bool discontinuous;
  };
  // Sent in order, each as one message carrying its index and discontinuity flag.
  std::vector<Block> blocks;
  // Returned after the scripted blocks; when empty, the stream goes on until cancelled.
  std::optional<Answer> streamEnd;
  // The value of every sample in the 512-sample buffer.
  float level = 0;
  std::multimap<std::string, std::string> metadata; // of the last streaming call
  // Counts StartStreaming calls that were not forced.
  int streams = 0;
  // Counts endless streams that ended with the client cancelling.
  int cancelledStreams = 0;

  // Locked because the count rises on a gRPC thread.
  int cancelled() {
    std::lock_guard lock(mutex);
    return cancelledStreams;
  }

  grpc::Status GetDeviceInfo(grpc::ServerContext *, const quarn::endpoint::Void *,
                             quarn::endpoint::DeviceInfo *info) override {
    return answer("GetDeviceInfo", [&] {
      info->set_manufacturer("Scripted maker");
      info->set_name("Scripted input");
      info->set_model_name("PORTAUDIO");
      info->set_unique_device_identifier("0a1b2c3d-0000-4000-8000-00000000abcd");
      info->set_num_mics(channels);
    });
  }
  grpc::Status GetMicInfo(grpc::ServerContext *, const quarn::endpoint::Index *index,
                          quarn::endpoint::MicInfo *info) override {
    return answer("GetMicInfo", [&]() -> grpc::Status {
      // Out of range for any index below 0 or at or above channels. The engine is expected to give
      // BREL_GENERAL_ERROR with this text as its last error.
      if (index->i() < 0 || index->i() >= channels)
        return {grpc::StatusCode::INVALID_ARGUMENT, "Index is out of range"};
      info->set_name("Channel " + std::to_string(index->i() + 1));
      for (const auto &[frequency, level] : calibration) {
        auto *point = info->add_mic_calibration();
        point->set_frequency(frequency);
        point->set_gain(level);
      }
      return grpc::Status::OK;
    });
  }
  grpc::Status GetMicGainInfo(grpc::ServerContext *, const quarn::endpoint::Void *,
                              quarn::endpoint::GainInfo *info) override {
    return answer("GetMicGainInfo", [&]() -> grpc::Status {
      if (!volume)
        return {grpc::StatusCode::UNIMPLEMENTED, "Unimplemented"};
      info->set_min_value(0);
      info->set_step_size(1);
      info->set_max_value(100);
      return grpc::Status::OK;
    });
  }
  grpc::Status GetMicGain(grpc::ServerContext *, const quarn::endpoint::Void *,
                          quarn::endpoint::Gain *answer) override {
    // this-> is needed because the reply parameter named answer hides the member template.
    return this->answer("GetMicGain", [&]() -> grpc::Status {
      if (!volume)
        return {grpc::StatusCode::UNIMPLEMENTED, "Unimplemented"};
      answer->set_gain(gain);
      return grpc::Status::OK;
    });
  }
  grpc::Status SetMicGain(grpc::ServerContext *, const quarn::endpoint::Gain *request,
                          quarn::endpoint::Void *) override {
    return answer("SetMicGain", [&]() -> grpc::Status {
      if (!volume)
        return {grpc::StatusCode::UNIMPLEMENTED, "Unimplemented"};
      // A request for 150 sets 100, and one for -5 sets 0.
      gain = std::clamp(request->gain(), 0.0, 100.0);
      return grpc::Status::OK;
    });
  }
  grpc::Status GetStreamingInfo(grpc::ServerContext *, const quarn::endpoint::Void *,
                                quarn::endpoint::StreamingInfo *info) override {
    return answer("GetStreamingInfo", [&] {
      info->set_samplerate(rate);
      info->set_buffer_size(512);
      info->set_supports_recording(true);
    });
  }

  // A forced status is returned before the call is counted. Otherwise the call is counted, its
  // client metadata replace the last call's, and one message holding a 512-sample buffer at level
  // is built. The script and end are copied so the writes below run without the lock.
  grpc::Status StartStreaming(
      grpc::ServerContext *context,
      grpc::ServerReaderWriter<quarn::endpoint::AudioBuffers, quarn::endpoint::AudioBuffers>
          *stream) override {
    std::vector<Block> script;
    std::optional<Answer> end;
    quarn::endpoint::AudioBuffers message;
    {
      std::lock_guard lock(mutex);
      if (const auto it = forced.find("StartStreaming"); it != forced.end())
        return it->second.status();
      ++streams;
      metadata.clear();
      for (const auto &[key, value] : context->client_metadata())
        metadata.emplace(std::string(key.data(), key.size()),
                         std::string(value.data(), value.size()));
      script = blocks;
      end = streamEnd;
      message.add_buffers()->mutable_samples()->Resize(512, level);
    }
    uint64_t next = 0;
    // A failed Write means the client has gone and stops the script. next follows the last block
    // sent, so blocks 0, 1, 3, 4 go on from 5.
    for (const Block &block : script) {
      message.set_index(block.index);
      message.set_is_discontinuous(block.discontinuous);
      if (!stream->Write(message))
        break;
      next = block.index + 1;
    }
    // A scripted ending closes the call right after the blocks.
    if (end)
      return end->status();
    message.set_is_discontinuous(false);
    // The endless stream sends contiguous blocks until the client cancels or the server shuts
    // down, ignoring each Write result. Only this path raises cancelledStreams.
    while (!context->IsCancelled()) {
      message.set_index(next++);
      stream->Write(message);
      std::this_thread::sleep_for(std::chrono::milliseconds(10)); // about one block's time
    }
    std::lock_guard lock(mutex);
    ++cancelledStreams;
    return grpc::Status::OK;
  }

  // Public so tests can lock it when they write forced or read streams and metadata.
  std::mutex mutex; // the fields are read on gRPC threads

private:
  // A forced answer wins over the body. A body returning void means OK, and a body returning a
  // Status decides the result itself, as with out-of-range indexes or a missing volume.
  template <class Body> grpc::Status answer(const std::string &method, Body body) {
    std::lock_guard lock(mutex);
    if (const auto it = forced.find(method); it != forced.end())
      return it->second.status();
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return grpc::Status::OK;
    } else {
      return body();
    }
  }
};

// A gRPC server on 127.0.0.1 at a port of the system's choice.
template <class Service> struct LoopbackServer {
  Service service;
  std::unique_ptr<grpc::Server> server;
  // Filled by BuildAndStart with the port the system chose. It stays 0 if the server could not
  // start, in which case server is null.
  int port = 0;

  LoopbackServer() {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(&service);
    server = builder.BuildAndStart();
  }
  // A deadline of now cancels calls still running, which ends the endless stream loop through
  // IsCancelled.
  ~LoopbackServer() { server->Shutdown(std::chrono::system_clock::now()); }
};

// Answers every method with the service's default: UNIMPLEMENTED.
class SilentService final : public EndpointDevice::Service {};

// Binds loopback port 0 to learn a free port, then closes the acceptor on return, so nothing
// listens there when the caller connects.
int unusedLoopbackPort() {
  asio::io_context io;
  asio::ip::tcp::acceptor probe(io, {asio::ip::address_v4::loopback(), 0});
  return probe.local_endpoint().port();
}

// Holds one scripted endpoint per test, started when the fixture is built, and one endpoint
// handle. TearDown disconnects the handle if a test left it open, so tests that disconnect
// themselves set it back to nullptr.
class Endpoint : public StartedEngine {
protected:
  void SetUp() override {
    StartedEngine::SetUp();
    ASSERT_NE(endpoint_.server, nullptr);
  }
  void TearDown() override {
    if (handle_ != nullptr) {
      EXPECT_EQ(brel_dev_disconnect(handle_), BREL_SUCCESS);
    }
    StartedEngine::TearDown();
  }

  brel_device *connectEndpoint(int port = 0) {
    // Port 0 means the scripted endpoint's own port; a relay passes its own port instead.
    EXPECT_EQ(brel_dev_zazadiv(&handle_, "127.0.0.1", port != 0 ? port : endpoint_.port),
              BREL_SUCCESS)
        << lastError();
    return handle_;
  }
  ScriptedEndpoint &script() { return endpoint_.service; }

  LoopbackServer<ScriptedEndpoint> endpoint_;
  brel_device *handle_ = nullptr;
};

// The device and microphone records come from the scripted fields: processor counts read 0 and the
// sample rate is the streaming rate. Gain writes reach the script and read back.
TEST_F(Endpoint, AnswersDeviceMicrophoneAndGainCallsFromTheEndpoint) {
  script().channels = 2;
  script().calibration = {{20, -1.5f}, {1000, 0}, {20000, 2}};
  connectEndpoint();

  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle_), BREL_SUCCESS) << lastError();
  EXPECT_STREQ(info.uuid, "0a1b2c3d-0000-4000-8000-00000000abcd");
  EXPECT_STREQ(info.manufacturer, "Scripted maker");
  EXPECT_STREQ(info.name, "Scripted input");
  EXPECT_STREQ(info.model, "PORTAUDIO");
  EXPECT_EQ(info.num_mics, 2);
  EXPECT_EQ(info.num_inputs, 0);
  EXPECT_EQ(info.num_speakers, 0);
  EXPECT_EQ(info.num_filter_slots, 0);
  EXPECT_EQ(info.sample_rate, 44100);

  brel_mic_info mic{};
  ASSERT_EQ(brel_dev_micinfo(&mic, handle_, 1), BREL_SUCCESS) << lastError();
  EXPECT_STREQ(mic.name, "Channel 2");
  ASSERT_NE(mic.mic_calibration, nullptr);
  const brel_calibration &c = *mic.mic_calibration;
  ASSERT_EQ(c.point_count, 3);
  EXPECT_EQ(std::vector<float>(c.frequencies, c.frequencies + 3),
            (std::vector<float>{20, 1000, 20000}));
  EXPECT_EQ(std::vector<float>(c.gains, c.gains + 3), (std::vector<float>{-1.5f, 0, 2}));

  // Preset to -1 so each field is seen to be written; only the range output is asked for.
  brel_gain_info range{-1, -1, -1};
  ASSERT_EQ(brel_dev_gaininfo(nullptr, &range, nullptr, handle_), BREL_SUCCESS);
  EXPECT_EQ((std::vector<double>{range.min, range.max, range.step}),
            (std::vector<double>{0, 100, 1}));

  double gain = 0;
  ASSERT_EQ(brel_dev_mic_gain(&gain, handle_), BREL_SUCCESS);
  EXPECT_EQ(gain, 50);
  ASSERT_EQ(brel_dev_set_mic_gain(handle_, 72), BREL_SUCCESS);
  EXPECT_EQ(script().gain, 72);
  ASSERT_EQ(brel_dev_mic_gain(&gain, handle_), BREL_SUCCESS);
  EXPECT_EQ(gain, 72);

  // Records handed out earlier stay readable while the connection is open.
  brel_mic_info first{};
  // Reading another microphone must not overwrite the strings of records returned earlier.
  ASSERT_EQ(brel_dev_micinfo(&first, handle_, 0), BREL_SUCCESS);
  EXPECT_STREQ(mic.name, "Channel 2");
  EXPECT_STREQ(first.name, "Channel 1");
  EXPECT_STREQ(info.name, "Scripted input");

  // After a disconnect no handle stays open. handle_ is cleared so TearDown does not disconnect
  // again.
  EXPECT_EQ(brel_dev_disconnect(handle_), BREL_SUCCESS);
  handle_ = nullptr;
  EXPECT_EQ(brel_test_open_handles(), 0);
}

// Attaching still succeeds. The range reads all zeros, and the gain calls give
// BREL_ENDPOINT_NOT_IMPLEMENTED with the status text as the last error.
TEST_F(Endpoint, AnInputWithoutVolumeControlStillAttaches) {
  script().volume = false;
  connectEndpoint();
  brel_gain_info range{-1, -1, -1};
  EXPECT_EQ(brel_dev_gaininfo(nullptr, &range, nullptr, handle_), BREL_SUCCESS);
  EXPECT_EQ((std::vector<double>{range.min, range.max, range.step}),
            (std::vector<double>{0, 0, 0}));
  double gain = -1;
  EXPECT_EQ(brel_dev_mic_gain(&gain, handle_), BREL_ENDPOINT_NOT_IMPLEMENTED);
  EXPECT_EQ(lastError(), "Unimplemented");
  EXPECT_EQ(brel_dev_set_mic_gain(handle_, 10), BREL_ENDPOINT_NOT_IMPLEMENTED);
}

// With the default single channel, microphone 1 is refused and the record's name stays null.
TEST_F(Endpoint, AMicrophoneTheEndpointLacksGivesTheStatusText) {
  connectEndpoint();
  brel_mic_info mic{};
  EXPECT_EQ(brel_dev_micinfo(&mic, handle_, 1), BREL_GENERAL_ERROR);
  EXPECT_EQ(lastError(), "Index is out of range");
  EXPECT_EQ(mic.name, nullptr);
}

// Each case forces GetMicGain to one status with its own text. The engine's code must follow the
// table, and the text must become the last error. The endpoint's codes 2000 to 2003 pass through,
// while 2004 falls to 1 like INVALID_ARGUMENT and INTERNAL.
TEST_F(Endpoint, StatusesBecomeEngineCodesAndTheirTextTheLastError) {
  connectEndpoint();
  struct Case {
    int status;
    int code;
  };
  for (const Case &c :
       {Case{grpc::StatusCode::RESOURCE_EXHAUSTED, 1002},
        Case{grpc::StatusCode::FAILED_PRECONDITION, 1003},
        Case{grpc::StatusCode::UNAUTHENTICATED, 1004},
        Case{grpc::StatusCode::PERMISSION_DENIED, 1004},
        Case{grpc::StatusCode::UNIMPLEMENTED, 9999}, Case{2000, 2000}, Case{2001, 2001},
        Case{2002, 2002}, Case{2003, 2003}, Case{grpc::StatusCode::DEADLINE_EXCEEDED, 4},
        Case{grpc::StatusCode::INVALID_ARGUMENT, 1}, Case{grpc::StatusCode::INTERNAL, 1},
        Case{2004, 1}}) {
    const std::string text = "status " + std::to_string(c.status);
    {
      // Locked because gRPC threads read forced.
      std::lock_guard lock(script().mutex);
      script().forced["GetMicGain"] = {c.status, text};
    }
    double gain = 0;
    EXPECT_EQ(brel_dev_mic_gain(&gain, handle_), c.code) << text;
    EXPECT_EQ(lastError(), text);
  }
}

// Processor calls on an endpoint handle must each give BREL_ENDPOINT_NOT_IMPLEMENTED. The calls
// run while the vector is built, in the order listed. Unsubscribing still succeeds.
TEST_F(Endpoint, OnlyTheEndpointsCallsAnswerOnItsHandle) {
  connectEndpoint();
  int value = 0;
  double gain = 0;
  brel_speaker_info speaker{};
  brel_device_caps caps{};
  brel_input_info input{};
  brel_slot_info slot{};
  int32_t count = 0;
  Notifications notifications;
  const std::vector<std::pair<const char *, int>> calls{
      {"subscribe", brel_dev_subscribe(handle_, &notifications, &Notifications::callback)},
      {"speakerinfo", brel_dev_speakerinfo(&speaker, handle_, 0)},
      {"devicecaps", brel_dev_devicecaps(&caps, handle_)},
      {"inputinfo", brel_dev_inputinfo(&input, handle_, 0)},
      {"slotinfo", brel_dev_slotinfo(&slot, handle_, 0)},
      {"speaker_gain", brel_dev_speaker_gain(&gain, handle_)},
      {"set_speaker_gain", brel_dev_set_speaker_gain(handle_, -20)},
      {"stim_gain", brel_dev_stim_gain(&gain, handle_, 0)},
      {"active_slot", brel_dev_active_slot(&value, handle_)},
      {"set_processing_state", brel_dev_set_processing_state(handle_, 1)},
      {"set_measurement_mode", brel_dev_set_measurement_mode(handle_, 1)},
      {"play_stimuli", brel_dev_play_stimuli(handle_, 0)},
      {"params_get_count", brel_params_get_count(handle_, &count)},
  };
  for (const auto &[name, code] : calls)
    EXPECT_EQ(code, BREL_ENDPOINT_NOT_IMPLEMENTED) << name;
  EXPECT_EQ(brel_dev_unsubscribe(handle_, &notifications, &Notifications::callback), BREL_SUCCESS);
}

TEST_F(Endpoint, ZazadivFailsWhenNoEndpointAnswers) {
  // A port nothing listens on. The error text must start with the call name, the address and that
  // port, checked with rfind at position 0.
  const int closed = unusedLoopbackPort();
  brel_device *handle = nullptr;
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", closed), BREL_NETWORK_ERROR);
  EXPECT_EQ(lastError().rfind(
                "brel_dev_zazadiv: no device answers at 127.0.0.1:" + std::to_string(closed), 0),
            0u)
      << lastError();
  // An address text never picks another transport, and ports stay in range.
  for (const char *address : {"unix:/tmp/endpoint", "127.0.0.1/x", ""})
    EXPECT_EQ(brel_dev_zazadiv(&handle, address, endpoint_.port), BREL_NETWORK_ERROR) << address;
  // 70000 is above the highest TCP port, 65535.
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 70000), BREL_NETWORK_ERROR);
  // No failed attempt writes a handle.
  EXPECT_EQ(handle, nullptr);

  // A server that speaks the protocol but is no endpoint.
  LoopbackServer<SilentService> silent;
  // A server with no methods answers UNIMPLEMENTED, which attaching reports as not implemented. A
  // PERMISSION_DENIED from GetDeviceInfo becomes BREL_ENDPOINT_AUTH_ERROR with the status text.
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", silent.port), BREL_ENDPOINT_NOT_IMPLEMENTED);
  script().forced["GetDeviceInfo"] = {grpc::StatusCode::PERMISSION_DENIED, "denied"};
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", endpoint_.port), BREL_ENDPOINT_AUTH_ERROR);
  EXPECT_EQ(lastError(), "denied");
  EXPECT_EQ(handle, nullptr);
  // The failed attempts must leave no handle open.
  EXPECT_EQ(brel_test_open_handles(), 0);
}

TEST_F(Endpoint, ReachedThroughARelay) {
  quarnproxy_proxy *relay = nullptr;
  // The relay listens on a port of its own and forwards to the scripted endpoint. Device info and
  // a gain write must cross it in both directions.
  ASSERT_EQ(quarnproxy_register_proxy(&relay, "127.0.0.1", endpoint_.port), QUARNPROXY_SUCCESS);
  int port = 0;
  ASSERT_EQ(quarnproxy_get_port(relay, &port), QUARNPROXY_SUCCESS);
  connectEndpoint(port);
  brel_device_info info{};
  ASSERT_EQ(brel_dev_deviceinfo(&info, handle_), BREL_SUCCESS) << lastError();
  EXPECT_STREQ(info.name, "Scripted input");
  ASSERT_EQ(brel_dev_set_mic_gain(handle_, 30), BREL_SUCCESS);
  EXPECT_EQ(script().gain, 30);
  EXPECT_EQ(brel_dev_disconnect(handle_), BREL_SUCCESS);
  handle_ = nullptr;
  EXPECT_EQ(quarnproxy_destroy_proxy(relay), QUARNPROXY_SUCCESS);
}

// Uses a processor and the scripted endpoint together: monitoring during stimulus playback shows
// the endpoint's volume in the level. Gain 100 gives -40 dB. Gain 10 is a tenth of the amplitude,
// and 20·log10(0.1) = −20 dB, so the level drops to -60 dB.
TEST_F(Endpoint, MeasurementsRecordThroughTheEndpointAtItsRateAndVolume) {
  brel_device *processor = connect();
  connectEndpoint();
  ASSERT_EQ(brel_dev_set_mic_gain(handle_, 100), BREL_SUCCESS);
  const brel_measure_options options{processor, handle_, nullptr, {0, 0}};
  brel_measurement *m = nullptr;
  ASSERT_EQ(brel_measure_create(&m, TAMSEL_KESTRO_ROOM_CORRECTION, &options), BREL_SUCCESS)
      << lastError();
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_monitor(m), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_play_stimuli(processor, 0), BREL_SUCCESS);
  const auto level = [&] {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    return d.rms_level;
  };
  EXPECT_NEAR(level(), -40, 1.0); // master -40, stimulus 0, the input at full volume
  ASSERT_EQ(brel_dev_set_mic_gain(handle_, 10), BREL_SUCCESS);
  EXPECT_NEAR(level(), -60, 1.0); // a tenth of the volume
  brel_dev_cancel_stimuli(processor);
  // Cancel, then flush to wait for the end before destroying.
  brel_measure_cancel(m);
  brel_measure_flush(m);
  brel_measure_destroy(m);
  brel_dev_disconnect(processor);
}

// A measurement that records through the scripted endpoint.
class EndpointRecording : public Endpoint {
protected:
  // Steps run at a hundredth of their time, and the measurement is made from a processor and the
  // scripted endpoint.
  void SetUp() override {
    Endpoint::SetUp();
    ASSERT_EQ(brel_test_measure_controls(R"({"timeScale": 0.01})"), BREL_SUCCESS);
    processor_ = connect();
    m_ = createMeasurement(processor_, connectEndpoint());
  }
  void TearDown() override {
    // The measurement is destroyed before its devices are disconnected; Endpoint::TearDown then
    // disconnects the endpoint handle.
    brel_measure_destroy(m_);
    brel_dev_disconnect(processor_);
    brel_test_reset_controls();
    Endpoint::TearDown();
  }

  brel_measurement_details details() {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m_, &d), BREL_SUCCESS);
    return d;
  }

  brel_device *processor_ = nullptr;
  brel_measurement *m_ = nullptr;
};

TEST_F(EndpointRecording, MonitoringAndRecordingStreamTheInputAndCloseTheirCall) {
  // A constant 0.1 gives 20·log10(0.1) = −20 dBFS.
  script().level = 0.1f; // -20 dBFS
  ASSERT_EQ(brel_measure_monitor(m_), BREL_SUCCESS);
  EXPECT_TRUE(eventually([&] { return std::fabs(details().rms_level + 20) < 0.5; }))
      << "monitoring shows the endpoint's input: " << details().rms_level;
  {
    std::lock_guard lock(script().mutex);
    // One stream so far, and the metadata of that monitoring call carry the FIFO length and the
    // data-loss flag.
    EXPECT_EQ(script().streams, 1);
    const auto value = [&](const char *key) {
      const auto it = script().metadata.find(key);
      return it == script().metadata.end() ? std::string("(none)") : it->second;
    };
    EXPECT_EQ(value("fifo-length-ms"), "1000");
    EXPECT_EQ(value("ignore-data-loss"), "0") << "an overflow must reach the recording";
  }
  EXPECT_EQ(brel_measure_cancel(m_), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m_), BREL_CANCELLED);
  // Cancelling the monitoring must cancel the gRPC call, which the endless loop counts.
  EXPECT_TRUE(eventually([&] { return script().cancelled() == 1; }))
      << "the endpoint sees the call end with the monitoring";

  script().level = 0;
  // Recording opens a second call, and its flush ending must likewise cancel it.
  ASSERT_EQ(brel_measure_spectrum(m_, 0), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m_), BREL_SUCCESS) << lastError();
  EXPECT_TRUE(eventually([&] { return script().cancelled() == 2; }))
      << "the endpoint sees the call end with the recording";
  // The second call's blocks start again at index 0, so no gap is counted across calls.
  EXPECT_EQ(details().lost_samples, 0) << "each call numbers its blocks from 0";
  ASSERT_EQ(brel_measure_process(m_), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m_), BREL_SUCCESS);
  const brel_system &responses = *details().impulse_responses;
  ASSERT_EQ(responses.num_rows * responses.num_columns, 6);
  // The impulse responses carry the endpoint's 44100 rate.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(responses.elements[i].sample_rate, 44100) << "the endpoint's rate";
  std::lock_guard lock(script().mutex);
  EXPECT_EQ(script().streams, 2);
}

// The scripted stream sends blocks 0 and 1 as discontinuous, skips 2, sends 3 and 4, then ends
// with the endpoint's overflow code. Flush must return the overflow error, the three losses must
// be counted, and nothing must be left to process.
TEST_F(EndpointRecording, LostBlocksCountAndTheStreamsEndingReachesTheFirstFlush) {
  ASSERT_EQ(brel_test_measure_controls(R"({"manualGrowth": true})"), BREL_SUCCESS);
  // Two discontinuous blocks and one gap in the index, then the endpoint's FIFO overflows.
  script().blocks = {{0, true}, {1, true}, {3, false}, {4, false}};
  script().streamEnd = Answer{2001, "FIFO overflow"};
  ASSERT_EQ(brel_measure_spectrum(m_, 0), BREL_SUCCESS);
  EXPECT_EQ(brel_measure_flush(m_), BREL_ENDPOINT_REC_FIFO_OVERFLOW_ERROR);
  EXPECT_NE(lastError().find("FIFO overflow"), std::string::npos) << lastError();
  EXPECT_EQ(details().lost_samples, 3);
  EXPECT_EQ(brel_measure_process(m_), BREL_BAD_STATE_ERROR) << "nothing waits to be processed";

  // Every ending status, for both operations that stream, after the running state's least time.
  script().blocks.clear();
  // Endpoint codes 2000 to 2003 pass through; RESOURCE_EXHAUSTED becomes BREL_ENDPOINT_BUSY.
  const struct {
    int status;
    int code;
  } endings[] = {{2000, 2000},
                 {2001, 2001},
                 {2002, 2002},
                 {2003, 2003},
                 {grpc::StatusCode::RESOURCE_EXHAUSTED, BREL_ENDPOINT_BUSY}};
  for (const auto &ending : endings) {
    for (const bool monitoring : {false, true}) {
      // Names the failing case in messages.
      SCOPED_TRACE(std::to_string(ending.code) + (monitoring ? " monitoring" : " recording"));
      {
        std::lock_guard lock(script().mutex);
        // Locked because a gRPC thread reads streamEnd when the next call starts.
        script().streamEnd = Answer{ending.status, "ended"};
      }
      const auto started = std::chrono::steady_clock::now();
      ASSERT_EQ(monitoring ? brel_measure_monitor(m_) : brel_measure_spectrum(m_, 1), BREL_SUCCESS);
      EXPECT_EQ(brel_measure_state(m_),
                monitoring ? BREL_MEASURE_MONITORING : BREL_MEASURE_RECORDING);
      EXPECT_EQ(brel_measure_flush(m_), ending.code);
      // The step must run for at least 50 ms even though the stream ends at once, and afterwards
      // the measurement must be READY again.
      EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
      EXPECT_EQ(brel_measure_state(m_), BREL_MEASURE_READY);
    }
  }
}

// The recording-endpoint library's own endpoint, on a loopback input in a process of its own.
class TapwellEndpoint : public StartedEngine {
protected:
  // Undoes the description a test loaded, as well as the controls.
  void TearDown() override {
    brel_test_reset_controls();
    brel_test_load_description(nullptr);
    StartedEngine::TearDown();
  }
};

// A client of the test's own on the endpoint's streaming call.
class StreamProbe {
public:
  // Opens its own channel and streaming call on construction. stub_ and context_ are declared
  // before stream_, so they are built first and the stream's initialiser can use them.
  explicit StreamProbe(int port)
      : channel_(grpc::CreateChannel("127.0.0.1:" + std::to_string(port),
                                     grpc::InsecureChannelCredentials())),
        stub_(EndpointDevice::NewStub(channel_)), stream_(stub_->StartStreaming(&context_)) {}
  // An unfinished call is cancelled and then finished, so no call stays open after the probe.
  ~StreamProbe() {
    if (!finished_) {
      context_.TryCancel();
      stream_->Finish();
    }
  }
  // True when the endpoint streams to this client; else `refusal` is why not.
  bool streams(grpc::Status &refusal) {
    // Reading one block means the endpoint streams to this probe. Otherwise Finish returns the
    // refusal, and the destructor has nothing left to close.
    quarn::endpoint::AudioBuffers block;
    if (stream_->Read(&block))
      return true;
    refusal = stream_->Finish();
    finished_ = true;
    return false;
  }

private:
  std::shared_ptr<grpc::Channel> channel_;
  std::unique_ptr<EndpointDevice::Stub> stub_;
  grpc::ClientContext context_;
  std::unique_ptr<
      grpc::ClientReaderWriter<quarn::endpoint::AudioBuffers, quarn::endpoint::AudioBuffers>>
      stream_;
  bool finished_ = false;
};

// The processor description is set to 44100 while the loopback endpoint runs at 48000, so
// responses at 48000 show the recording used the endpoint's rate. While the recording holds the
// stream, a second client is refused with RESOURCE_EXHAUSTED. Afterwards another client gets the
// stream, and a new recording is refused at its flush.
TEST_F(TapwellEndpoint, RecordsOneRealStreamPerRecordingAtTheEndpointsRate) {
  // The processor runs at another rate than the endpoint, so the elements show whose they carry.
  auto description = nlohmann::json::parse(brel_test_default_description());
  description["device"]["sampleRate"] = 44100;
  ASSERT_EQ(brel_test_load_description(description.dump().c_str()), BREL_SUCCESS) << lastError();
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start({"--input-tone", "0.1"})) << host.error().toStdString();
  brel_device *processor = connect();
  brel_device *endpoint = connect(host.port());
  brel_measurement *m = createMeasurement(processor, endpoint);
  ASSERT_EQ(brel_test_measure_controls(R"({"manualGrowth": true})"), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_spectrum(m, 0), BREL_SUCCESS);
  // A sine of peak 0.1 has RMS 0.1/√2 ≈ 0.0707, and 20·log10(0.0707) ≈ −23 dBFS.
  const auto rms = [&] {
    brel_measurement_details d{};
    EXPECT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
    return d.rms_level;
  };
  // A sine of amplitude 0.1 on the loopback input: -23 dBFS.
  EXPECT_TRUE(eventually([&] { return std::fabs(rms() + 23) < 0.5; }))
      << "the recording hears the endpoint's input: " << rms();
  grpc::Status refusal;
  // A temporary probe reads once; if it is refused, its status lands in refusal.
  EXPECT_FALSE(StreamProbe(host.port()).streams(refusal)) << "the recording holds the stream";
  EXPECT_EQ(refusal.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
  brel_test_grow_recording(int64_t(1) << 30);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS) << lastError();
  ASSERT_EQ(brel_measure_process(m), BREL_SUCCESS);
  ASSERT_EQ(brel_measure_flush(m), BREL_SUCCESS);
  brel_measurement_details d{};
  ASSERT_EQ(brel_measure_details(m, &d), BREL_SUCCESS);
  ASSERT_EQ(d.impulse_responses->num_rows * d.impulse_responses->num_columns, 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(d.impulse_responses->elements[i].sample_rate, 48000);

  // The recording closed its call: another client gets the stream, and while it streams a
  // recording is refused at its first flush.
  std::unique_ptr<StreamProbe> other;
  // Retried until a fresh probe streams. Each refused probe is already finished, and the one left
  // in other holds the stream.
  EXPECT_TRUE(eventually([&] {
    other = std::make_unique<StreamProbe>(host.port());
    return other->streams(refusal);
  }));
  ASSERT_EQ(brel_measure_spectrum(m, 1), BREL_SUCCESS);
  // The endpoint is busy with the probe, so the recording fails at its first flush with the
  // endpoint's text.
  EXPECT_EQ(brel_measure_flush(m), BREL_ENDPOINT_BUSY);
  EXPECT_NE(lastError().find("Resource busy"), std::string::npos) << lastError();
  // Releasing the probe cancels its call.
  other.reset();

  brel_measure_destroy(m);
  EXPECT_EQ(brel_dev_disconnect(endpoint), BREL_SUCCESS);
  EXPECT_EQ(brel_dev_disconnect(processor), BREL_SUCCESS);
}

// The same checks run directly and through a relay. The loopback input has two channels, so
// microphone 2 is out of range. A different gain on each pass (80, then 35) keeps the first pass's
// value from satisfying the second.
TEST_F(TapwellEndpoint, AnswersDirectlyAndThroughARelay) {
  tamsel::test::TestEndpoint host;
  ASSERT_TRUE(host.start()) << host.error().toStdString();
  quarnproxy_proxy *relay = nullptr;
  ASSERT_EQ(quarnproxy_register_proxy(&relay, "127.0.0.1", host.port()), QUARNPROXY_SUCCESS);
  int relayPort = 0;
  ASSERT_EQ(quarnproxy_get_port(relay, &relayPort), QUARNPROXY_SUCCESS);

  for (const int port : {host.port(), relayPort}) {
    SCOPED_TRACE(port == relayPort ? "through the relay" : "directly");
    brel_device *handle = nullptr;
    ASSERT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", port), BREL_SUCCESS) << lastError();

    brel_device_info info{};
    ASSERT_EQ(brel_dev_deviceinfo(&info, handle), BREL_SUCCESS) << lastError();
    EXPECT_STREQ(info.manufacturer, "Tamsel Research AB");
    EXPECT_STREQ(info.name, "Loopback-1");
    EXPECT_EQ(info.num_mics, 2); // every channel of the two-channel loopback input
    EXPECT_EQ(info.num_speakers, 0);
    EXPECT_EQ(info.sample_rate, 48000);
    // A UUID in text form is 36 characters long.
    EXPECT_EQ(std::string(info.uuid).size(), 36u);

    brel_mic_info mic{};
    ASSERT_EQ(brel_dev_micinfo(&mic, handle, 0), BREL_SUCCESS) << lastError();
    ASSERT_NE(mic.name, nullptr);
    EXPECT_STRNE(mic.name, "");
    EXPECT_EQ(mic.mic_calibration, nullptr);
    EXPECT_EQ(brel_dev_micinfo(&mic, handle, 2), BREL_GENERAL_ERROR);
    EXPECT_EQ(lastError(), "Index is out of range");

    brel_gain_info range{};
    ASSERT_EQ(brel_dev_gaininfo(nullptr, &range, nullptr, handle), BREL_SUCCESS) << lastError();
    EXPECT_EQ((std::vector<double>{range.min, range.max, range.step}),
              (std::vector<double>{0, 100, 1}));
    const double wanted = port == relayPort ? 35 : 80;
    ASSERT_EQ(brel_dev_set_mic_gain(handle, wanted), BREL_SUCCESS) << lastError();
    double gain = -1;
    ASSERT_EQ(brel_dev_mic_gain(&gain, handle), BREL_SUCCESS) << lastError();
    EXPECT_EQ(gain, wanted);

    EXPECT_EQ(brel_dev_disconnect(handle), BREL_SUCCESS);
  }
  EXPECT_EQ(quarnproxy_destroy_proxy(relay), QUARNPROXY_SUCCESS);
}

} // namespace

#include "PortAudio.h"
#include "DeviceManager.h"
#include "KaudioTestSupport.h"
#include "PortAudioTesting.h"
#include "TestSupport.h"
#include "kaudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

using kaudio::AudioBufferView;

using kaudiotest::errorOf;

namespace {

// A PortAudio whose host APIs, devices and answers the test writes.
struct Script {
  std::deque<std::string> texts; // stable storage for the names
  std::vector<PaHostApiInfo> hostApis;
  std::vector<PaDeviceInfo> devices;
  PaHostApiIndex defaultHostApi = 0;
  PaError initResult = paNoError;
  PaError openResult = paNoError;
  PaError startResult = paNoError;
  int initCalls = 0, terminateCalls = 0, openCalls = 0, startCalls = 0, stopCalls = 0,
      closeCalls = 0;
  PaStreamParameters input{};
  bool hadOutputParameters = false;
  double rate = 0;
  unsigned long frames = 0;
  PaStreamFlags flags = 0;
  bool hadWasapiInfo = false;
  dminternal::WasapiStreamInfo wasapi;
  PaStreamCallback *callback = nullptr;
  void *userData = nullptr;
  int streamObject = 0;

  const char *text(const std::string &value) { return texts.emplace_back(value).c_str(); }

  PaHostApiIndex addHostApi(PaHostApiTypeId type, const std::string &name) {
    PaHostApiInfo info{};
    info.structVersion = 1;
    info.type = type;
    info.name = text(name);
    info.defaultInputDevice = paNoDevice;
    info.defaultOutputDevice = paNoDevice;
    hostApis.push_back(info);
    return static_cast<PaHostApiIndex>(hostApis.size() - 1);
  }

  PaDeviceIndex addDevice(const std::string &name, PaHostApiIndex hostApi, int inputs, int outputs,
                          double sampleRate = 44100, double low = 0.0058, double high = 0.0116) {
    PaDeviceInfo info{};
    info.structVersion = 2;
    info.name = text(name);
    info.hostApi = hostApi;
    info.maxInputChannels = inputs;
    info.maxOutputChannels = outputs;
    info.defaultLowInputLatency = low;
    info.defaultHighInputLatency = high;
    info.defaultSampleRate = sampleRate;
    devices.push_back(info);
    ++hostApis[static_cast<size_t>(hostApi)].deviceCount;
    return static_cast<PaDeviceIndex>(devices.size() - 1);
  }

  // Calls the stream callback as PortAudio's thread would, with two channels.
  int deliver(std::vector<float> &first, std::vector<float> &second, PaStreamCallbackFlags status) {
    const float *channels[2] = {first.data(), second.data()};
    return callback(channels, nullptr, first.size(), nullptr, status, userData);
  }
};

Script script;

const dminternal::PortAudioApi scriptedApi = {
    [] {
      ++script.initCalls;
      return script.initResult;
    },
    [] {
      ++script.terminateCalls;
      return PaError{paNoError};
    },
    [] { return script.defaultHostApi; },
    [](PaHostApiIndex index) -> const PaHostApiInfo * {
      if (index < 0 || static_cast<size_t>(index) >= script.hostApis.size())
        return nullptr;
      return &script.hostApis[static_cast<size_t>(index)];
    },
    [] { return static_cast<PaDeviceIndex>(script.devices.size()); },
    [](PaDeviceIndex index) -> const PaDeviceInfo * {
      if (index < 0 || static_cast<size_t>(index) >= script.devices.size())
        return nullptr;
      return &script.devices[static_cast<size_t>(index)];
    },
    [](PaStream **stream, const PaStreamParameters *input, const PaStreamParameters *output,
       double rate, unsigned long frames, PaStreamFlags flags, PaStreamCallback *callback,
       void *userData) {
      ++script.openCalls;
      script.input = *input;
      script.hadOutputParameters = output != nullptr;
      script.rate = rate;
      script.frames = frames;
      script.flags = flags;
      script.hadWasapiInfo = input->hostApiSpecificStreamInfo != nullptr;
      if (script.hadWasapiInfo)
        std::memcpy(&script.wasapi, input->hostApiSpecificStreamInfo, sizeof(script.wasapi));
      script.callback = callback;
      script.userData = userData;
      if (script.openResult != paNoError)
        return script.openResult;
      *stream = &script.streamObject;
      return PaError{paNoError};
    },
    [](PaStream *) {
      ++script.startCalls;
      return script.startResult;
    },
    [](PaStream *) {
      ++script.stopCalls;
      return PaError{paNoError};
    },
    [](PaStream *) {
      ++script.closeCalls;
      return PaError{paNoError};
    },
};

// Two host APIs; the default one holds a microphone and a speaker.
void useScriptedPortAudio(PaHostApiTypeId defaultType = paALSA) {
  const PaHostApiIndex alsa = script.addHostApi(defaultType, "ALSA");
  const PaHostApiIndex jack = script.addHostApi(paJACK, "JACK");
  const PaDeviceIndex mic = script.addDevice("Mic", alsa, 2, 0);
  script.addDevice("Speakers", alsa, 0, 2, 48000, 0.01, 0.01);
  script.addDevice("Jack capture", jack, 2, 0);
  script.hostApis[static_cast<size_t>(alsa)].defaultInputDevice = mic;
  dminternal::testing::setConfiguration({});
  dminternal::testing::setPortAudioApi(&scriptedApi);
  setenv("KAUDIO_USE_PORTAUDIO", "ON", 1);
}

std::shared_ptr<dminternal::Device> internalDevice(const kaudio::AudioDevice &record) {
  return dminternal::DeviceManager::acquire()->findDevice(record.key);
}

struct KaudioPortAudio : ::testing::Test {
  void SetUp() override {
    useScriptedPortAudio();
    const auto devices = kaudio::getDevices();
    ASSERT_EQ(devices.size(), 2u);
    mic = devices[0];
  }
  kaudio::AudioDevice mic;
};

} // namespace

TEST_F(KaudioPortAudio, ListsEveryDeviceOfTheDefaultHostApi) {
  const auto devices = kaudio::getDevices();
  EXPECT_EQ(mic.name, "Mic [ALSA]");
  EXPECT_EQ(mic.type, kaudio::DeviceTypeId::PortAudio);
  EXPECT_EQ(mic.inputs, 2);
  EXPECT_EQ(mic.outputs, 0);
  EXPECT_TRUE(mic.isDefault);
  EXPECT_EQ(mic.key, kaudio::deviceKey("Mic [ALSA]", kaudio::DeviceTypeId::PortAudio, 2, 0));
  EXPECT_EQ(devices[1].name, "Speakers [ALSA]");
  EXPECT_EQ(devices[1].inputs, 0);
  EXPECT_EQ(devices[1].outputs, 2);
  EXPECT_FALSE(devices[1].isDefault);
  EXPECT_EQ(dminternal::DeviceManager::acquire()->deviceTypeIds(),
            std::vector<kaudio::DeviceTypeId>{kaudio::DeviceTypeId::PortAudio});

  EXPECT_EQ(kaudio::getDefaultSampleRate(mic), 44100.f);
  EXPECT_EQ(kaudio::getDefaultBufferSize(mic), 511); // 44100 x 11.6 ms, truncated
  EXPECT_EQ(kaudio::getSupportedSampleRates(mic), std::vector<float>{44100.f});
  EXPECT_EQ(kaudio::getSupportedBufferSizes(mic), (std::vector<int>{511, 255}));
  // Equal latencies give one buffer size.
  EXPECT_EQ(kaudio::getSupportedBufferSizes(devices[1]), std::vector<int>{480});
  EXPECT_EQ(kaudio::getInputChannelNames(mic), (std::vector<std::string>{"Input1", "Input2"}));
  EXPECT_EQ(internalDevice(devices[1])->outputChannelNames(),
            (std::vector<std::string>{"Output1", "Output2"}));
}

TEST_F(KaudioPortAudio, HasNoInputVolume) {
  EXPECT_FALSE(kaudio::hasInputVolume(mic));
  EXPECT_EQ(errorOf([&] { kaudio::getInputVolume(mic); }), "not supported");
  EXPECT_EQ(errorOf([&] { kaudio::setInputVolume(mic, 0.5f); }), "not supported");
  // Test-device features stay with the base.
  const auto device = internalDevice(mic);
  EXPECT_EQ(errorOf([&] { device->setTransferFunction({}); }),
            "transfer functions are not supported for this type of device");
  EXPECT_EQ(errorOf([&] { device->setNonRealtime(false); }),
            "non-realtime mode is not supported for this type of device");
  EXPECT_EQ(errorOf([&] { device->inputMute(); }), "not supported");
  device->setDirectLoopback(true);
}

TEST_F(KaudioPortAudio, SessionCapturesTheFirstChannel) {
  auto session = kaudio::openSession(mic, 48000.f, 480, {true, true}, {});
  EXPECT_EQ(script.openCalls, 1);
  EXPECT_EQ(script.input.device, 0);
  EXPECT_EQ(script.input.channelCount, 2);
  EXPECT_EQ(script.input.sampleFormat, paFloat32 | paNonInterleaved);
  EXPECT_DOUBLE_EQ(script.input.suggestedLatency, 0.0116);
  EXPECT_FALSE(script.hadWasapiInfo);
  EXPECT_FALSE(script.hadOutputParameters);
  EXPECT_EQ(script.rate, 48000.0);
  EXPECT_EQ(script.frames, 480u);
  EXPECT_EQ(script.flags, paNoFlag);
  EXPECT_EQ(kaudio::getSessionSampleRate(*session), 48000.f);
  EXPECT_EQ(kaudio::getSessionBufferSize(*session), 480);

  struct Block {
    size_t channels;
    size_t frames;
    float first;
    bool discontinuous;
  };
  std::vector<Block> blocks;
  auto token = kaudio::registerAudioCallback(*session, [&](const AudioBufferView<const float> &v) {
    blocks.push_back({v.channels.size(), v.frames(), v.channels[0][0], v.discontinuous});
  });
  std::vector<float> left(480, 0.25f);
  std::vector<float> right(480, -0.5f);
  EXPECT_EQ(script.deliver(left, right, 0), paContinue);
  for (const PaStreamCallbackFlags status : {paInputOverflow, paInputUnderflow, paPrimingOutput})
    EXPECT_EQ(script.deliver(left, right, status), paContinue);
  ASSERT_EQ(blocks.size(), 4u);
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].channels, 1u);
    EXPECT_EQ(blocks[i].frames, 480u);
    EXPECT_EQ(blocks[i].first, 0.25f);
    EXPECT_EQ(blocks[i].discontinuous, i > 0);
  }

  // One session at a time: any selected channel is more than the running stream's none.
  EXPECT_EQ(errorOf([&] {
              kaudio::openSession(mic, 48000.f, 480, {true, false}, {});
            }),
            "invalid input mask");
  token.reset();
  session.reset();
  EXPECT_EQ(script.stopCalls, 1);
  EXPECT_EQ(script.closeCalls, 1);
  EXPECT_FALSE(internalDevice(mic)->isRunning());
}

TEST_F(KaudioPortAudio, StartingARunningDeviceClosesTheOldStreamFirst) {
  const auto device = internalDevice(mic);
  device->start(48000.f, 480, {}, {});
  device->start(44100.f, 256, {}, {});
  EXPECT_EQ(script.openCalls, 2);
  EXPECT_EQ(script.stopCalls, 1);
  EXPECT_EQ(script.closeCalls, 1);
  EXPECT_EQ(device->bufferSize(), 256);
  device->stop();
  EXPECT_EQ(script.closeCalls, 2);
}

TEST_F(KaudioPortAudio, StreamFailuresLeaveTheDeviceClosed) {
  script.openResult = paInvalidDevice;
  EXPECT_EQ(errorOf([&] { kaudio::openSession(mic, 48000.f, 480, {true}, {}); }),
            "Failed to open PortAudio stream");
  script.openResult = paNoError;
  script.startResult = paDeviceUnavailable;
  EXPECT_EQ(errorOf([&] { kaudio::openSession(mic, 48000.f, 480, {true}, {}); }),
            "Failed to start PortAudio stream");
  EXPECT_EQ(script.closeCalls, 1);
  const auto device = internalDevice(mic);
  EXPECT_FALSE(device->isRunning());
  EXPECT_EQ(device->sessionCount(), 0);
  script.startResult = paNoError;
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  EXPECT_TRUE(device->isRunning());
}

TEST_F(KaudioPortAudio, ThrowingCallbackAbortsTheStreamAndReachesTheSession) {
  kaudiotest::RecordingSink sink;
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  auto token = kaudio::registerAudioCallback(
      *session, [](const AudioBufferView<const float> &) { throw std::runtime_error("full"); });
  std::vector<float> left(480), right(480);
  EXPECT_EQ(script.deliver(left, right, 0), paAbort);
  EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 0); }), "full");
}

TEST_F(KaudioPortAudio, ShutdownStopsStreamsAndTerminatesOnce) {
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  dminternal::testing::shutdownManager();
  EXPECT_EQ(script.closeCalls, 1);
  EXPECT_EQ(script.initCalls, 1);
  EXPECT_EQ(script.terminateCalls, 1);
  // The session outlives the type; closing it touches no stream.
  session.reset();
  EXPECT_EQ(script.closeCalls, 1);
}

TEST(KaudioPortAudioStart, FailedInitialisationKeepsNoManager) {
  useScriptedPortAudio();
  script.initResult = paNotInitialized;
  EXPECT_EQ(errorOf([] { kaudio::getDevices(); }), "PortAudio initialization failed");
  EXPECT_FALSE(dminternal::testing::managerExists());
  script.initResult = paNoError;
  EXPECT_EQ(kaudio::getDevices().size(), 2u);
  EXPECT_EQ(script.initCalls, 2);
}

// Run in a child: the stream settings a WASAPI host API would receive.
TEST(KaudioPortAudioStart, ChildAsksForTheModeOfTheEnvironment) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of WasapiHostApiModeFollowsTheEnvironment";
  if (std::getenv("KAUDIO_TEST_UNSET") != nullptr)
    unsetenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  useScriptedPortAudio(paWASAPI);
  const auto mic = kaudio::getDevices().at(0);
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  ASSERT_TRUE(script.hadWasapiInfo);
  EXPECT_EQ(script.wasapi.size, 72u);
  EXPECT_EQ(script.wasapi.hostApiType, paWASAPI);
  EXPECT_EQ(script.wasapi.version, 1u);
  EXPECT_EQ(script.wasapi.threadPriority, 6);
  EXPECT_EQ(script.wasapi.channelMask, 0u);
  EXPECT_EQ(std::to_string(script.wasapi.flags), std::getenv("KAUDIO_TEST_EXPECT"));
}

TEST(KaudioPortAudioStart, WasapiHostApiModeFollowsTheEnvironment) {
  kaudiotest::expectChildrenPass("KaudioPortAudioStart.ChildAsksForTheModeOfTheEnvironment",
                                 {{"KAUDIO_TEST_UNSET=1", "17"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=off", "17"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=OFF", "17"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=ON", "16"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=1", "16"}});
}

// Run in a child: the library itself, with whatever this machine has.
TEST(KaudioPortAudioStart, ChildUsesTheSystemLibrary) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of SystemLibraryListsWithoutFailing";
  unsetenv("KAUDIO_USE_PORTAUDIO");
  const auto devices = kaudio::getDevices();
  EXPECT_EQ(dminternal::DeviceManager::acquire()->deviceTypeIds(),
            std::vector<kaudio::DeviceTypeId>{kaudio::DeviceTypeId::PortAudio});
  for (const auto &device : devices) {
    EXPECT_EQ(device.type, kaudio::DeviceTypeId::PortAudio);
    EXPECT_NE(device.name.find(" ["), std::string::npos);
  }
  // Where there is a microphone, a session on it delivers audio.
  const auto input = std::find_if(devices.begin(), devices.end(),
                                  [](const kaudio::AudioDevice &d) { return d.inputs > 0; });
  if (input == devices.end())
    return;
  auto session =
      kaudio::openSession(*input, kaudio::getDefaultSampleRate(*input),
                          kaudio::getDefaultBufferSize(*input), std::vector<bool>(1, true), {});
  std::atomic<int> blocks{0};
  auto token =
      kaudio::registerAudioCallback(*session, [&](const AudioBufferView<const float> &view) {
        if (view.channels.size() == 1 && view.frames() > 0)
          ++blocks;
      });
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return blocks.load() > 0; }, std::chrono::seconds(5)))
      << input->name;
  kaudio::waitForAudio(*session, 0);
}

TEST(KaudioPortAudioStart, SystemLibraryListsWithoutFailing) {
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("KaudioPortAudioStart.ChildUsesTheSystemLibrary"));
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
  EXPECT_FALSE(result.crashed);
}

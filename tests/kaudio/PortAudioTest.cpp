/*
 * Exercises the PortAudio device type against a scripted PortAudio. The script records init, open,
 * start, stop, close and terminate calls and the stream parameters, and lets a test feed blocks to
 * the stream callback by hand. useScriptedPortAudio sets up two host APIs, the first holding a
 * microphone and speakers, and the fixture lists devices and keeps the microphone. The tests cover
 * listing and buffer sizes, channel selection, restarts, failures, shutdown, WASAPI stream
 * settings chosen by the environment, and a child process run against the system library.
 */
#include "PortAudio.h"
#include "DeviceManager.h"
#include "KaudioTestSupport.h"
#include "ScriptedPortAudio.h"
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

// Points at the scripted instance from the latest useScriptedPortAudio call; tests read its
// counters and recorded stream parameters through it.
kaudiotest::PortAudioScript *script = nullptr;

// Two host APIs; the default one holds a microphone and a speaker.
void useScriptedPortAudio(PaHostApiTypeId defaultType = paALSA) {
  script = &kaudiotest::useScriptedPortAudio();
  const PaHostApiIndex alsa = script->addHostApi(defaultType, "ALSA");
  const PaHostApiIndex jack = script->addHostApi(paJACK, "JACK");
  const PaDeviceIndex mic = script->addDevice("Mic", alsa, 2, 0);
  // Equal low and high latencies of 0.01 s at 48000 Hz give a single 480-frame buffer size.
  script->addDevice("Speakers", alsa, 0, 2, 48000, 0.01, 0.01);
  script->addDevice("Jack capture", jack, 2, 0);
  // Making Mic the host API's default input is what sets isDefault on its record.
  script->hostApis[static_cast<size_t>(alsa)].defaultInputDevice = mic;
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
  // Streams open inputs only: outside WASAPI a device records no outputs.
  EXPECT_EQ(devices[1].name, "Speakers [ALSA]");
  EXPECT_EQ(devices[1].inputs, 0);
  EXPECT_EQ(devices[1].outputs, 0);
  EXPECT_FALSE(devices[1].isDefault);
  EXPECT_EQ(dminternal::DeviceManager::acquire()->deviceTypeIds(),
            std::vector<kaudio::DeviceTypeId>{kaudio::DeviceTypeId::PortAudio});

  // The microphone's script defaults give 44100 Hz and a latency of 11.6 ms, so 44100 × 0.0116 =
  // 511.56 is truncated to 511. That latency is also the suggestedLatency passed when a stream is
  // opened.
  EXPECT_EQ(kaudio::getDefaultSampleRate(mic), 44100.f);
  EXPECT_EQ(kaudio::getDefaultBufferSize(mic), 511); // 44100 x 11.6 ms, truncated
  EXPECT_EQ(kaudio::getSupportedSampleRates(mic), std::vector<float>{44100.f});
  EXPECT_EQ(kaudio::getSupportedBufferSizes(mic), (std::vector<int>{511, 255}));
  // Equal latencies give one buffer size.
  EXPECT_EQ(kaudio::getSupportedBufferSizes(devices[1]), std::vector<int>{480});
  // Names are "Input" or "Output" followed by the channel number, counting from 1.
  EXPECT_EQ(kaudio::getInputChannelNames(mic), (std::vector<std::string>{"Input1", "Input2"}));
  EXPECT_EQ(internalDevice(devices[1])->outputChannelNames(), std::vector<std::string>{});
}

// ALSA's devices, its built-in card and "default" among them, have inputs and
// outputs; WASAPI has one device per capture or render endpoint.
TEST(KaudioPortAudioList, DuplexDevicesAreCaptureDevicesOutsideWasapi) {
  // Each case is a host API and the outputs and output names its duplex "default" device must
  // report.
  const struct {
    PaHostApiTypeId hostApi;
    int outputs;
    std::vector<std::string> outputNames;
  } cases[] = {{paALSA, 0, {}}, {paJACK, 0, {}}, {paWASAPI, 2, {"Output1", "Output2"}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.hostApi);
    auto &scripted = kaudiotest::useScriptedPortAudio();
    const PaHostApiIndex host = scripted.addHostApi(c.hostApi, "Host");
    scripted.addDevice("default", host, 2, 2);
    const auto devices = kaudio::getDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].inputs, 2);
    EXPECT_EQ(devices[0].outputs, c.outputs);
    EXPECT_EQ(internalDevice(devices[0])->outputChannelNames(), c.outputNames);
  }
}

// PortAudio devices support neither input volume nor mute. The base class rejects transfer
// functions and non-realtime mode, while setDirectLoopback is accepted without error.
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

// The stream opens every input of the device, float32 and non-interleaved, with the device's
// latency and the requested rate and size, which unlike loopback are used as given. A status of
// overflow, underflow or priming marks the block discontinuous; a zero status does not.
TEST_F(KaudioPortAudio, SessionOpensEveryInputOfTheDevice) {
  auto session = kaudio::openSession(mic, 48000.f, 480, {true, true}, {});
  EXPECT_EQ(script->openCalls, 1);
  EXPECT_EQ(script->input.device, 0);
  EXPECT_EQ(script->input.channelCount, 2);
  EXPECT_EQ(script->input.sampleFormat, paFloat32 | paNonInterleaved);
  EXPECT_DOUBLE_EQ(script->input.suggestedLatency, 0.0116);
  EXPECT_FALSE(script->hadWasapiInfo);
  EXPECT_FALSE(script->hadOutputParameters);
  EXPECT_EQ(script->rate, 48000.0);
  EXPECT_EQ(script->frames, 480u);
  EXPECT_EQ(script->flags, paNoFlag);
  EXPECT_EQ(kaudio::getSessionSampleRate(*session), 48000.f);
  EXPECT_EQ(kaudio::getSessionBufferSize(*session), 480);

  std::vector<bool> discontinuous;
  auto token = kaudio::registerAudioCallback(*session, [&](const AudioBufferView<const float> &v) {
    discontinuous.push_back(v.discontinuous);
  });
  const std::vector<std::vector<float>> block(2, std::vector<float>(480, 0.25f));
  EXPECT_EQ(script->deliver(block, 0), paContinue);
  for (const PaStreamCallbackFlags status : {paInputOverflow, paInputUnderflow, paPrimingOutput})
    EXPECT_EQ(script->deliver(block, status), paContinue);
  EXPECT_EQ(discontinuous, (std::vector<bool>{false, true, true, true}));

  // One session at a time: any selected channel is more than the running stream's none.
  EXPECT_EQ(errorOf([&] {
              kaudio::openSession(mic, 48000.f, 480, {true, false}, {});
            }),
            "invalid input mask");
  // The token and session are released before the stop and close counts are checked; closing the
  // session stops and closes the stream once.
  token.reset();
  session.reset();
  EXPECT_EQ(script->stopCalls, 1);
  EXPECT_EQ(script->closeCalls, 1);
  EXPECT_FALSE(internalDevice(mic)->isRunning());
}

// The stream opens every input; each block carries the session's selection
// of them, in channel order, or all of them when nothing is selected.
TEST(KaudioPortAudioCapture, BlocksCarryTheSelectedChannels) {
  // Channel n is filled with the value n, so the first sample of each delivered channel tells
  // which input it came from. A two-entry mask on eight inputs selects the first two.
  const struct {
    std::vector<bool> selection;
    std::vector<float> delivered; // first sample of each channel of a block
  } cases[] = {
      {std::vector<bool>(8, true), {0, 1, 2, 3, 4, 5, 6, 7}},
      {{false, false, true, false, false, true, false, false}, {2, 5}},
      {{false, false, false, false, false, false, false, true}, {7}},
      {{true, true}, {0, 1}},
      {{}, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.selection));
    auto &scripted = kaudiotest::useScriptedPortAudio();
    scripted.addDevice("Interface", scripted.addHostApi(paALSA, "ALSA"), 8, 8);
    const auto device = kaudio::getDevices().at(0);
    auto session = kaudio::openSession(device, 48000.f, 256, c.selection, {});
    EXPECT_EQ(scripted.input.channelCount, 8);
    std::vector<std::vector<float>> blocks;
    size_t frames = 0;
    auto token =
        kaudio::registerAudioCallback(*session, [&](const AudioBufferView<const float> &view) {
          std::vector<float> firsts;
          for (const auto &channel : view.channels)
            firsts.push_back(channel[0]);
          blocks.push_back(firsts);
          frames = view.frames();
        });
    std::vector<std::vector<float>> input;
    for (int channel = 0; channel < 8; ++channel)
      input.emplace_back(256, static_cast<float>(channel));
    ASSERT_EQ(scripted.deliver(input), paContinue);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], c.delivered);
    EXPECT_EQ(frames, 256u);
  }
}

// Starting a running device stops and closes its old stream before opening the new one. The buffer
// size follows the latest start, and stop closes the second stream.
TEST_F(KaudioPortAudio, StartingARunningDeviceClosesTheOldStreamFirst) {
  const auto device = internalDevice(mic);
  device->start(48000.f, 480, {}, {});
  device->start(44100.f, 256, {}, {});
  EXPECT_EQ(script->openCalls, 2);
  EXPECT_EQ(script->stopCalls, 1);
  EXPECT_EQ(script->closeCalls, 1);
  EXPECT_EQ(device->bufferSize(), 256);
  device->stop();
  EXPECT_EQ(script->closeCalls, 2);
}

// A failed open leaves nothing to close, while a failed start closes the opened stream, giving one
// close in total. Either way the device stays stopped with no sessions, and a later open succeeds.
TEST_F(KaudioPortAudio, StreamFailuresLeaveTheDeviceClosed) {
  script->openResult = paInvalidDevice;
  EXPECT_EQ(errorOf([&] { kaudio::openSession(mic, 48000.f, 480, {true}, {}); }),
            "Failed to open PortAudio stream");
  script->openResult = paNoError;
  script->startResult = paDeviceUnavailable;
  EXPECT_EQ(errorOf([&] { kaudio::openSession(mic, 48000.f, 480, {true}, {}); }),
            "Failed to start PortAudio stream");
  EXPECT_EQ(script->closeCalls, 1);
  const auto device = internalDevice(mic);
  EXPECT_FALSE(device->isRunning());
  EXPECT_EQ(device->sessionCount(), 0);
  script->startResult = paNoError;
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  EXPECT_TRUE(device->isRunning());
}

// A throwing session callback makes the stream callback return paAbort. The error is kept for the
// session, and waitForAudio with a zero timeout rethrows it.
TEST_F(KaudioPortAudio, ThrowingCallbackAbortsTheStreamAndReachesTheSession) {
  kaudiotest::RecordingSink sink;
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  auto token = kaudio::registerAudioCallback(
      *session, [](const AudioBufferView<const float> &) { throw std::runtime_error("full"); });
  EXPECT_EQ(script->deliver({std::vector<float>(480), std::vector<float>(480)}), paAbort);
  EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 0); }), "full");
}

// Shutdown closes the running stream and terminates PortAudio once. Closing the session afterwards
// makes no further close call.
TEST_F(KaudioPortAudio, ShutdownStopsStreamsAndTerminatesOnce) {
  auto session = kaudio::openSession(mic, 48000.f, 480, {true}, {});
  dminternal::testing::shutdownManager();
  EXPECT_EQ(script->closeCalls, 1);
  EXPECT_EQ(script->initCalls, 1);
  EXPECT_EQ(script->terminateCalls, 1);
  // The session outlives the type; closing it touches no stream.
  session.reset();
  EXPECT_EQ(script->closeCalls, 1);
}

// A failed initialisation surfaces as an error and leaves no manager. The next getDevices
// initialises again and lists both devices.
TEST(KaudioPortAudioStart, FailedInitialisationKeepsNoManager) {
  useScriptedPortAudio();
  script->initResult = paNotInitialized;
  EXPECT_EQ(errorOf([] { kaudio::getDevices(); }), "PortAudio initialization failed");
  EXPECT_FALSE(dminternal::testing::managerExists());
  script->initResult = paNoError;
  EXPECT_EQ(kaudio::getDevices().size(), 2u);
  EXPECT_EQ(script->initCalls, 2);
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
  ASSERT_TRUE(script->hadWasapiInfo);
  EXPECT_EQ(script->wasapi.size, 72u);
  EXPECT_EQ(script->wasapi.hostApiType, paWASAPI);
  EXPECT_EQ(script->wasapi.version, 1u);
  EXPECT_EQ(script->wasapi.threadPriority, 6);
  EXPECT_EQ(script->wasapi.channelMask, 0u);
  EXPECT_EQ(std::to_string(script->wasapi.flags), std::getenv("KAUDIO_TEST_EXPECT"));
}

TEST(KaudioPortAudioStart, WasapiHostApiModeFollowsTheEnvironment) {
  // Unset, "off" and "OFF" expect one flags value; "ON" and "1" expect the other.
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
  // Removes the override so the type is chosen the way it is without the variable.
  unsetenv("KAUDIO_USE_PORTAUDIO");
  const auto devices = kaudio::getDevices();
  EXPECT_EQ(dminternal::DeviceManager::acquire()->deviceTypeIds(),
            std::vector<kaudio::DeviceTypeId>{kaudio::DeviceTypeId::PortAudio});
  for (const auto &device : devices) {
    EXPECT_EQ(device.type, kaudio::DeviceTypeId::PortAudio);
    // Every listed name carries a " [" host API suffix, as in "Mic [ALSA]".
    EXPECT_NE(device.name.find(" ["), std::string::npos);
  }
  // Where there is a microphone, a session on it delivers audio.
  const auto input = std::find_if(devices.begin(), devices.end(),
                                  [](const kaudio::AudioDevice &d) { return d.inputs > 0; });
  // A machine with no input device passes after the listing checks alone.
  if (input == devices.end())
    return;
  // Opens the device at its own default rate and buffer size, selecting only the first input.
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
  // A zero-timeout wait rethrows any error the stream stored, which fails the child.
  kaudio::waitForAudio(*session, 0);
}

// Runs the test above in a child process against the real library and adds its output to any
// failure message.
TEST(KaudioPortAudioStart, SystemLibraryListsWithoutFailing) {
  const auto result = tamsel::test::runSelfAsChild(
      QStringLiteral("KaudioPortAudioStart.ChildUsesTheSystemLibrary"));
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
  EXPECT_FALSE(result.crashed);
}

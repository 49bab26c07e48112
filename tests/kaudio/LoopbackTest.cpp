/*
 * Exercises the loopback test device through the public kaudio API and through the manager's
 * internal device objects. It covers the constructor's argument checks and the buffer-size ladder.
 * It also covers the six listed devices and their fixed properties, and sessions driven by a
 * transfer function, input gain and mute, non-realtime mode, a throwing callback, and process exit
 * with a session still open. The KaudioLoopback fixture limits the manager to loopback devices
 * before each test. Capture gathers what a session's audio callback delivers under a mutex, so the
 * test thread can read it while the device thread keeps writing.
 */
#include "Loopback.h"
#include "DeviceManager.h"
#include "KaudioTestSupport.h"
#include "TestSupport.h"
#include "kaudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono;
using kaudio::AudioBufferView;

namespace {

// Builds a Loopback with id 1 and returns the invalid_argument message, or an empty string when
// construction succeeds. The device goes out of scope at once, so nothing stays running.
std::string constructionError(int inputs, int outputs, float rate, int frames) {
  try {
    dminternal::Loopback device(1, inputs, outputs, rate, frames);
    return "";
  } catch (const std::invalid_argument &e) {
    return e.what();
  }
}

// Maps a public device record to the manager's internal device by key, which gives the tests
// access to test-only operations such as transfer functions, mute and non-realtime mode.
std::shared_ptr<dminternal::Device> internalDevice(const kaudio::AudioDevice &record) {
  return dminternal::DeviceManager::acquire()->findDevice(record.key);
}

// Captured blocks of one session, with the first sample of each channel.
struct Capture {
  // Guards every field below, because the callback runs on the device's audio thread while the
  // test thread reads through count() or by taking this lock itself.
  std::mutex lock;
  int blocks = 0;
  size_t frames = 0;
  size_t channels = 0;
  std::vector<float> lastBlockFirstChannel;

  // The lambda captures this, so the Capture must outlive the token from registerAudioCallback;
  // each test declares the Capture before the token, so the token is destroyed first.
  kaudio::AudioCallback callback() {
    return [this](const AudioBufferView<const float> &view) {
      std::lock_guard guard(lock);
      ++blocks;
      frames = view.frames();
      channels = view.channels.size();
      // Keeps only channel 0 of the newest block, replacing the previous copy, so after a wait it
      // holds the latest audio.
      lastBlockFirstChannel.assign(view.channels[0].begin(), view.channels[0].end());
    };
  }
  int count() {
    std::lock_guard guard(lock);
    return blocks;
  }
};

struct KaudioLoopback : ::testing::Test {
  void SetUp() override { kaudiotest::useLoopbackOnly(); }
};

} // namespace

// Each limit is probed on both sides: 63 and 64 frames, 19.9 and 20 Hz. The case with -1 inputs
// also has a bad rate and size, yet expects the channel message, so the channel check is made
// before the others.
TEST(KaudioLoopbackDevice, ConstructionChecksItsArguments) {
  const std::string channels = "number of inputs/outputs must be non-negative";
  const std::string size = "buffer size must be at least 64 samples";
  const std::string rate = "samplerate must be larger than 20Hz";
  EXPECT_EQ(constructionError(2, 2, 48000.f, 63), size);
  EXPECT_EQ(constructionError(2, 2, 48000.f, 64), "");
  EXPECT_EQ(constructionError(2, 2, 19.9f, 512), rate);
  EXPECT_EQ(constructionError(2, 2, 20.f, 512), "");
  EXPECT_EQ(constructionError(-1, 2, 10.f, 10), channels);
  EXPECT_EQ(constructionError(2, -1, 48000.f, 512), channels);
}

// The ladder alternates powers of two with one and a half times them (16, 24, 32, 48, …) and keeps
// only values inside the given range. A minimum of 2 still starts at 16, 100 to 300 keeps 128, 192
// and 256, the top is capped at 8192, and an inverted range gives nothing.
TEST(KaudioLoopbackDevice, BufferSizeLadder) {
  EXPECT_EQ(dminternal::bufferSizeLadder(2, 8192),
            (std::vector<int>{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536,
                              2048, 3072, 4096, 6144, 8192}));
  EXPECT_EQ(dminternal::bufferSizeLadder(100, 300), (std::vector<int>{128, 192, 256}));
  EXPECT_EQ(dminternal::bufferSizeLadder(64, 100000).back(), 8192);
  EXPECT_TRUE(dminternal::bufferSizeLadder(300, 200).empty());
}

// Devices come in a fixed order, Loopback-1 to Loopback-6, each with equal input and output counts
// taken from the list below.
TEST_F(KaudioLoopback, ListsSixDevicesWithTheirProperties) {
  const auto devices = kaudio::getDevices();
  const std::vector<int> counts = {2, 4, 6, 8, 12, 16};
  ASSERT_EQ(devices.size(), counts.size());
  for (size_t i = 0; i < counts.size(); ++i) {
    const auto &device = devices[i];
    const std::string name = "Loopback-" + std::to_string(i + 1);
    EXPECT_EQ(device.name, name);
    EXPECT_EQ(device.type, kaudio::DeviceTypeId::Loopback);
    EXPECT_EQ(device.inputs, counts[i]);
    EXPECT_EQ(device.outputs, counts[i]);
    EXPECT_FALSE(device.isDefault);
    EXPECT_EQ(device.key,
              kaudio::deviceKey(name, kaudio::DeviceTypeId::Loopback, counts[i], counts[i]));
    EXPECT_EQ(kaudio::getDefaultSampleRate(device), 48000.f);
    EXPECT_EQ(kaudio::getDefaultBufferSize(device), 512);
    EXPECT_EQ(kaudio::getSupportedSampleRates(device), std::vector<float>{48000.f});
    // 19 is the length of the full 16-to-8192 ladder checked above.
    EXPECT_EQ(kaudio::getSupportedBufferSizes(device).size(), 19u);
  }
  EXPECT_EQ(kaudio::getInputChannelNames(devices[0]),
            (std::vector<std::string>{"Input 0", "Input 1"}));
  // Output channels are named "Speaker n", while inputs are named "Input n".
  EXPECT_EQ(internalDevice(devices[0])->outputChannelNames(),
            (std::vector<std::string>{"Speaker 0", "Speaker 1"}));
  // A second snapshot keys every device the same way.
  EXPECT_EQ(kaudio::getDevices()[3].key, devices[3].key);
}

// The transfer function receives what the device would play and fills what it records. Here it
// writes i/512 + c into input channel c, so frame 511 of channel 0 reads 511/512. Since the
// session plays nothing, every output it sees must stay silent.
TEST_F(KaudioLoopback, TransferFunctionRampArrivesInBlocksAtTheBlockRate) {
  const auto &record = kaudiotest::loopbackDevice(2);
  const auto device = internalDevice(record);
  std::atomic<int> transfers{0};
  std::atomic<bool> outputsWereSilent{true};
  device->setTransferFunction(
      [&](const dminternal::InputView &outputs, dminternal::OutputView &inputs) {
        ++transfers;
        for (const auto &channel : outputs.channels) {
          for (const float sample : channel)
            if (sample != 0.f)
              outputsWereSilent = false;
        }
        for (size_t c = 0; c < inputs.channels.size(); ++c) {
          for (size_t i = 0; i < inputs.frames(); ++i)
            inputs.channels[c][i] = static_cast<float>(i) / 512.f + static_cast<float>(c);
        }
      });
  // Rate and size of the request are not used: the device runs at its own.
  auto session = kaudio::openSession(record, 44100.f, 256, std::vector<bool>(4, true), {});
  EXPECT_EQ(kaudio::getSessionSampleRate(*session), 48000.f);
  EXPECT_EQ(kaudio::getSessionBufferSize(*session), 512);
  Capture capture;
  auto token = kaudio::registerAudioCallback(*session, capture.callback());
  // Waits for the first block so the rate is measured on a running stream, not across startup.
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return capture.count() > 0; }));
  const int startCount = capture.count();
  const auto start = steady_clock::now();
  std::this_thread::sleep_for(seconds(2));
  const int blocks = capture.count() - startCount;
  const double seconds = duration<double>(steady_clock::now() - start).count();
  // 48000 / 512 = 93.75 blocks per second; the bounds only catch a wrong
  // period or a device that does not wait.
  EXPECT_GT(blocks / seconds, 60.0);
  EXPECT_LT(blocks / seconds, 110.0);
  // The transfer function runs for each block, including blocks before the measured window, so it
  // is called at least as often as the counted blocks.
  EXPECT_GE(transfers.load(), blocks);
  EXPECT_TRUE(outputsWereSilent.load());
  // Holding the lock to the end stops the callback from overwriting the block during the checks;
  // the guard is released before the token and session are destroyed.
  std::lock_guard guard(capture.lock);
  EXPECT_EQ(capture.frames, 512u);
  EXPECT_EQ(capture.channels, 4u);
  for (size_t i = 0; i < 512; ++i)
    ASSERT_EQ(capture.lastBlockFirstChannel[i], static_cast<float>(i) / 512.f);
}

// A gain of 0.5 turns the 0.8 fill into 0.4, a gain of 2 still gives 0.8 so it does not amplify,
// and mute gives 0. getInputVolume still reports the gain that was set, including 2.
TEST_F(KaudioLoopback, InputGainAndMute) {
  const auto &record = kaudiotest::loopbackDevice(1);
  const auto device = internalDevice(record);
  EXPECT_TRUE(kaudio::hasInputVolume(record));
  EXPECT_EQ(kaudio::getInputVolume(record), 1.f);
  // In non-realtime mode blocks arrive without waiting for the period, so each wait for new blocks
  // below is short.
  device->setNonRealtime(true);
  device->setTransferFunction([](const dminternal::InputView &, dminternal::OutputView &inputs) {
    for (auto &channel : inputs.channels)
      std::fill(channel.begin(), channel.end(), 0.8f);
  });
  auto session = kaudio::openSession(record, 48000.f, 512, {true, true}, {});
  Capture capture;
  auto token = kaudio::registerAudioCallback(*session, capture.callback());
  struct Case {
    float gain;
    bool muted;
    float expected;
  };
  for (const Case c : {Case{0.5f, false, 0.4f}, Case{2.f, false, 0.8f}, Case{1.f, true, 0.f},
                       Case{1.f, false, 0.8f}}) {
    kaudio::setInputVolume(record, c.gain);
    device->setInputMute(c.muted);
    EXPECT_EQ(kaudio::getInputVolume(record), c.gain);
    // Let blocks made before the change pass.
    const int seen = capture.count();
    ASSERT_TRUE(kaudiotest::waitUntil([&] { return capture.count() > seen + 3; }));
    std::lock_guard guard(capture.lock);
    EXPECT_FLOAT_EQ(capture.lastBlockFirstChannel[100], c.expected) << c.gain << c.muted;
  }
}

// Without non-realtime mode, 1000 blocks of 512 frames at 48000 Hz would take about 10.7 seconds;
// here they must arrive within the five-second wait.
TEST_F(KaudioLoopback, NonRealtimeRunsWithoutWaitingForThePeriod) {
  const auto &record = kaudiotest::loopbackDevice(1);
  internalDevice(record)->setNonRealtime(true);
  auto session = kaudio::openSession(record, 48000.f, 512, {true, true}, {});
  Capture capture;
  auto token = kaudio::registerAudioCallback(*session, capture.callback());
  // A real-time device would need more than ten seconds for these.
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return capture.count() > 1000; }, seconds(5)));
  // Mixing turns silent outputs into silent inputs.
  std::lock_guard guard(capture.lock);
  // No transfer function is set, so the silent outputs mixed back give all-zero inputs.
  EXPECT_EQ(capture.lastBlockFirstChannel, std::vector<float>(512, 0.f));
}

// The callback throws on its first block. The stream then ends, so after 100 ms the call count is
// still 1. Every later waitForAudio rethrows the same error, which both attempts check, and the
// error is also logged as a warning.
TEST_F(KaudioLoopback, ThrowingCallbackEndsTheStreamAndReachesWaitingSessions) {
  kaudiotest::RecordingSink sink;
  // Lets warnings through to the recording sink, so the logged error can be found below.
  tamsel::log::setLevel(tamsel::log::WARNING);
  const auto &record = kaudiotest::loopbackDevice(1);
  auto session = kaudio::openSession(record, 48000.f, 512, {true, true}, {});
  std::atomic<int> calls{0};
  auto token = kaudio::registerAudioCallback(*session, [&](const AudioBufferView<const float> &) {
    ++calls;
    throw std::runtime_error("callback failed");
  });
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      kaudio::waitForAudio(*session, 5000);
      FAIL() << "no error";
    } catch (const std::runtime_error &e) {
      EXPECT_STREQ(e.what(), "callback failed");
    }
  }
  // Gives a stream that had not ended time to call the callback again, which the count of 1 then
  // catches.
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_EQ(calls.load(), 1);
  bool logged = false;
  for (const auto &event : sink.events())
    logged |= event.level == tamsel::log::WARNING &&
              event.message.find("callback failed") != std::string::npos;
  EXPECT_TRUE(logged);
  // Closing the failed session still stops the device.
  session.reset();
  // Destroying the session releases the device even though its stream already failed.
  EXPECT_FALSE(internalDevice(record)->isRunning());
}

// Loopback devices have no output volume; the base-class versions throw logic_error.
TEST_F(KaudioLoopback, BaseOperationsTheTypeDoesNotProvide) {
  const auto device = internalDevice(kaudiotest::loopbackDevice(1));
  EXPECT_FALSE(device->hasOutputVolume());
  EXPECT_THROW(device->outputVolume(), std::logic_error);
  EXPECT_THROW(device->setOutputMute(true), std::logic_error);
}

// External, so that the stores to it are kept.
void *kaudioLeftRunningOnPurpose[3];

// Run in a child: leaves a session running and exits.
TEST_F(KaudioLoopback, ChildExitsWithASessionRunning) {
  // Only does anything when started by ExitWithASessionRunningIsClean as a child process.
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of ExitWithASessionRunningIsClean";
  const auto &record = kaudiotest::loopbackDevice(6);
  // Loopback-6 has sixteen inputs, all selected.
  auto session = kaudio::openSession(record, 48000.f, 512, std::vector<bool>(16, true), {});
  auto token = kaudio::registerAudioCallback(
      *session, [](const AudioBufferView<const float> &view) { (void)view.frames(); });
  auto listToken = kaudio::registerDeviceListCallback([] {});
  // Lets the stream deliver some blocks before exit.
  std::this_thread::sleep_for(milliseconds(50));
  // Never destroyed, on purpose; held by a global so that a leak checker
  // sees them as kept, not lost.
  kaudioLeftRunningOnPurpose[0] = session.release();
  kaudioLeftRunningOnPurpose[1] = token.release();
  kaudioLeftRunningOnPurpose[2] = listToken.release();
  // std::exit runs static destructors while the session, its callback and the device-list callback
  // are still registered; the parent checks the exit code and that nothing crashed.
  std::exit(0);
}

// Runs the test above in a child process and adds the child's output to any failure message.
TEST(KaudioLoopbackExit, ExitWithASessionRunningIsClean) {
  const auto result =
      tamsel::test::runSelfAsChild(QStringLiteral("KaudioLoopback.ChildExitsWithASessionRunning"));
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
  EXPECT_FALSE(result.crashed);
}

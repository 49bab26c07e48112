/*
 * Tests the WASAPI device type against a scripted system that replaces the platform audio layer.
 * It covers sample format decoding and conversion, buffer arithmetic, format negotiation, how
 * endpoints become listed devices and pairs, rescans, streaming, errors, volume, and the
 * environment's choice of mode. KaudioWasapi installs a fresh ScriptedSystem for each test and
 * restores the real back end afterward. KaudioWasapiStream adds a capture and a render endpoint on
 * one interface and keeps the listed records by name. Nothing runs on a clock: a test pushes
 * packets and signals an endpoint, and Received collects what the input callback got.
 */
#include "Wasapi.h"
#include "DeviceManager.h"
#include "KaudioTestSupport.h"
#include "TestSupport.h"
#include "WasapiType.h"
#include "kaudio.h"

#include "coreaudio_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace dminternal;
using kaudiotest::errorOf;
using platform::coreaudio::DataFlow;
using platform::coreaudio::testing::Packet;
using platform::coreaudio::testing::ScriptedSystem;
namespace ca = platform::coreaudio;

namespace {

// Interleaves frame by frame at 4 bytes a sample, so 256 frames of 2 channels give 256 × 2 × 4 =
// 2048 bytes. channels must not be empty, and every channel needs the length of the first.
std::vector<uint8_t> floatPacket(const std::vector<std::vector<float>> &channels) {
  const size_t frames = channels[0].size();
  std::vector<uint8_t> bytes(frames * channels.size() * 4);
  for (size_t i = 0; i < frames; ++i)
    for (size_t c = 0; c < channels.size(); ++c)
      std::memcpy(&bytes[(i * channels.size() + c) * 4], &channels[c][i], 4);
  return bytes;
}

std::vector<std::string> names(const std::vector<kaudio::AudioDevice> &devices) {
  std::vector<std::string> result;
  for (const auto &device : devices)
    result.push_back(device.name);
  return result;
}

// Accepts every two-channel format in exclusive mode at the given rates.
std::function<bool(const ca::WaveFormat &)> acceptRates(std::vector<uint32_t> rates) {
  // rates is captured by value, so the predicate outlives its argument.
  return [rates](const ca::WaveFormat &format) {
    return format.channels == 2 &&
           std::find(rates.begin(), rates.end(), format.samplesPerSec) != rates.end();
  };
}

struct KaudioWasapi : ::testing::Test {
  // Each test gets a new scripted system. TearDown puts the real back end back so later tests do
  // not use it.
  void SetUp() override { system = ca::testing::useScriptedSystem(); }
  void TearDown() override { ca::testing::useSystemBackEnd(); }

  std::unique_ptr<WasapiDeviceType> makeType(bool exclusive) {
    // Each change notification from the type bumps changes, which tests read after a scan or
    // rescan.
    return std::make_unique<WasapiDeviceType>([this] { ++changes; }, exclusive);
  }

  std::shared_ptr<ScriptedSystem> system;
  std::atomic<int> changes{0};
};

// A headset on one interface, with exclusive float streams at 48 kHz.
struct KaudioWasapiStream : KaudioWasapi {
  void SetUp() override {
    KaudioWasapi::SetUp();
    mic = system->add(L"{mic}", DataFlow::Capture, L"Mic", L"Iface", 2);
    speakers = system->add(L"{spk}", DataFlow::Render, L"Speakers", L"Iface", 2);
    mic->exclusiveAccepts = acceptRates({48000});
    speakers->exclusiveAccepts = acceptRates({48000});
    type = makeType(true);
    // Records are kept by listed name so tests can reach a device object through its key.
    for (const auto &device : type->getDevices())
      records[device.name] = device;
  }

  std::shared_ptr<Device> device(const std::string &name) {
    return type->findDevice(records.at(name).key);
  }

  std::shared_ptr<ca::testing::ScriptedEndpoint> mic;
  std::shared_ptr<ca::testing::ScriptedEndpoint> speakers;
  std::unique_ptr<WasapiDeviceType> type;
  std::map<std::string, kaudio::AudioDevice> records;
};

struct Received {
  std::mutex lock;
  std::vector<std::vector<float>> channels;
  std::vector<bool> discontinuous;

  // Each block replaces the stored channels, so only the last block is kept. discontinuous gains
  // one flag per block, so its size counts blocks.
  InputCallback callback() {
    return [this](const InputView &view) {
      std::lock_guard guard(lock);
      channels.assign({});
      for (const auto &channel : view.channels)
        channels.emplace_back(channel.begin(), channel.end());
      discontinuous.push_back(view.discontinuous);
    };
  }
  size_t blocks() {
    std::lock_guard guard(lock);
    return discontinuous.size();
  }
};

} // namespace

// Every number in the table must decode to its entry. 32, 33 and 40 get a different error text
// from the other unknown numbers.
TEST(KaudioWasapiFormats, DecodeSampleFormatTable) {
  const std::vector<std::pair<uint32_t, SampleFormatInfo>> table = {
      {0, {16, 2, false, false}}, {1, {24, 3, false, false}},  {2, {32, 4, false, false}},
      {3, {32, 4, true, false}},  {4, {64, 8, false, false}},  {8, {16, 4, false, false}},
      {9, {24, 4, false, false}}, {10, {24, 4, false, false}}, {11, {24, 4, false, false}},
      {16, {16, 2, false, true}}, {17, {24, 3, false, true}},  {18, {32, 4, false, true}},
      {19, {32, 4, true, true}},  {20, {64, 8, false, true}},  {21, {20, 3, false, true}},
      {24, {16, 4, false, true}}, {25, {18, 4, false, true}},  {26, {20, 4, false, true}},
      {27, {24, 4, false, true}}};
  for (const auto &[number, info] : table)
    EXPECT_EQ(decodeSampleFormat(number), info) << number;
  for (const uint32_t number : {32u, 33u, 40u})
    EXPECT_EQ(errorOf([&] { decodeSampleFormat(number); }), "unhandled format") << number;
  for (const uint32_t number : {5u, 12u, 22u, 28u, 41u, 0xFFFFFFFFu})
    EXPECT_EQ(errorOf([&] { decodeSampleFormat(number); }), "invalid format") << number;
}

TEST(KaudioWasapiFormats, RenderConversions) {
  const std::vector<std::vector<float>> samples = {{0.5f, 1.f, -1.f, -2.f, 0.f}};
  std::vector<uint8_t> bytes(10);
  // One channel of five frames from offset 0. 0.5 × 32767 = 16383.5 truncates to 16383, and 1
  // gives 32767. Both -1 and -2 give -32767, so values out of range are clipped and the lowest
  // value written is -32767.
  interleave(samples, 0, 5, 1, decodeSampleFormat(16), bytes.data());
  std::vector<int16_t> values(5);
  std::memcpy(values.data(), bytes.data(), 10);
  EXPECT_EQ(values, (std::vector<int16_t>{16383, 32767, -32767, -32767, 0}));

  std::vector<uint8_t> packed(6);
  interleave({{1.f, -1.f}}, 0, 2, 1, decodeSampleFormat(17), packed.data());
  EXPECT_EQ(packed, (std::vector<uint8_t>{0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80}));

  // Big-endian 16-bit: the same value, bytes reversed; channel offsets and offset in frames.
  std::vector<uint8_t> twoChannels(4);
  // Offset 1 with one frame writes only the second sample of each channel, 0.5 and then -1,
  // interleaved.
  interleave({{0.f, 0.5f}, {0.f, -1.f}}, 1, 1, 2, decodeSampleFormat(0), twoChannels.data());
  EXPECT_EQ(twoChannels, (std::vector<uint8_t>{0x3F, 0xFF, 0x80, 0x01}));
}

TEST(KaudioWasapiFormats, CaptureConversions) {
  std::vector<std::vector<float>> buffers(2, std::vector<float>(2));
  const int16_t pcm16[4] = {-32768, 16384, 0, 32767};
  // The samples interleave, so channel 0 gets -32768 and 0 while channel 1 gets 16384 and 32767.
  // Dividing by 32768 makes -32768 exactly -1 and leaves 32767 just under 1.
  deinterleave(reinterpret_cast<const uint8_t *>(pcm16), 2, 2, decodeSampleFormat(16), buffers);
  EXPECT_EQ(buffers[0], (std::vector<float>{-1.f, 0.f}));
  EXPECT_EQ(buffers[1], (std::vector<float>{0.5f, static_cast<float>(32767 / 32768.0)}));

  std::vector<std::vector<float>> one(1, std::vector<float>(2));
  const uint8_t pcm24[6] = {0xFF, 0xFF, 0x7F, 0x01, 0x00, 0x80};
  deinterleave(pcm24, 2, 1, decodeSampleFormat(17), one);
  // The first 24-bit sample comes out exactly 1, and the second comes out -1 within float
  // rounding.
  EXPECT_EQ(one[0][0], 1.f);
  EXPECT_FLOAT_EQ(one[0][1], -1.f);

  const int32_t pcm32[2] = {2147483647, -1073741824};
  deinterleave(reinterpret_cast<const uint8_t *>(pcm32), 2, 1, decodeSampleFormat(18), one);
  // 2147483647 rounds to exactly 1 as a float, and -1073741824 is half of full scale.
  EXPECT_EQ(one[0][0], 1.f);
  EXPECT_FLOAT_EQ(one[0][1], -0.5f);

  const float floats[2] = {0.25f, -3.f};
  deinterleave(reinterpret_cast<const uint8_t *>(floats), 2, 1, decodeSampleFormat(19), one);
  // Float samples pass through unchanged, -3 included, with no clipping on capture.
  EXPECT_EQ(one[0], (std::vector<float>{0.25f, -3.f}));
}

// Packed 24-bit capture in both byte orders, across interleaved channels:
// the exact float bits captures have always had.
TEST(KaudioWasapiFormats, PackedTwentyFourBitKeepsItsExactValues) {
  struct Sample {
    int32_t value;
    uint32_t floatBits;
  };
  const Sample table[] = {
      {8388607, 0x3f800000},  // full scale: 1
      {-8388608, 0xbf800001}, // minus full scale, one step past -1
      {0, 0x00000000},        // zero, positive
      {1, 0x34000001},        // one step up
      {-1, 0xb4000001},       // one step down
      {4194304, 0x3f000001},  // half scale
  };
  constexpr int channels = 3;
  constexpr uint32_t frames = std::size(table);
  for (const uint32_t formatNumber : {17u, 1u}) {
    const SampleFormatInfo format = decodeSampleFormat(formatNumber);
    std::vector<uint8_t> packet(frames * channels * 3);
    // Because each channel starts at a different row, a mixed-up channel offset shows up as wrong
    // bits.
    for (uint32_t frame = 0; frame < frames; ++frame)
      for (int c = 0; c < channels; ++c) {
        // Channel c holds the table turned by c frames.
        const auto raw = static_cast<uint32_t>(table[(frame + uint32_t(c)) % frames].value);
        uint8_t *p = &packet[(frame * channels + uint32_t(c)) * 3];
        for (int b = 0; b < 3; ++b)
          p[format.littleEndian ? b : 2 - b] = static_cast<uint8_t>(raw >> (8 * b));
      }
    std::vector<std::vector<float>> buffers(channels, std::vector<float>(frames));
    deinterleave(packet.data(), frames, channels, format, buffers);
    for (int c = 0; c < channels; ++c)
      for (uint32_t frame = 0; frame < frames; ++frame) {
        const Sample &expected = table[(frame + uint32_t(c)) % frames];
        uint32_t bits;
        // Compares the float's bits rather than its value, so a change of one step in rounding
        // fails.
        std::memcpy(&bits, &buffers[size_t(c)][frame], 4);
        EXPECT_EQ(bits, expected.floatBits)
            << "format " << formatNumber << " channel " << c << " value " << expected.value;
      }
  }
}

TEST(KaudioWasapiFormats, BlockArithmetic) {
  // From the expected lists: the minimum comes first, then each power of two and each doubling of
  // the default, in order, up to 2048. A minimum above 2048 lists only itself.
  EXPECT_EQ(wasapiBufferSizes(144, 480),
            (std::vector<int>{144, 256, 480, 512, 960, 1024, 1920, 2048}));
  EXPECT_EQ(wasapiBufferSizes(441, 441), (std::vector<int>{441, 512, 882, 1024, 1764, 2048}));
  EXPECT_EQ(wasapiBufferSizes(3000, 3000), std::vector<int>{3000});
  // 256 frames at 48000 Hz last 5.33 ms, which is 53333 in 100-nanosecond units. 64 frames would
  // give 13333, below the third argument, so 30000 is expected.
  EXPECT_EQ(exclusiveBufferDuration(256, 48000, 30000), 53333);
  EXPECT_EQ(exclusiveBufferDuration(64, 48000, 30000), 30000);
  // 4096 frames at 8000 Hz last 512 ms, and 2560 is five times that; the short block gets 250 ms.
  EXPECT_EQ(audioThreadTimeoutMs(256, 48000.f), 250);
  EXPECT_EQ(audioThreadTimeoutMs(4096, 8000.f), 2560);
}

TEST_F(KaudioWasapi, FormatCandidatesAndTheirLayout) {
  auto endpoint = system->add(L"{a}", DataFlow::Capture, L"Mic", L"Iface", 2);
  std::vector<ca::WaveFormat> asked;
  // Records every format asked for and accepts only 16-bit ones, so asked shows the candidates in
  // order up to the first one accepted.
  endpoint->exclusiveAccepts = [&](const ca::WaveFormat &format) {
    asked.push_back(format);
    return format.bitsPerSample == 16;
  };
  std::shared_ptr<ca::DeviceEnumerator> enumerator;
  ca::createDeviceEnumerator(enumerator);
  std::shared_ptr<ca::Endpoint> device;
  enumerator->getDevice(L"{a}", device);
  std::shared_ptr<ca::AudioClient> client;
  device->activateAudioClient(client);
  ca::WaveFormat format;
  ASSERT_TRUE(findSupportedFormat(*client, 48000.0, 2, 3, true, format));
  ASSERT_EQ(asked.size(), 7u);
  EXPECT_EQ(asked[0].formatTag, ca::formatTagExtensible); // 2 channels of float
  EXPECT_EQ(asked[0].validBitsPerSample, 32);
  EXPECT_EQ(asked[0].subFormat, ca::subFormatIeeeFloat);
  EXPECT_EQ(asked[0].blockAlign, 8);
  // 48000 frames a second times a block of 8 bytes (2 channels × 4) gives 384000.
  EXPECT_EQ(asked[0].avgBytesPerSec, 384000u);
  EXPECT_EQ(asked[2].bitsPerSample, 32); // 24 bits in 4 bytes
  EXPECT_EQ(asked[2].validBitsPerSample, 24);
  // The accepted two-channel format comes back as plain PCM with no extension.
  EXPECT_EQ(format.formatTag, ca::formatTagPcm); // 2 channels of 16 bits
  EXPECT_EQ(format.extraSize, 0);
  EXPECT_EQ(format.bitsPerSample, 16);
  asked.clear();
  ASSERT_TRUE(findSupportedFormat(*client, 48000.0, 4, 0x33, true, format));
  EXPECT_EQ(format.formatTag, ca::formatTagExtensible); // 4 channels of 16 bits
  EXPECT_EQ(format.channelMask, 0x33u);
  // Shared mode takes the system's suggestion when its rate matches.
  ASSERT_TRUE(findSupportedFormat(*client, 48000.0, 6, 0, false, format));
  EXPECT_EQ(format, endpoint->mix);
  // At 44100 shared mode may fail, but if it succeeds the format must carry 44100.
  EXPECT_FALSE(findSupportedFormat(*client, 44100.0, 2, 0, false, format) &&
               format.samplesPerSec != 44100);
}

TEST_F(KaudioWasapi, HeadsetListsThreeDevicesInKeyOrder) {
  // Names and interfaces carry stray spaces, a tab and a newline, none of which the listed names
  // may show.
  system->add(L"{b-spk}", DataFlow::Render, L" Speakers\n", L"Iface", 2);
  system->add(L"{a-mic}", DataFlow::Capture, L"Mic", L"\tIface ", 1);
  system->defaultCapture = L"{a-mic}";
  system->defaultRender = L"{b-spk}";
  auto type = makeType(false);
  const auto devices = type->getDevices();
  // Keys: "{a-mic}" < "{a-mic}{b-spk}" < "{b-spk}".
  EXPECT_EQ(names(devices), (std::vector<std::string>{"Mic (Iface)", "Mic + Speakers (Iface)",
                                                      "Speakers (Iface)"}));
  EXPECT_EQ(devices[0].inputs, 1);
  EXPECT_EQ(devices[0].outputs, 0);
  EXPECT_EQ(devices[1].inputs, 1);
  EXPECT_EQ(devices[1].outputs, 2);
  EXPECT_EQ(devices[2].inputs, 0);
  for (const auto &device : devices) {
    // The pair counts as default because both of its sides are defaults.
    EXPECT_TRUE(device.isDefault) << device.name;
    EXPECT_EQ(device.type, kaudio::DeviceTypeId::WASAPI);
    EXPECT_EQ(device.key, kaudio::deviceKey(device.name, kaudio::DeviceTypeId::WASAPI,
                                            device.inputs, device.outputs));
  }
  EXPECT_EQ(changes.load(), 1); // the first scan, which the manager's first dispatch consumes
}

TEST_F(KaudioWasapi, PairsFormOnlyOnOneInterface) {
  system->add(L"{1}", DataFlow::Capture, L"Line", L"Card", 2);
  system->add(L"{2}", DataFlow::Capture, L"Mic", L"Card", 2);
  system->add(L"{3}", DataFlow::Render, L"Card", L"Card", 2);
  system->add(L"{4}", DataFlow::Capture, L"Card", L"Card", 2);
  system->add(L"{5}", DataFlow::Render, L"Other", L"USB", 2);
  system->defaultCapture = L"{1}";
  auto type = makeType(false);
  // Captures pair only with the render endpoint on their own interface: three pairs on Card, none
  // on USB. The pair whose capture and render are both named Card shows the name once, so three
  // entries read "Card (Card)".
  EXPECT_EQ(names(type->getDevices()),
            (std::vector<std::string>{"Line (Card)", "Line + Card (Card)", "Mic (Card)",
                                      "Mic + Card (Card)", "Card (Card)", "Card (Card)",
                                      "Card (Card)", "Other (USB)"}));
  // A pair is default only when both of its endpoints are.
  for (const auto &device : type->getDevices())
    EXPECT_EQ(device.isDefault, device.name == "Line (Card)") << device.name;
}

TEST_F(KaudioWasapi, DeviceFiguresFromPeriodsAndProbedRates) {
  auto mic = system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2);
  mic->exclusiveAccepts = acceptRates({22050, 32000, 48000, 96000});
  auto line = system->add(L"{line}", DataFlow::Capture, L"Line", L"B", 2);
  line->exclusiveAccepts = acceptRates({32000, 48000});
  auto type = makeType(true);
  // Index 1 is Mic because "{line}" sorts before "{mic}".
  const auto micDevice = type->findDevice(type->getDevices()[1].key);
  ASSERT_EQ(micDevice->info().name, "Mic (A)");
  EXPECT_EQ(micDevice->defaultBufferSize(), 480);
  // A minimum of 144 and a default of 480 give the same list as wasapiBufferSizes(144, 480).
  EXPECT_EQ(std::static_pointer_cast<WasapiDevice>(micDevice)->minimumBufferSize(), 144);
  EXPECT_EQ(micDevice->supportedBufferSizes(),
            (std::vector<int>{144, 256, 480, 512, 960, 1024, 1920, 2048}));
  // Probing stops at the first refused rate (44100).
  EXPECT_EQ(micDevice->supportedSampleRates(), (std::vector<float>{22050, 32000, 48000}));
  // 48000 is listed although Mic's probing stopped at 44100. Line lists only 48000 even though it
  // also accepts 32000.
  EXPECT_EQ(micDevice->defaultSampleRate(), 48000.f);
  const auto lineDevice = type->findDevice(type->getDevices()[0].key);
  EXPECT_EQ(lineDevice->supportedSampleRates(), std::vector<float>{48000});
  EXPECT_EQ(micDevice->inputChannelNames(), (std::vector<std::string>{"Channel 1", "Channel 2"}));
}

TEST_F(KaudioWasapi, ExclusiveFirstScanProbesChannelCounts) {
  auto six = system->add(L"{6}", DataFlow::Render, L"Surround", L"A", 2);
  // Named with 2 channels but accepting only 6, so the exclusive scan must find 6 by probing.
  six->exclusiveAccepts = [](const ca::WaveFormat &f) { return f.channels == 6; };
  auto three = system->add(L"{3}", DataFlow::Render, L"Odd", L"B", 3);
  std::vector<int> probed;
  // Records each new channel count asked for and refuses all of them, so the endpoint keeps its
  // named 3.
  three->exclusiveAccepts = [&](const ca::WaveFormat &f) {
    if (probed.empty() || probed.back() != f.channels)
      probed.push_back(f.channels);
    return false;
  };
  auto type = makeType(true);
  const auto devices = type->getDevices();
  EXPECT_EQ(devices[1].name, "Surround (A)");
  EXPECT_EQ(devices[1].outputs, 6);
  // Index 0 is Odd, since "{3}" sorts before "{6}".
  EXPECT_EQ(devices[0].outputs, 3);
  // The scan probes 3, 5 and 7; making the device asks for 3 again.
  ASSERT_GE(probed.size(), 3u);
  EXPECT_EQ(std::vector<int>(probed.begin(), probed.begin() + 3), (std::vector<int>{3, 5, 7}));
}

TEST_F(KaudioWasapi, SharedModeSidesWithoutACommonRateFormNoPair) {
  system->add(L"{mic}", DataFlow::Capture, L"Mic", L"Iface", 2, 44100);
  system->add(L"{spk}", DataFlow::Render, L"Speakers", L"Iface", 2, 48000);
  auto type = makeType(false);
  EXPECT_EQ(names(type->getDevices()),
            (std::vector<std::string>{"Mic (Iface)", "Speakers (Iface)"}));
  // Built by hand to force the pair that the scan would not make.
  WasapiDeviceInfo pair{kaudio::AudioDevice::make("x", kaudio::DeviceTypeId::WASAPI, 2, 2),
                        L"{mic}", L"{spk}"};
  EXPECT_EQ(errorOf([&] { WasapiDevice device(pair, false); }),
            "wasapi: capture&render does not share any sample rates");
}

TEST_F(KaudioWasapi, RescansFollowNotificationsAndKeepDeviceObjects) {
  system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2);
  system->defaultCapture = L"{mic}";
  auto type = makeType(true);
  const auto first = type->findDevice(type->getDevices()[0].key);
  ASSERT_TRUE(first->info().isDefault);
  ASSERT_EQ(changes.load(), 1);

  auto added = system->add(L"{usb}", DataFlow::Capture, L"USB", L"B", 2);
  added->exclusiveAccepts = [](const ca::WaveFormat &f) { return f.channels == 4; };
  // The type rescans on another thread after a notification, so the test waits for the change
  // count.
  system->notifyAdded(L"{usb}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return changes.load() == 2; }));
  EXPECT_EQ(type->getDevices().size(), 2u);
  EXPECT_EQ(type->getDevices()[1].inputs, 2); // no probe for a named endpoint
  // The existing device keeps its object across the rescan.
  EXPECT_EQ(type->findDevice(type->getDevices()[0].key), first);

  // Only the default flag changes; the record and key stay.
  system->defaultCapture = L"{usb}";
  system->notifyDefaultChanged(DataFlow::Capture, L"{usb}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return changes.load() == 3; }));
  EXPECT_FALSE(type->getDevices()[0].isDefault);
  EXPECT_TRUE(type->getDevices()[1].isDefault);
  system->notifyAdded(L"{usb}");
  // When no change is expected there is nothing to wait for, so a fixed pause gives the rescan
  // time to run.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(changes.load(), 3); // the same devices: no change

  // A failing scan and an empty one keep the list.
  system->enumeratorFails = true;
  system->notifyAdded(L"{x}");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  system->enumeratorFails = false;
  // Removing every endpoint makes the next scan empty, and that result is dropped like the failed
  // one.
  system->remove(L"{mic}");
  system->remove(L"{usb}");
  system->notifyAdded(L"{x}");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(type->getDevices().size(), 2u);
  EXPECT_EQ(changes.load(), 3);
}

TEST_F(KaudioWasapi, DevicesThatCannotBeMadeAreLeftOutAndRetried) {
  system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2);
  auto broken = system->add(L"{spk}", DataFlow::Render, L"Speakers", L"B", 2);
  broken->activationFails = true; // also keeps the endpoint out of the scan
  auto type = makeType(false);
  EXPECT_EQ(names(type->getDevices()), std::vector<std::string>{"Mic (A)"});
  broken->activationFails = false;
  system->notifyAdded(L"{spk}");
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return type->getDevices().size() == 2; }));

  // An empty id leaves that side out, so each construction below reaches only one endpoint.
  const auto make = [](std::wstring input, std::wstring output) {
    return WasapiDeviceInfo{kaudio::AudioDevice::make("x", kaudio::DeviceTypeId::WASAPI, 2, 0),
                            std::move(input), std::move(output)};
  };
  EXPECT_EQ(errorOf([&] { WasapiDevice device(make(L"{gone}", L""), false); }),
            "wasapi: failed getting input device");
  EXPECT_EQ(errorOf([&] { WasapiDevice device(make(L"", L"{gone}"), false); }),
            "wasapi: failed getting output device");
  broken->activationFails = true;
  EXPECT_EQ(errorOf([&] { WasapiDevice device(make(L"", L"{spk}"), false); }),
            "wasapi: failed activating audio client");
}

TEST_F(KaudioWasapi, FailedRegistrationListsNothing) {
  system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2);
  system->registrationFails = true;
  // A failed registration still makes a type, one that lists nothing; a failed enumerator makes
  // the constructor throw.
  EXPECT_TRUE(makeType(true)->getDevices().empty());
  system->enumeratorFails = true;
  EXPECT_EQ(errorOf([&] { makeType(true); }), "wasapi: failed getting enumerator");
}

TEST_F(KaudioWasapiStream, ExclusiveStartCapturesFloatBlocks) {
  mic->packets.push_back({floatPacket({std::vector<float>(256, 9.f)}), 256}); // drained at start
  const auto dev = device("Mic (Iface)");
  Received received;
  auto token = dev->registerInputCallback(received.callback());
  // The input mask selects only the second of two channels.
  dev->start(48000.f, 256, {false, true}, {});
  ASSERT_EQ(mic->initializations.size(), 1u);
  const auto &init = mic->initializations[0];
  EXPECT_EQ(init.mode, ca::ShareMode::Exclusive);
  EXPECT_EQ(init.streamFlags, ca::streamFlagEventCallback);
  // Duration and periodicity match: 53333 for 256 frames at 48000 Hz, as in BlockArithmetic.
  EXPECT_EQ(init.bufferDuration, 53333);
  EXPECT_EQ(init.periodicity, 53333);
  EXPECT_EQ(init.format.subFormat, ca::subFormatIeeeFloat);
  EXPECT_EQ(dev->bufferSize(), 256);
  EXPECT_EQ(dev->inputChannels(), (std::vector<bool>{false, true}));
  EXPECT_TRUE(mic->packets.empty());

  std::vector<float> left(256), right(256);
  for (int i = 0; i < 256; ++i) {
    left[i] = -0.001f * i;
    right[i] = 0.001f * i;
  }
  // Queues one packet and signals the endpoint's event, after which the audio thread reads the
  // packet and delivers it.
  system->pushPacket(L"{mic}", {floatPacket({left, right}), 256, 0, 0});
  system->signal(L"{mic}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 1; }));
  {
    std::lock_guard guard(received.lock);
    ASSERT_EQ(received.channels.size(), 1u); // only the selected channel
    EXPECT_EQ(received.channels[0], right);
    EXPECT_FALSE(received.discontinuous[0]);
  }
  dev->stop();
  // Stopping clears the stream's figures: the rate reads 0 and no input channel is selected.
  EXPECT_EQ(dev->sampleRate(), 0.f);
  EXPECT_TRUE(dev->inputChannels().empty());
}

TEST_F(KaudioWasapiStream, PacketSizesAndDiscontinuities) {
  const auto dev = device("Mic (Iface)");
  Received received;
  auto token = dev->registerInputCallback(received.callback());
  dev->start(48000.f, 512, {true, true}, {});
  const auto block = [](uint32_t frames, float value) {
    return floatPacket(std::vector<std::vector<float>>(2, std::vector<float>(frames, value)));
  };
  // A short packet marked discontinuous fills the first frames; what is queued behind is dropped.
  system->pushPacket(L"{mic}", {block(512, 0.5f), 512, 0, 0});
  system->signal(L"{mic}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 1; }));
  // The last field, 5, is the discontinuity position. The packet fills 100 of 512 frames with
  // 0.25, and frame 100 still holds 0.5 from the earlier block.
  system->pushPacket(L"{mic}", {block(100, 0.25f), 100, ca::bufferFlagDataDiscontinuity, 5});
  system->pushPacket(L"{mic}", {block(512, 0.75f), 512});
  system->signal(L"{mic}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 2; }));
  {
    std::lock_guard guard(received.lock);
    EXPECT_TRUE(received.discontinuous[1]);
    EXPECT_EQ(received.channels[0][99], 0.25f);
    EXPECT_EQ(received.channels[0][100], 0.5f);
  }
  EXPECT_TRUE(mic->packets.empty());
  // An empty buffer gives zeros, marked discontinuous.
  system->signal(L"{mic}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 3; }));
  {
    std::lock_guard guard(received.lock);
    EXPECT_TRUE(received.discontinuous[2]);
    EXPECT_EQ(received.channels[1], std::vector<float>(512, 0.f));
  }
  // A discontinuity at position 0 is not one.
  system->pushPacket(L"{mic}", {block(512, 0.1f), 512, ca::bufferFlagDataDiscontinuity, 0});
  system->signal(L"{mic}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 4; }));
  std::lock_guard guard(received.lock);
  EXPECT_FALSE(received.discontinuous[3]);
}

TEST_F(KaudioWasapiStream, WrongPacketSizesEndTheStream) {
  for (const auto &[frames, text] : std::vector<std::pair<uint32_t, std::string>>{
           {513, "wasapi: Too many frames. Got: 513, expected: 512"},
           {100, "wasapi: Too few frames. Got: 100, expected: 512"}}) {
    const auto dev = device("Mic (Iface)");
    auto session = dev->openSession(48000.f, 512, {true, false}, {});
    // The packet has no discontinuity flag, so any size other than 512 is an error rather than a
    // short fill; 8 bytes a frame is 2 float channels.
    system->pushPacket(L"{mic}", {std::vector<uint8_t>(frames * 8), frames});
    system->signal(L"{mic}");
    // The stream's error reaches the caller through waitForAudio on the session.
    EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 5000); }), text);
  }
}

TEST_F(KaudioWasapiStream, TimeoutAndSessionDisconnect) {
  const auto dev = device("Mic (Iface)");
  {
    // With no signal the audio thread times out after 250 ms at this block size, per
    // BlockArithmetic, well inside the 5000 ms wait.
    auto session = dev->openSession(48000.f, 256, {true, false}, {});
    EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 5000); }),
              "wasapi: audio thread timeout");
  }
  auto session = dev->openSession(48000.f, 256, {true, false}, {});
  // Ends the mic's session with a reason code, and the signal that follows makes the audio thread
  // notice.
  system->disconnect(L"{mic}", 3);
  system->signal(L"{mic}");
  EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*session, 5000); }), "wasapi: session terminated");
  session.reset();
  // The recorded error stays with this device object.
  auto again = dev->openSession(48000.f, 256, {true, false}, {});
  system->signal(L"{mic}");
  EXPECT_EQ(errorOf([&] { kaudio::waitForAudio(*again, 5000); }), "wasapi: session terminated");
}

TEST_F(KaudioWasapiStream, DuplexDeliversOnRenderEventsAndRendersSilence) {
  const auto dev = device("Mic + Speakers (Iface)");
  Received received;
  auto token = dev->registerInputCallback(received.callback());
  // The render-side buffer size wins; only sides with a selected channel open.
  dev->start(48000.f, 480, {true, true}, {true, false});
  // Starting writes one silent buffer to the render side before any event arrives.
  EXPECT_EQ(speakers->renderFlags, std::vector<uint32_t>{ca::bufferFlagSilent}); // pre-fill
  system->pushPacket(
      L"{mic}", {floatPacket({std::vector<float>(480, 0.5f), std::vector<float>(480, 0.5f)}), 480});
  system->signal(L"{mic}");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // A capture event alone delivers nothing, because in duplex the render event drives delivery.
  EXPECT_EQ(received.blocks(), 0u);
  system->signal(L"{spk}");
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return received.blocks() == 1; }));
  // 480 frames × 2 channels × 4 bytes, every one of which must be zero.
  ASSERT_TRUE(kaudiotest::waitUntil([&] { return system->rendered(L"{spk}").size() == 480u * 8; }));
  for (const uint8_t byte : system->rendered(L"{spk}"))
    ASSERT_EQ(byte, 0);
  dev->stop();

  const auto render = device("Speakers (Iface)");
  // A render-only device ignores the input mask.
  render->start(48000.f, 256, {true}, {true, true});
  EXPECT_TRUE(render->inputChannels().empty());
  EXPECT_EQ(render->bufferSize(), 256);
  render->stop();
}

TEST_F(KaudioWasapiStream, AccessDeniedAndStartFailures) {
  const auto dev = device("Mic (Iface)");
  mic->initializeResults = {ca::resultAccessDenied};
  // Access denied during initialization becomes kaudio::AccessDenied, and the device stays
  // stopped.
  EXPECT_THROW(dev->start(48000.f, 512, {true}, {}), kaudio::AccessDenied);
  EXPECT_FALSE(dev->isRunning());
  mic->initializeResults = {ca::resultFail};
  EXPECT_EQ(errorOf([&] { dev->start(48000.f, 512, {true}, {}); }),
            "wasapi: failed to init with buffer size 512");
  // A mask that selects no channel is refused.
  EXPECT_THROW(dev->start(48000.f, 512, {false, false}, {}), std::exception);
  // Unaligned sizes are opened again with the system's aligned count.
  mic->initializeResults = {ca::resultBufferSizeNotAligned};
  mic->alignedFrames = 528;
  dev->start(48000.f, 512, {true}, {});
  // 528 frames at 48000 Hz last 11 ms, which is 110000 in 100-nanosecond units.
  EXPECT_EQ(mic->initializations.back().bufferDuration, 110000);
  dev->stop();
}

TEST_F(KaudioWasapiStream, VolumeChangesTellTheirOrigin) {
  const auto dev = device("Mic (Iface)");
  std::vector<std::tuple<float, bool, bool>> seen;
  auto token = dev->registerInputVolumeListener(
      [&](float volume, bool muted, bool own) { seen.emplace_back(volume, muted, own); });
  EXPECT_TRUE(dev->hasInputVolume());
  dev->setInputVolume(0.25f);
  EXPECT_EQ(dev->inputVolume(), 0.25f);
  system->changeVolume(L"{mic}", 0.75f, true, {});
  EXPECT_TRUE(dev->inputMute());
  // Both notifications have arrived by the time the calls return, so seen can be checked at once.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_tuple(0.25f, false, true));
  EXPECT_EQ(seen[1], std::make_tuple(0.75f, true, false));
  // The mic device has no render side, so reading the output volume throws.
  EXPECT_EQ(errorOf([&] { dev->outputVolume(); }), "wasapi: no render endpoint");
  EXPECT_FALSE(dev->hasOutputVolume());
}

TEST_F(KaudioWasapi, MissingVolumeControl) {
  system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2)->hasVolume = false;
  auto type = makeType(false);
  const auto dev = type->findDevice(type->getDevices()[0].key);
  EXPECT_FALSE(dev->hasInputVolume());
  EXPECT_EQ(errorOf([&] { dev->setInputMute(true); }), "wasapi: no volume control");
}

// Run in a child: the manager's WASAPI type over a scripted system.
TEST(KaudioWasapiManager, ChildOpensInTheModeOfTheEnvironment) {
  // Skipped when run directly; the parent test below starts it in a child process with the
  // environment to check.
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of ModeFollowsTheEnvironment";
  // KAUDIO_TEST_UNSET tells the child to clear the mode variable, so the mode chosen when it is
  // unset gets tested.
  if (std::getenv("KAUDIO_TEST_UNSET") != nullptr)
    unsetenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  // Turns PortAudio off so the manager uses the WASAPI type over the scripted system.
  setenv("KAUDIO_USE_PORTAUDIO", "OFF", 1);
  auto system = ca::testing::useScriptedSystem();
  auto mic = system->add(L"{mic}", DataFlow::Capture, L"Mic", L"A", 2);
  mic->exclusiveAccepts = acceptRates({48000});
  dminternal::testing::setConfiguration({});
  const auto devices = kaudio::getDevices();
  ASSERT_EQ(devices.size(), 1u);
  std::atomic<int> calls{0};
  auto token = kaudio::registerDeviceListCallback([&] { ++calls; });
  auto session = kaudio::openSession(devices[0], 48000.f, 480, {true, false}, {});
  const bool exclusive = mic->initializations.at(0).mode == ca::ShareMode::Exclusive;
  // The parent sets KAUDIO_TEST_EXPECT to the mode each environment should give.
  EXPECT_EQ(exclusive ? "exclusive" : "shared", std::string(std::getenv("KAUDIO_TEST_EXPECT")));
  // A notification leads to one device-list call.
  system->add(L"{usb}", DataFlow::Capture, L"USB", L"B", 1);
  system->notifyAdded(L"{usb}");
  // The rescan runs on another thread, so the test waits up to 3 s for exactly one call.
  EXPECT_TRUE(kaudiotest::waitUntil([&] { return calls.load() == 1; }, std::chrono::seconds(3)));
  EXPECT_EQ(kaudio::getDevices().size(), 2u);
}

TEST(KaudioWasapiManager, ModeFollowsTheEnvironment) {
  // Each pair is one child's environment setting and the mode it must open in: unset or off gives
  // exclusive, while ON or 1 gives shared.
  kaudiotest::expectChildrenPass("KaudioWasapiManager.ChildOpensInTheModeOfTheEnvironment",
                                 {{"KAUDIO_TEST_UNSET=1", "exclusive"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=off", "exclusive"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=ON", "shared"},
                                  {"KAUDIO_WASAPI_NON_EXCLUSIVE=1", "shared"}});
}

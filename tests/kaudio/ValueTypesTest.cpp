/*
 * Checks kaudio's value types. It covers device type names in both directions, unknown ids and
 * names, and the device key hashed from name, type and channel counts. It also checks how a buffer
 * view derives its frame count from its channels and writes through to the caller's samples.
 */
#include "AudioTypes.h"

#include <gtest/gtest.h>

using kaudio::DeviceTypeId;

TEST(KaudioValueTypes, TypeNamesConvertBothWays) {
  const std::vector<std::pair<DeviceTypeId, std::string>> table = {
      {DeviceTypeId::ALSA, "ALSA"},           {DeviceTypeId::ASIO, "ASIO"},
      {DeviceTypeId::CoreAudio, "CoreAudio"}, {DeviceTypeId::OpenSLES, "OpenSLES"},
      {DeviceTypeId::Oboe, "Oboe"},           {DeviceTypeId::WASAPI, "WASAPI"},
      {DeviceTypeId::PortAudio, "PortAudio"}, {DeviceTypeId::Loopback, "Loopback"}};
  for (const auto &[id, name] : table) {
    EXPECT_EQ(kaudio::deviceTypeToString(id), name);
    EXPECT_EQ(kaudio::deviceTypeFromString(name), id);
  }
}

TEST(KaudioValueTypes, UnknownTypesAndNames) {
  // Ids outside the enum print as Unknown, and so does Unknown itself.
  EXPECT_EQ(kaudio::deviceTypeToString(static_cast<DeviceTypeId>(42)), "Unknown");
  EXPECT_EQ(kaudio::deviceTypeToString(static_cast<DeviceTypeId>(-1)), "Unknown");
  EXPECT_EQ(kaudio::deviceTypeToString(DeviceTypeId::Unknown), "Unknown");
  // Matching is exact: another case or a trailing space gives Unknown, and so does the name
  // "Unknown".
  for (const char *name : {"wasapi", "Unknown", "", "WASAPI "})
    EXPECT_EQ(kaudio::deviceTypeFromString(name), DeviceTypeId::Unknown) << name;
}

TEST(KaudioValueTypes, KeyIsFnv1aOfNameTypeAndCounts) {
  // FNV-1a 64 of "MicWASAPI2/0", worked out independently.
  EXPECT_EQ(kaudio::deviceKey("Mic", DeviceTypeId::WASAPI, 2, 0), 12118169749642875784ull);
  // a and b differ only in the last argument, yet their keys match, so that argument is not
  // hashed.
  const auto a = kaudio::AudioDevice::make("Mic", DeviceTypeId::WASAPI, 2, 0, true);
  const auto b = kaudio::AudioDevice::make("Mic", DeviceTypeId::WASAPI, 2, 0, false);
  EXPECT_EQ(a.key, b.key);
  EXPECT_EQ(a.key, 12118169749642875784ull);
  // make leaves the id empty.
  EXPECT_TRUE(a.id.empty());
  // Every part of the text counts, and the "/" keeps 12/0 apart from 1/20.
  EXPECT_NE(kaudio::deviceKey("Mic", DeviceTypeId::WASAPI, 12, 0),
            kaudio::deviceKey("Mic", DeviceTypeId::WASAPI, 1, 20));
  EXPECT_NE(a.key, kaudio::deviceKey("Mic", DeviceTypeId::PortAudio, 2, 0));
  EXPECT_NE(a.key, kaudio::deviceKey("Mic2", DeviceTypeId::WASAPI, 2, 0));
}

TEST(KaudioValueTypes, ViewFramesFollowTheChannels) {
  float samples[2][8] = {};
  kaudio::AudioBufferView<float> view;
  // A view with no channels has zero frames, starts silent and is not marked discontinuous.
  EXPECT_EQ(view.frames(), 0u);
  EXPECT_TRUE(view.silent);
  EXPECT_FALSE(view.discontinuous);
  for (auto &channel : samples)
    view.channels.push_back({channel, channel + 8});
  EXPECT_EQ(view.frames(), 8u);
  // Channels point into samples rather than copying them, so writes through the view reach the
  // array.
  view.channels[1][3] = 0.25f;
  EXPECT_EQ(samples[1][3], 0.25f);
}

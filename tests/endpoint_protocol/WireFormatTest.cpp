// Golden bytes of the endpoint messages whose wire form peers depend on and
// that are easy to get wrong in a schema: packed floats, oneof members with
// empty bodies, maps, wrapper types, negative int32 and enum aliases.
#include "quarn/endpoint/audio_buffer.pb.h"
#include "quarn/endpoint/endpoint_device.pb.h"
#include "quarn/endpoint/speaker_info.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Message;

std::string hex(const std::string &bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty())
      out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::unique_ptr<Message> newMessage(const std::string &type) {
  const auto *descriptor =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("quarn.endpoint." +
                                                                                type);
  if (!descriptor)
    return nullptr;
  const Message *prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
  return std::unique_ptr<Message>(prototype ? prototype->New() : nullptr);
}

struct WireCase {
  const char *type;
  const char *text; // the message in text format
  const char *hex;  // its serialised form
};

// Ten bytes of an int32 -1 as a varint (sign-extended to 64 bits).
#define MINUS_ONE "FF FF FF FF FF FF FF FF FF 01"

const WireCase wireCases[] = {
    {"AudioBuffers", "", ""},
    {"AudioBuffers", "buffers { samples: [1, -2] } index: 1 is_discontinuous: true",
     "0A 0A 12 08 00 00 80 3F 00 00 00 C0 10 01 28 01"},
    {"AudioBuffers", "buffers {} buffers { index: 1 }", "0A 00 0A 02 08 01"},
    {"FIR", "info {}", "0A 00"},
    {"FIR", "fir_taps: [0.5, -0.0]", "12 08 00 00 00 3F 00 00 00 80"},
    {"Biquad", "a1: -0.0", "0D 00 00 00 80"},
    {"GainInfo", "min_value: -0.0", "09 00 00 00 00 00 00 00 80"},
    {"StimuliFilterInfo", "default_hp_frequencies_hz: [20]", "12 04 00 00 A0 41"},
    {"CellInfo", "filter_variants: [0]", "12 01 00"},
    {"FilterCell", "cell_delay: 1", "A0 01 01"},
    {"FilterCell", "iir {}", "1A 00"},
    {"FilterCell", "mrfir {} cell_delay: -1", "4A 00 A0 01 " MINUS_ONE},
    {"FilterCommon", "resample {}", "12 00"},
    {"FilterInfo", "delayGain {}", "2A 00"},
    {"FilterInfo", "resample { variant: 1 }", "3A 02 08 01"},
    {"Stimulus", "pink_noise {}", "62 00"},
    {"Stimulus", "period_sweep { variant: 1 }", "5A 02 08 01"},
    {"ResampleStageInfo", "num_sos: 0", "10 00"},
    {"ResampleStage", "fir {}", "1A 00"},
    {"SectionInfo", "max_cross_terms { value: 0 }", "5A 00"},
    {"SectionInfo", "max_cross_terms { value: -1 }", "5A 0B 08 " MINUS_ONE},
    {"SubSectionInfo", "output_idxs: [1, 2] max_cells_for_variant { key: 2 value: 3 }",
     "0A 02 01 02 1A 04 08 02 10 03"},
    {"ComponentVersion", "extra { key: '' value: '' }", "2A 04 0A 00 12 00"},
    {"FilterSection", "num_inputs: 2 rates { key: 1 value {} }", "1A 04 08 01 12 00 20 02"},
    {"DeviceInfo", "speaker_alignment_info {}", "52 00"},
    {"Index", "i: -1", "08 " MINUS_ONE},
    {"Variant", "v: -2", "08 FE FF FF FF FF FF FF FF FF 01"},
    {"SpeakerInfo", "type: FULLRANGE_SPEAKER", "10 01"},
    {"SpeakerInfo", "type: BASS_MANAGED_SPEAKER", "10 06"},
    {"SpeakerInfo", "type: DOLBY_ATMOS_SPEAKER", "10 65"},
    {"SpeakerInfo", "associated_input {} overlapping_speaker_indices: [3]", "6A 00 82 01 01 03"},
    {"StimuliPrepare", "speaker_idxs: [1, 2] loop_mode: true", "22 02 01 02 38 01"},
    {"RecordingInfo", "type: FullAudio measurement_positions: [0]", "08 01 12 01 00"},
};

TEST(EndpointWireFormat, GoldenBytes) {
  for (const WireCase &c : wireCases) {
    SCOPED_TRACE(std::string(c.type) + " { " + c.text + " }");
    auto built = newMessage(c.type);
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, built.get()));
    std::string bytes;
    ASSERT_TRUE(built->SerializeToString(&bytes));
    EXPECT_EQ(hex(bytes), c.hex);

    // The bytes read back as the same message (oneof member and presence
    // included) and write out unchanged.
    auto parsed = newMessage(c.type);
    ASSERT_TRUE(parsed->ParseFromString(bytes));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*parsed, *built))
        << parsed->ShortDebugString();
    EXPECT_EQ(hex(parsed->SerializeAsString()), c.hex);
  }
}

// A shared number prints as the name declared first; both names read it.
TEST(EndpointWireFormat, SpeakerTypeAliasesShareTheirNumbers) {
  using namespace quarn::endpoint;
  EXPECT_EQ(SpeakerType_Name(FULLRANGE_SPEAKER), "LARGE_SPEAKER");
  EXPECT_EQ(SpeakerType_Name(BASS_MANAGED_SPEAKER), "SMALL_SPEAKER");
  SpeakerInfo info;
  ASSERT_TRUE(info.ParseFromString(std::string("\x10\x06", 2)));
  EXPECT_EQ(info.type(), BASS_MANAGED_SPEAKER);
  EXPECT_EQ(info.type(), SMALL_SPEAKER);
}

// One channel of a block is a bulk little-endian float record: the tag, the
// length 4n as a varint, then the samples byte for byte.
TEST(EndpointWireFormat, AudioBlockSamplesAreOneBulkRecord) {
  std::vector<float> samples(512);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(i) * 0.25f - 17.0f;
  quarn::endpoint::AudioBuffer channel;
  channel.mutable_samples()->Add(samples.begin(), samples.end());
  const std::string bytes = channel.SerializeAsString();
  const std::string header("\x12\x80\x10", 3); // 2048 = 0x800
  ASSERT_EQ(bytes.size(), header.size() + 4 * samples.size());
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  unsigned char little[4];
  for (size_t i = 0; i < samples.size(); ++i) {
    uint32_t bits;
    std::memcpy(&bits, &samples[i], 4);
    for (int b = 0; b < 4; ++b)
      little[b] = static_cast<unsigned char>(bits >> (8 * b));
    ASSERT_EQ(std::memcmp(bytes.data() + header.size() + 4 * i, little, 4), 0) << i;
  }
}

} // namespace

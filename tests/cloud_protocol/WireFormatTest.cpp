// Wire forms of the cloud protocol that peers depend on: field numbers with
// gaps, numbers out of declaration order, negative enum values, packed lists,
// presence of empty message fields and oneofs.

#include "ProtoTestUtil.h"

#include "zazadiv/authentication/authprotocol/admin.pb.h"
#include "zazadiv/authentication/authprotocol/auth_request.pb.h"
#include "zazadiv/authentication/authprotocol/blacklist.pb.h"
#include "zazadiv/authentication/authprotocol/login_info.pb.h"
#include "zazadiv/authentication/authprotocol/registration.pb.h"
#include "zazadiv/authentication/blobprotocol/blob.pb.h"
#include "zazadiv/calculation/calcprotocol/calc_result.pb.h"
#include "zazadiv/calculation/calcprotocol/calculation.pb.h"
#include "zazadiv/calculation/calcprotocol/job_ticket.pb.h"
#include "zazadiv/calculation/calcprotocol/progress.pb.h"
#include "zazadiv/commondata/auth_token.pb.h"
#include "zazadiv/commondata/bassmanagement.pb.h"
#include "zazadiv/commondata/blank.pb.h"
#include "zazadiv/commondata/blob.pb.h"
#include "zazadiv/commondata/filterdesign.pb.h"
#include "zazadiv/commondata/filterexport.pb.h"
#include "zazadiv/commondata/log.pb.h"
#include "zazadiv/commondata/measurement.pb.h"
#include "zazadiv/commondata/ostrel.pb.h"
#include "zazadiv/commondata/server_info.pb.h"
#include "zazadiv/commondata/spectrum.pb.h"
#include "zazadiv/commondata/token_payloads.pb.h"
#include "zazadiv/commondata/veltra4home.pb.h"
#include "zazadiv/logging/logprotocol/logging.pb.h"
#include "zazadiv/session/session_data.pb.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

using google::protobuf::Message;
using tamsel::test::fromHex;
using tamsel::test::toHex;

namespace {

// One row of the golden table: encode builds and serializes a message, and hex is compared as text
// with the toHex output, so it must match that spaced form exactly; an empty hex means the message
// serializes to no bytes at all.
struct GoldenCase {
  const char *name;
  std::function<std::string()> encode;
  const char *hex;
};

// Each case starts from a default-constructed M, so every byte of the result comes from what fill
// sets.
template <typename M> std::string encoded(const std::function<void(M &)> &fill) {
  M message;
  fill(message);
  return message.SerializeAsString();
}

// Adds one default element to a repeated message field, also to deprecated ones.
void addDefaultElement(Message &message, const char *field) {
  // Reflection reaches the field by its schema name, so no generated accessor of the field is
  // called.
  const auto *descriptor = message.GetDescriptor()->FindFieldByName(field);
  message.GetReflection()->AddMessage(&message, descriptor);
}

// Each tag in these bytes is the varint of field number × 8 + wire type (0 varint, 1 eight-byte, 2
// length-delimited, 5 four-byte), and fields come out in rising number order whatever order fill
// sets them; here 12 is 2×8+2, the e-mail, and 2A is 5×8+2, the password.
const GoldenCase kGoldenCases[] = {
    // Credentials: only e-mail and password, with the gap up to number 5.
    {"AuthInfo email and password",
     [] {
       return encoded<authprotocol::AuthInfo>([](auto &m) {
         m.set_email("a@b");
         m.set_password("pw");
       });
     },
     "12 03 61 40 62 2A 02 70 77"},
    {"AuthInfo with key pair",
     [] {
       // 72 and 7A are fields 14 and 15, each length-delimited with one byte of content.
       return encoded<authprotocol::AuthInfo>([](auto &m) {
         m.set_email("e");
         m.set_password("p");
         m.set_new_pubkey("\x01");
         m.set_new_privkey("\x02");
       });
     },
     "12 01 65 2A 01 70 72 01 01 7A 01 02"},
    {"anonymous RegistrationRequest",
     [] {
       // 32 is 6×8+2: the public key alone under field 6, nothing else written.
       return encoded<authprotocol::RegistrationRequest>(
           [](auto &m) { m.set_client_pubkey("\xAB\xCD"); });
     },
     "32 02 AB CD"},
    {"LoginInfo of an upgrade has no old credentials",
     [] {
       // Only fields 1, 6 and 7 (0A, 32, 3A) appear; the unset numbers between them take no bytes.
       return encoded<authprotocol::LoginInfo>([](auto &m) {
         m.set_auth_token_payload("t");
         m.set_encrypted_new_auth("n");
         m.set_client_pubkey("k");
       });
     },
     "0A 01 74 32 01 6E 3A 01 6B"},
    {"CheckBlacklistingRequest",
     [] {
       // Manufacturer is set first, but model is field 1, so its x (78) comes before the
       // manufacturer under field 2.
       return encoded<authprotocol::CheckBlacklistingRequest>([](auto &m) {
         m.set_manufacturer("m");
         m.set_model("x");
       });
     },
     "0A 01 78 12 01 6D"},
    {"refused access is an empty answer",
     [] { return encoded<authprotocol::BlacklistingAccessResult>([](auto &) {}); }, ""},
    {"granted access",
     [] {
       // 08 01 is field 1 as varint 1; false is the default and is not written, so a refusal is
       // the same zero bytes as an empty message.
       return encoded<authprotocol::BlacklistingAccessResult>([](auto &m) { m.set_access(true); });
     },
     "08 01"},
    {"TokenAuthRequest token type",
     [] {
       // 20 is field 4 as a varint holding the enum value 2.
       return encoded<authprotocol::TokenAuthRequest>(
           [](auto &m) { m.set_token_type(authprotocol::TokenAuthRequest::ACCESS_TOKEN); });
     },
     "20 02"},
    {"User password written last as 15",
     [] {
       // Set as password then e-mail, but written as e-mail under 2 (12) then password under 15
       // (7A).
       return encoded<authprotocol::User>([](auto &m) {
         m.set_password("p");
         m.set_email("u");
       });
     },
     "12 01 75 7A 01 70"},
    {"Model virtual flag",
     [] {
       // virtual_ carries an underscore because virtual is a C++ keyword; 30 is field 6 holding 1
       // and 38 is field 7 holding 3.
       return encoded<authprotocol::Model>([](auto &m) {
         m.set_virtual_(true);
         m.set_id(3);
       });
     },
     "30 01 38 03"},
    {"Device MANUALLY_ADDED is 2",
     [] {
       // Both messages name a value MANUALLY_ADDED with different numbers: 2 under field 6 (30)
       // here, 3 under field 5 (28) in the search request.
       return encoded<authprotocol::Device>(
           [](auto &m) { m.set_creation_type(authprotocol::Device::MANUALLY_ADDED); });
     },
     "30 02"},
    {"DeviceSearchRequest MANUALLY_ADDED is 3",
     [] {
       return encoded<authprotocol::DeviceSearchRequest>(
           [](auto &m) { m.set_creation_type(authprotocol::DeviceSearchRequest::MANUALLY_ADDED); });
     },
     "28 03"},
    {"DeviceBatch keeps an empty uuid in its place",
     [] {
       // Repeated bytes keep the empty element as 12 00, so the later uuid keeps its position.
       return encoded<authprotocol::DeviceBatch>([](auto &m) {
         m.add_uuids("\x01");
         m.add_uuids("");
         m.add_uuids("\x02");
       });
     },
     "12 01 01 12 00 12 01 02"},
    {"Tag created at the epoch is still written",
     [] { return encoded<authprotocol::Tag>([](auto &m) { m.mutable_created_at(); }); }, "1A 00"},
    {"AuthGrant validity window only",
     [] {
       // 20 and 28 are fields 4 and 5 as varints; the key fields under 14 and 15 stay absent.
       return encoded<commondata::AuthGrant>([](auto &m) {
         m.set_valid_from(1);
         m.set_valid_until(2);
       });
     },
     "20 01 28 02"},
    {"AuthGrant key fields 14 and 15",
     [] {
       return encoded<commondata::AuthGrant>([](auto &m) {
         m.set_client_pubkey("k");
         m.set_encrypted_client_privkey("s");
       });
     },
     "72 01 6B 7A 01 73"},
    {"empty token", [] { return encoded<commondata::AuthToken>([](auto &) {}); }, ""},
    {"ServerInfo",
     [] {
       // 08 02 is field 1 holding 2; 12 01 01 is the one-byte key under field 2.
       return encoded<commondata::ServerInfo>([](auto &m) {
         m.set_required_protocol_version(2);
         m.set_public_key("\x01");
       });
     },
     "08 02 12 01 01"},
    {"SessionData without account or token",
     [] { return encoded<session::SessionData>([](auto &) {}); }, ""},
    {"SessionData with token payload only",
     [] {
       // 12 03 is field 2 holding three bytes, which are the token's own field 4 (22) with the
       // one-byte payload.
       return encoded<session::SessionData>(
           [](auto &m) { m.mutable_auth_token()->set_payload("p"); });
     },
     "12 03 22 01 70"},
    {"SessionData token numbering starts at 2",
     [] {
       // auth_data under field 1 wraps the e-mail under its field 2; auth_token under field 2
       // wraps valid_from as 10 05, field 2 holding 5.
       return encoded<session::SessionData>([](auto &m) {
         m.mutable_auth_data()->set_email("e");
         m.mutable_auth_token()->set_valid_from(5);
       });
     },
     "0A 03 12 01 65 12 02 10 05"},
    {"OstrelProject devices under 20 and 30",
     [] {
       // mutable_ calls create empty sub-messages, which are still written with length 0; A2 01 is
       // the two-byte tag 162 = 20×8+2 and F2 01 is 242 = 30×8+2.
       return encoded<commondata::OstrelProject>([](auto &m) {
         m.mutable_playdev();
         m.mutable_recdev();
       });
     },
     "A2 01 00 F2 01 00"},
    {"OstrelDevice numbering starts at 20",
     [] {
       // A2 01 is the uuid under 20, and C8 01 is 200 = 25×8+0, the port holding 1.
       return encoded<commondata::OstrelDevice>([](auto &m) {
         m.set_uuid("u");
         m.set_port(1);
       });
     },
     "A2 01 01 75 C8 01 01"},
    {"LOG_QUIET is a ten-byte varint",
     [] {
       // A negative enum value is sign-extended to 64 bits, so its varint needs the full ten
       // bytes, as for the -1 further down.
       return encoded<commondata::LogEntry>(
           [](auto &m) { m.set_verbosity_level(commondata::LOG_QUIET); });
     },
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"LogEntry position by uuid",
     [] { return encoded<commondata::LogEntry>([](auto &m) { m.set_position_uuid("p"); }); },
     "D2 01 01 70"},
    {"StatEntry pairs under 10",
     [] {
       // 52 is field 10 holding 5 bytes: the key under 1 (0A 01 6B) and int_val under 4 (20 01).
       return encoded<commondata::StatEntry>([](auto &m) {
         auto *pair = m.add_kv_pairs();
         pair->set_key("k");
         pair->set_int_val(1);
       });
     },
     "52 05 0A 01 6B 20 01"},
    {"KeyValuePair float value",
     [] { return encoded<commondata::KeyValuePair>([](auto &m) { m.set_float_val(1.0f); }); },
     "1D 00 00 80 3F"},
    {"LogBlock",
     [] {
       // 08 03 is total_size 3; 12 03 is the chunk with its three bytes.
       return encoded<logprotocol::LogBlock>([](auto &m) {
         m.set_total_size(3);
         m.set_chunk("abc");
       });
     },
     "08 03 12 03 61 62 63"},
    {"VeltraParameters creation_time is 103",
     [] { return encoded<commondata::VeltraParameters>([](auto &m) { m.set_creation_time(1); }); },
     "B8 06 01"},
    {"VeltraChannelSpec creation_time is 110",
     [] { return encoded<commondata::VeltraChannelSpec>([](auto &m) { m.set_creation_time(1); }); },
     "F0 06 01"},
    {"VeltraConstants negative whole decibels",
     [] {
       // -1 as a 64-bit value has all bits set, which takes ten 7-bit groups: nine FF and a final
       // 01 holding the top bit; 18 is field 3.
       return encoded<commondata::VeltraConstants>([](auto &m) { m.set_penalty_stop_gain_db(-1); });
     },
     "18 FF FF FF FF FF FF FF FF FF 01"},
    {"VeltraInfrabassSpec flags packed",
     [] {
       // Packed form: a single tag 42 (field 8, length-delimited), length 02, then one byte per
       // bool, instead of one tag per element.
       return encoded<commondata::VeltraInfrabassSpec>([](auto &m) {
         m.add_infrabass_flags(true);
         m.add_infrabass_flags(false);
       });
     },
     "42 02 01 00"},
    {"VeltraDesign trailing lists in rising number order",
     [] {
       // The bytes show fields 16 to 19, from 82 01 = 130 = 16×8+2 up to 9A 01 = 154 = 19×8+2,
       // each holding one empty element, in rising number order.
       return encoded<commondata::VeltraDesign>([](auto &m) {
         addDefaultElement(m, "channel_powercorr_specs");
         addDefaultElement(m, "channel_powercorr_filters");
         addDefaultElement(m, "channel_powercorr_targets");
         addDefaultElement(m, "input_eqs");
       });
     },
     "82 01 00 8A 01 00 92 01 00 9A 01 00"},
    {"VMXCreateChanRequest with an empty chan_spec",
     [] {
       // 12 00: the empty chan_spec under field 2 is still present.
       return encoded<commondata::VMXCreateChanRequest>([](auto &m) { m.mutable_chan_spec(); });
     },
     "12 00"},
    {"BMIndividual genes one byte each",
     [] {
       // 0A 03 then 01 00 01: field 1 packed, three one-byte bools in the order added.
       return encoded<commondata::BMIndividual>([](auto &m) {
         m.add_genes(true);
         m.add_genes(false);
         m.add_genes(true);
       });
     },
     "0A 03 01 00 01"},
    {"BMParamenters full uint64 seed",
     [] {
       // 50 is field 10; all 64 bits set need ten varint bytes, as 64 = 9×7 + 1.
       return encoded<commondata::BMParamenters>(
           [](auto &m) { m.set_random_seed(std::numeric_limits<uint64_t>::max()); });
     },
     "50 FF FF FF FF FF FF FF FF FF 01"},
    {"BMParamenters float crossover order",
     [] { return encoded<commondata::BMParamenters>([](auto &m) { m.set_xover_order(1.0f); }); },
     "A5 02 00 00 80 3F"},
    {"KestroParameters three cutoffs packed",
     [] {
       // 1A 0C is field 3 packed with 12 bytes, three four-byte little-endian floats.
       return encoded<commondata::KestroParameters>([](auto &m) {
         m.add_low_cutoffs(1.0f);
         m.add_low_cutoffs(2.0f);
         m.add_low_cutoffs(3.0f);
       });
     },
     "1A 0C 00 00 80 3F 00 00 00 40 00 00 40 40"},
    {"KestroParameters double alpha",
     [] {
       // 89 01 = 137 = 17×8+1, an eight-byte field; 1.0 as a little-endian double ends in F0 3F.
       return encoded<commondata::KestroParameters>([](auto &m) { m.set_exphase_alpha(1.0); });
     },
     "89 01 00 00 00 00 00 00 F0 3F"},
    {"KestroFilter integer sample rate",
     [] { return encoded<commondata::KestroFilter>([](auto &m) { m.set_samplerate(48000); }); },
     "10 80 F7 02"},
    {"PLMXDesign float sample rate",
     [] { return encoded<commondata::PLMXDesign>([](auto &m) { m.set_samplerate(48000.0f); }); },
     "4D 00 80 3B 47"},
    {"KestroDesign bookkeeping above 100",
     [] {
       // 58 02 is field 11 holding 2; C8 06 = 72 + 6×128 = 840 = 105×8+0, holding the flag 1.
       return encoded<commondata::KestroDesign>([](auto &m) {
         m.set_bmtier(commondata::BM_TIER_2);
         m.set_disable_delay_gain(true);
       });
     },
     "58 02 C8 06 01"},
    {"PhaseCorrRequest system under 11",
     [] { return encoded<commondata::PhaseCorrRequest>([](auto &m) { m.set_system("s"); }); },
     "5A 01 73"},
    {"FilterExportRequest empty design data is present",
     [] {
       // Setting a oneof member to the empty string still selects it, so 1A 00, field 3 with
       // length 0, is written.
       return encoded<commondata::FilterExportRequest>(
           [](auto &m) { m.set_filter_design_data(""); });
     },
     "1A 00"},
    {"FilterExportRequest design uuid replaces design data",
     [] {
       // Setting the uuid clears the data member of the same oneof, so only 22 01 75, field 4,
       // remains.
       return encoded<commondata::FilterExportRequest>([](auto &m) {
         m.set_filter_design_data("d");
         m.set_filter_design_uuid("u");
       });
     },
     "22 01 75"},
    {"FilterExportRequest standard correction is the default",
     [] {
       // The bytes are empty, so TAMSEL_KESTRO must be the enum's zero value, which is not
       // written.
       return encoded<commondata::FilterExportRequest>(
           [](auto &m) { m.set_filter_type(commondata::TAMSEL_KESTRO); });
     },
     ""},
    {"Speaker Dolby Atmos type is 101",
     [] {
       // 10 65 is field 2 holding 101; 18 02 is groupid under field 3.
       return encoded<commondata::Speaker>([](auto &m) {
         m.set_type(commondata::DOLBY_ATMOS_SPEAKER);
         m.set_groupid(2);
       });
     },
     "10 65 18 02"},
    {"RecordingInfo unusable is 99",
     [] {
       // 10 63 is field 2 holding 99.
       return encoded<commondata::RecordingInfo>(
           [](auto &m) { m.set_quality(commondata::UNUSABLE); });
     },
     "10 63"},
    {"CleanupInfo position index 50 and warning code",
     [] {
       // error_code comes first as A8 01 (field 21) with a three-byte varint, and position_idx
       // last as 90 03 01, 400 = 50×8+0 holding 1, though it was set first.
       return encoded<commondata::CleanupInfo>([](auto &m) {
         m.set_position_idx(1);
         m.set_error_code(commondata::RESULT_BELOW_MINIMUM_SLOT_GAIN_WARNING);
       });
     },
     "A8 01 81 80 40 90 03 01"},
    {"MeasurePosition stable uuid under 19",
     [] {
       // 9A 01 = 154 = 19×8+2, one byte of uuid.
       return encoded<commondata::MeasurePosition>(
           [](auto &m) { m.set_measurement_stable_uuid("\x01"); });
     },
     "9A 01 01 01"},
    {"KestroMeasurement user uuid is text under 101",
     [] { return encoded<commondata::KestroMeasurement>([](auto &m) { m.set_user_uuid("u"); }); },
     "AA 06 01 75"},
    {"AuthTokenPayload session id under 40",
     [] { return encoded<commondata::AuthTokenPayload>([](auto &m) { m.set_session_id("s"); }); },
     "C2 02 01 73"},
    {"empty commondata Blob", [] { return encoded<commondata::Blob>([](auto &) {}); }, ""},
    {"JobTicket VMX channel job",
     [] {
       // use_async false is the default and takes no bytes; 10 CA 01 is the job type under field
       // 2, a two-byte varint because its value exceeds 127.
       return encoded<calcprotocol::JobTicket>([](auto &m) {
         m.set_job_type(calcprotocol::CALC_VMX_CALC_CHAN);
         m.set_use_async(false);
       });
     },
     "10 CA 01"},
    {"Progress zero is not written",
     [] { return encoded<calcprotocol::Progress>([](auto &m) { m.set_progress(0.0f); }); }, ""},
    {"Progress half",
     [] { return encoded<calcprotocol::Progress>([](auto &m) { m.set_progress(0.5f); }); },
     "15 00 00 00 3F"},
    {"empty result", [] { return encoded<calcprotocol::CalcResult>([](auto &) {}); }, ""},
    {"BlobDownloadResponse uuid under 10",
     [] {
       // 1A is the url under 3 and 52 the uuid under 10.
       return encoded<blobprotocol::BlobDownloadResponse>([](auto &m) {
         m.set_url("u");
         m.set_blob_uuid("\x01");
       });
     },
     "1A 01 75 52 01 01"},
};

// GoogleTest finds this PrintTo by argument lookup and uses it for parameter values, so failures
// show the case name rather than a dump of the struct and its std::function.
void PrintTo(const GoldenCase &c, std::ostream *out) {
  *out << c.name;
}

class GoldenBytes : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBytes, EncodesAsPeersExpect) {
  const auto &c = GetParam();
  // Comparing hex text makes a mismatch print readable byte pairs; the name is streamed again to
  // tag the failure.
  EXPECT_EQ(toHex(c.encode()), c.hex) << c.name;
}

// Each row becomes its own test, named from its case name through testName, so one wrong encoding
// fails alone.
INSTANTIATE_TEST_SUITE_P(CloudProtocol, GoldenBytes, ::testing::ValuesIn(kGoldenCases),
                         [](const auto &info) { return tamsel::test::testName(info.param.name); });

TEST(CloudProtocolDecode, NegativeAndUnlistedEnumValuesSurvive) {
  commondata::LogEntry entry;
  // The ten-byte form must parse back to the negative value, not be refused as out of range.
  ASSERT_TRUE(entry.ParseFromString(fromHex("08 FF FF FF FF FF FF FF FF FF 01")));
  EXPECT_EQ(entry.verbosity_level(), commondata::LOG_QUIET);

  // Enums are open: numbers a newer peer adds travel through unchanged.
  const std::string speaker = fromHex("10 06");
  commondata::Speaker s;
  // 10 06 is field 2 holding 6; type() returns 6, so the value stays in the field itself, and
  // reserializing gives the same two bytes.
  ASSERT_TRUE(s.ParseFromString(speaker));
  EXPECT_EQ(static_cast<int>(s.type()), 6);
  EXPECT_EQ(s.SerializeAsString(), speaker);

  // 50 03 is field 10 holding 3, the same check for a second enum.
  const std::string channelBytes = fromHex("50 03");
  commondata::VeltraChannelSpec channel;
  ASSERT_TRUE(channel.ParseFromString(channelBytes));
  EXPECT_EQ(static_cast<int>(channel.infrabass_mode()), 3);
  EXPECT_EQ(channel.SerializeAsString(), channelBytes);
}

TEST(CloudProtocolDecode, UnknownAndReservedFieldsAreKept) {
  // A grant from a newer service with a field 7, and a token payload carrying
  // the retired numbers 6, 10 and 30.
  const std::string grant = fromHex("20 01 28 02 38 09");
  commondata::AuthGrant g;
  // 38 09 is field 7 holding 9; parsing keeps it as an unknown field, and since unknown fields are
  // written after known ones, the bytes match because it already stood last.
  ASSERT_TRUE(g.ParseFromString(grant));
  EXPECT_EQ(g.valid_from(), 1);
  EXPECT_EQ(g.SerializeAsString(), grant);

  // 08 01 is user_id; 30 05, 50 01 and F0 01 02 are fields 6, 10 and 30 (F0 01 = 240 = 30×8+0).
  const std::string payload = fromHex("08 01 30 05 50 01 F0 01 02");
  commondata::AuthTokenPayload p;
  ASSERT_TRUE(p.ParseFromString(payload));
  EXPECT_EQ(p.user_id(), 1);
  // Three unknown fields show that none of the three numbers is parsed into a declared field.
  EXPECT_EQ(p.GetReflection()->GetUnknownFields(p).field_count(), 3);
  EXPECT_EQ(p.SerializeAsString(), payload);
}

TEST(CloudProtocolDecode, TicketsAndUuidsRoundTripByteForByte) {
  calcprotocol::JobTicket ticket;
  ticket.set_job_uuid(std::string(20, '\x7F'));
  ticket.set_job_type(calcprotocol::CALC_PHASE_CORR);
  ticket.set_unix_timestamp_ns(1'700'000'000'123'456'700);
  const std::string bytes = ticket.SerializeAsString();
  calcprotocol::JobTicket back;
  ASSERT_TRUE(back.ParseFromString(bytes));
  EXPECT_EQ(back.job_uuid().size(), 20u);
  // use_async is never set and reads back as false.
  EXPECT_FALSE(back.use_async());
  EXPECT_EQ(back.SerializeAsString(), bytes);

  // Raw UUID bytes, zero bytes included, are not text.
  blobprotocol::BlobUploadRequest upload;
  // std::string(16, '\0') keeps all 16 zero bytes, where a C string literal would end at the first
  // zero.
  upload.set_type_uuid(std::string(16, '\0'));
  blobprotocol::BlobUploadRequest uploadBack;
  ASSERT_TRUE(uploadBack.ParseFromString(upload.SerializeAsString()));
  EXPECT_EQ(uploadBack.type_uuid(), std::string(16, '\0'));
}

TEST(CloudProtocolDecode, OneofMembersReplaceEachOther) {
  commondata::FilterExportRequest request;
  request.set_filter_design_data("");
  commondata::FilterExportRequest requestBack;
  // Parsing 1A 00 restores the selected member even though its content is empty.
  ASSERT_TRUE(requestBack.ParseFromString(request.SerializeAsString()));
  EXPECT_EQ(requestBack.filter_design_case(), commondata::FilterExportRequest::kFilterDesignData);
  // A fresh message has no member of the oneof selected.
  EXPECT_EQ(commondata::FilterExportRequest().filter_design_case(),
            commondata::FilterExportRequest::FILTER_DESIGN_NOT_SET);

  commondata::KeyValuePair pair;
  pair.set_string_val("text");
  // Setting int_val after string_val switches the case and drops the text, so string_val falls
  // back to its empty default.
  pair.set_int_val(4);
  EXPECT_EQ(pair.value_case(), commondata::KeyValuePair::kIntVal);
  EXPECT_EQ(pair.string_val(), "");

  commondata::LogEntry entry;
  // mutable_measurement selects and creates the sub-message; setting position_uuid afterwards
  // discards it.
  entry.mutable_measurement()->set_num_speakers(5);
  entry.set_position_uuid("p");
  EXPECT_FALSE(entry.has_measurement());
  EXPECT_EQ(entry.data_case(), commondata::LogEntry::kPositionUuid);

  // The later member on the wire wins, as when merging two senders' bytes.
  commondata::LogEntry merged;
  // 72 02 28 05 is a two-byte measurement under field 14, and D2 01 01 70 is position_uuid under
  // 26; parsing the second replaces the first.
  ASSERT_TRUE(merged.ParseFromString(fromHex("72 02 28 05 D2 01 01 70")));
  EXPECT_EQ(merged.data_case(), commondata::LogEntry::kPositionUuid);
}

TEST(CloudProtocolDecode, NestedRecordsKeepContentAndOrder) {
  commondata::BMDesign design;
  design.set_stage(commondata::BM_DONE);
  design.mutable_params()->set_random_seed(42);
  design.mutable_params()->add_spkr_no_filt_idx(3);
  design.mutable_system()->add_sys_imag(-0.5f);
  auto *state = design.mutable_state();
  // The three-argument form keeps the leading zero byte of the state.
  state->set_rng_state(std::string("\0\1\2", 3));
  state->add_population()->add_genes(true);
  state->mutable_best_individual()->set_fitness(0.25f);
  for (int i = 0; i < 3; ++i) {
    design.add_filters()->set_delay_samples(i + 1);
  }
  design.mutable_mono_sub_powercorr()->add_elements()->add_coefficients(1.5f);

  commondata::BMDesign designBack;
  ASSERT_TRUE(designBack.ParseFromString(design.SerializeAsString()));
  // MessageDifferencer compares every field, repeated elements in order, so a lost or reordered
  // entry fails.
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(design, designBack));
  // The third filter got i + 1 = 3.
  EXPECT_EQ(designBack.filters(2).delay_samples(), 3);

  commondata::KestroMeasurement measurement;
  // The two lists are filled alternately, but serialization writes each field as a group, so only
  // each list's own order can survive; 10 to 13 and 20 to 23 check it.
  for (int i = 0; i < 4; ++i) {
    measurement.add_positions()->set_idx(10 + i);
    measurement.add_cleanup_infos()->set_position_idx(20 + i);
  }
  commondata::KestroMeasurement measurementBack;
  ASSERT_TRUE(measurementBack.ParseFromString(measurement.SerializeAsString()));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(measurementBack.positions(i).idx(), 10 + i);
    EXPECT_EQ(measurementBack.cleanup_infos(i).position_idx(), 20 + i);
  }
  // An unset sub-message reports no presence and its accessor gives a default instance whose
  // num_rows is 0.
  EXPECT_FALSE(measurementBack.has_raw_model());
  EXPECT_EQ(measurementBack.raw_model().num_rows(), 0);
}

// Deprecated fields stay in the schema, marked, and still travel.
TEST(CloudProtocolDecode, DeprecatedFieldsStillTravel) {
  // Shared pointers to the base Message let one array hold different message types; a type listed
  // twice gets a fresh instance for each field.
  const std::pair<std::shared_ptr<Message>, const char *> fields[] = {
      {std::make_shared<commondata::InputChannel>(), "associated_speaker_index"},
      {std::make_shared<commondata::MeasurePosition>(), "mu_scale_factor"},
      {std::make_shared<commondata::MeasurePosition>(), "mu_data"},
      {std::make_shared<commondata::KestroMeasurement>(), "channel_group_ids"},
      {std::make_shared<commondata::KestroMeasurement>(), "low_cutoffs"},
      {std::make_shared<commondata::KestroMeasurement>(), "high_cutoffs"},
      {std::make_shared<commondata::KestroMeasurement>(), "speaker_types"},
      {std::make_shared<commondata::KestroMeasurement>(), "speaker_names"},
      {std::make_shared<commondata::OstrelProject>(), "speaker_types"},
      {std::make_shared<commondata::OstrelProject>(), "channel_group_ids"},
      {std::make_shared<commondata::OstrelProject>(), "speaker_names"},
      {std::make_shared<commondata::KestroSystem>(), "speaker_types"},
      {std::make_shared<commondata::VeltraDesign>(), "channel_powercorr_targets"},
      {std::make_shared<commondata::VeltraDesign>(), "input_eqs"},
      {std::make_shared<commondata::LogEntry>(), "token_payload"},
      {std::make_shared<commondata::LogEntry>(), "uuid"},
  };
  for (const auto &[message, name] : fields) {
    // Labels every failure in this iteration with the type and field.
    SCOPED_TRACE(message->GetTypeName() + "." + name);
    const auto *field = message->GetDescriptor()->FindFieldByName(name);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->options().deprecated());
    tamsel::test::setSomeValue(*message, field);
    // New() gives an empty message of the same concrete type to parse into.
    std::unique_ptr<Message> back(message->New());
    ASSERT_TRUE(back->ParseFromString(message->SerializeAsString()));
    // Equality after the round trip, together with non-empty bytes, shows the value was written
    // and read back rather than dropped.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*message, *back));
    EXPECT_FALSE(back->SerializeAsString().empty());
  }
}

// Invalid UTF-8 in a text field is reported by the field's full name when
// written, and a message carrying it is refused when read.
TEST(CloudProtocolDecode, InvalidUtf8IsNamedAndRefused) {
  const std::pair<std::shared_ptr<Message>, const char *> fields[] = {
      {std::make_shared<session::AuthData>(), "email"},
      {std::make_shared<session::AuthData>(), "password"},
      {std::make_shared<authprotocol::AuthInfo>(), "email"},
      {std::make_shared<authprotocol::User>(), "email"},
      {std::make_shared<commondata::KestroFilter>(), "playback_device"},
      {std::make_shared<commondata::FilterExportRequest>(), "signing_key_id"},
      {std::make_shared<commondata::LogEntry>(), "description"},
      {std::make_shared<blobprotocol::BlobTag>(), "key"},
  };
  for (const auto &[message, name] : fields) {
    const std::string fullName = message->GetTypeName() + "." + name;
    SCOPED_TRACE(fullName);
    const auto *field = message->GetDescriptor()->FindFieldByName(name);
    ASSERT_NE(field, nullptr);
    // 0xFF never occurs in valid UTF-8, so the value is invalid text; it is set through reflection
    // by field name.
    message->GetReflection()->SetString(message.get(), field, "ok\xFF");
    // The capture starts after the value is set, so the text it collects comes from serializing.
    tamsel::test::ProtobufLogCapture capture;
    const std::string bytes = message->SerializeAsString();
    // Serializing still produces bytes, and parsing them must fail, which an empty string would
    // not; the log must name the field with its type.
    EXPECT_NE(capture.text().find(fullName), std::string::npos) << capture.text();
    std::unique_ptr<Message> back(message->New());
    EXPECT_FALSE(back->ParseFromString(bytes));
  }
}

} // namespace

/*
 * Checks Uuid's conversions to and from 16 raw bytes and from text, the InvalidArgument messages
 * for bad lengths, and tq::uuid_text over raw byte strings.
 */
#include "datamodel/Uuid.h"
#include "datamodel/Errors.h"

#include <gtest/gtest.h>

using datamodel::Uuid;

namespace {

// Returns the InvalidArgument message, or "no error" when fn returns normally; any other exception
// escapes to the test.
std::string errorOf(const std::function<void()> &fn) {
  try {
    fn();
  } catch (const datamodel::InvalidArgument &e) {
    return e.what();
  }
  return "no error";
}

TEST(Uuid, BytesRoundTripWithNilAsEmpty) {
  EXPECT_TRUE(Uuid::from_bytes("").is_nil());
  EXPECT_EQ(Uuid().to_bytes(), "");
  // Only the last byte is set, so a value that is not nil can still be mostly zero and must keep
  // all 16 bytes.
  std::string lastOnly(16, '\0');
  lastOnly[15] = 1;
  const Uuid u = Uuid::from_bytes(lastOnly);
  EXPECT_FALSE(u.is_nil());
  EXPECT_EQ(u.to_bytes(), lastOnly);
  uint8_t raw[16] = {};
  u.copy_to(raw);
  EXPECT_EQ(raw[15], 1);
  // Both shorter and longer input throw, and the message reports the length actually given.
  EXPECT_EQ(errorOf([] { Uuid::from_bytes(std::string(15, 'x')); }),
            "invalid uuid bytes, must have length of 16 bytes, got 15");
  EXPECT_EQ(errorOf([] { Uuid::from_bytes(std::string(17, 'x')); }),
            "invalid uuid bytes, must have length of 16 bytes, got 17");
}

TEST(Uuid, TextFormsAgree) {
  const std::string canonical = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
  const Uuid upper = Uuid::from_text("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
  EXPECT_EQ(upper, Uuid::from_text("0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
  EXPECT_EQ(upper, Uuid::from_text("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
  EXPECT_EQ(upper.to_text(), canonical);
  EXPECT_EQ(upper.to_bytes()[0], '\x0a'); // first byte 10 formats as "0a"
  EXPECT_TRUE(Uuid::from_text("00000000-0000-0000-0000-000000000000").is_nil());
  EXPECT_EQ(Uuid().to_text(), "00000000-0000-0000-0000-000000000000");
}

TEST(Uuid, TextWithoutThirtyTwoDigitsFails) {
  // The final g is not a hex digit, so only 31 digits are counted; the dashes are not counted
  // either way.
  EXPECT_EQ(errorOf([] { Uuid::from_text("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg"); }),
            "invalid uuid, expected 32 hex digits, got 31");
  EXPECT_EQ(errorOf([] { Uuid::from_text(""); }), "invalid uuid, expected 32 hex digits, got 0");
  EXPECT_EQ(errorOf([] { Uuid::from_text("0a1b2c3d4e5f60718293a4b5c6d7e8f9aa"); }),
            "invalid uuid, expected 32 hex digits, got 34");
}

TEST(Uuid, UuidTextOfRawBytes) {
  // Unlike from_bytes, a wrong length here gives the nil text instead of throwing.
  EXPECT_EQ(tq::uuid_text(std::string(15, '\x01')), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(tq::uuid_text(""), "00000000-0000-0000-0000-000000000000");
  std::string bytes;
  // Byte i is i*17, so 0, 17, 34 … 255 print as 00, 11, 22 … ff.
  for (int i = 0; i < 16; ++i)
    bytes.push_back(static_cast<char>(i * 17));
  EXPECT_EQ(tq::uuid_text(bytes), "00112233-4455-6677-8899-aabbccddeeff");
}

} // namespace

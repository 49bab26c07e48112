// Little-endian byte streams of the engine's blobs. A reader bounds every count by the bytes
// left before it allocates, and fails with 2 when the data end early.
#pragma once

#include "Engine.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brelsim {

// Appends values lowest byte first. Each sized value (floats, ints, text, block) is a 32-bit
// length followed by its elements, which is the layout ByteReader's matching readers expect.
struct ByteWriter {
  std::vector<uint8_t> bytes;
  void raw(const void *data, size_t size) {
    const auto *p = static_cast<const uint8_t *>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  void u8(uint8_t v) { bytes.push_back(v); }
  // For example, 0x01020304 is written as the bytes 04 03 02 01.
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  // Low 32 bits first, then the high 32 bits, the order ByteReader::i64 reassembles.
  void i64(int64_t v) {
    u32(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    u32(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
  }
  void f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  }
  void floats(const std::vector<float> &values) {
    u32(static_cast<uint32_t>(values.size()));
    for (float v : values)
      f32(v);
  }
  void ints(const std::vector<int32_t> &values) {
    u32(static_cast<uint32_t>(values.size()));
    for (int32_t v : values)
      i32(v);
  }
  void text(const std::string &s) {
    u32(static_cast<uint32_t>(s.size()));
    raw(s.data(), s.size());
  }
  void block(const std::vector<uint8_t> &b) {
    u32(static_cast<uint32_t>(b.size()));
    raw(b.data(), b.size());
  }
};

// A cursor over a buffer it does not own: at moves forward and left shrinks with every read, so
// the buffer must outlive the reader.
struct ByteReader {
  const uint8_t *at;
  uint64_t left;
  const char *what = "the data"; // named in the failure

  // Called before every read, so no read goes past the end of the buffer.
  void need(uint64_t n) const {
    if (n > left)
      fail(BREL_INVALID_ARGUMENT, std::string(what) + " end early");
  }
  void skip(uint64_t n) {
    need(n);
    at += n;
    left -= n;
  }
  // The blob's 4-byte start and its format version: 2 for a foreign blob, 8 for a newer one.
  uint32_t header(const char (&magic)[4], uint32_t newest) {
    // Requires all eight header bytes, the magic and the version, before the magic is compared.
    need(8);
    if (std::memcmp(at, magic, 4) != 0)
      fail(BREL_INVALID_ARGUMENT, std::string("these are not ") + what + " of this engine");
    skip(4);
    const uint32_t version = u32();
    if (version > newest)
      fail(BREL_VERSION_ERROR,
           std::string(what) + " are of a newer format (" + std::to_string(version) + ")");
    return version;
  }
  uint32_t u32() {
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= uint32_t(at[i]) << (8 * i);
    at += 4;
    left -= 4;
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  int64_t i64() {
    const uint64_t low = u32();
    const uint64_t high = u32();
    return static_cast<int64_t>(low | (high << 32));
  }
  float f32() {
    const uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  // Reads a 32-bit count and checks that count times elementSize bytes remain before the caller
  // allocates anything. The product is taken in 64 bits, so a count near 2^32 cannot wrap. For
  // example, n = 1000 with elementSize 4 needs 4000 bytes left.
  uint32_t count(uint64_t elementSize) {
    const uint32_t n = u32();
    need(uint64_t(n) * elementSize);
    return n;
  }
  std::vector<float> floats() {
    const uint32_t n = count(4);
    std::vector<float> values(n);
    for (float &v : values)
      v = f32();
    return values;
  }
  std::vector<int32_t> ints() {
    const uint32_t n = count(4);
    std::vector<int32_t> values(n);
    for (int32_t &v : values)
      v = i32();
    return values;
  }
  std::string text() {
    const uint32_t n = count(1);
    // count(1) has already proven that n bytes remain, so the string is copied and only then
    // skipped.
    std::string s(reinterpret_cast<const char *>(at), n);
    skip(n);
    return s;
  }
  std::vector<uint8_t> block() {
    const uint32_t n = count(1);
    std::vector<uint8_t> b(at, at + n);
    skip(n);
    return b;
  }
  // Uses the same check-then-advance pattern as u32, for a single byte.
  uint8_t u8() {
    need(1);
    --left;
    return *at++;
  }
};

} // namespace brelsim

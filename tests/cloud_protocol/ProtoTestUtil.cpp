/*
 * Helpers for protocol-buffer tests: hex conversion of byte strings, turning descriptions into
 * test names, filling a field through reflection, and capturing library log output.
 * ProtobufLogCapture installs a handler that appends to one mutex-guarded buffer shared by all
 * instances, and puts the previous handler back on destruction. A second capture would clear and
 * share that same buffer.
 */
#include "ProtoTestUtil.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace tamsel::test {

std::string toHex(const std::string &bytes) {
  std::string out;
  // Two digits plus the terminator fit in the array, for example "0A" for byte 10.
  char pair[4];
  for (unsigned char c : bytes) {
    // c is unsigned char, so bytes above 0x7F print as two digits, for example 255 as "FF".
    std::snprintf(pair, sizeof pair, "%02X", c);
    if (!out.empty()) {
      out += ' ';
    }
    out += pair;
  }
  return out;
}

std::string fromHex(const std::string &hex) {
  std::string out;
  std::string digits;
  // Spaces are skipped anywhere, so "0A01" and "0A 01" decode alike. Any other non-hex character
  // throws.
  for (char c : hex) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (c != ' ') {
      throw std::invalid_argument("not a hex digit in: " + hex);
    }
  }
  if (digits.size() % 2 != 0) {
    throw std::invalid_argument("odd number of hex digits in: " + hex);
  }
  for (size_t i = 0; i < digits.size(); i += 2) {
    // Each pair becomes one byte, for example "61" becomes 'a'.
    out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

std::string testName(const std::string &description) {
  std::string name;
  bool upper = true;
  // Non-alphanumeric runs are dropped and the next letter is capitalised, so "two empty fields"
  // gives "TwoEmptyFields". A description made only of symbols gives an empty name.
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

void setSomeValue(google::protobuf::Message &message,
                  const google::protobuf::FieldDescriptor *field) {
  using google::protobuf::FieldDescriptor;
  const auto *reflection = message.GetReflection();
  const bool repeated = field->is_repeated();
  switch (field->cpp_type()) {
  case FieldDescriptor::CPPTYPE_INT32:
    // The values are fixed and non-default, such as 7 for integers. For a repeated field, one
    // element is appended instead of set.
    repeated ? reflection->AddInt32(&message, field, 7) : reflection->SetInt32(&message, field, 7);
    break;
  case FieldDescriptor::CPPTYPE_INT64:
    repeated ? reflection->AddInt64(&message, field, 7) : reflection->SetInt64(&message, field, 7);
    break;
  case FieldDescriptor::CPPTYPE_FLOAT:
    repeated ? reflection->AddFloat(&message, field, 1.5f)
             : reflection->SetFloat(&message, field, 1.5f);
    break;
  case FieldDescriptor::CPPTYPE_BOOL:
    repeated ? reflection->AddBool(&message, field, true)
             : reflection->SetBool(&message, field, true);
    break;
  case FieldDescriptor::CPPTYPE_ENUM:
    repeated ? reflection->AddEnumValue(&message, field, 1)
             : reflection->SetEnumValue(&message, field, 1);
    break;
  case FieldDescriptor::CPPTYPE_STRING:
    repeated ? reflection->AddString(&message, field, "x")
             : reflection->SetString(&message, field, "x");
    break;
  case FieldDescriptor::CPPTYPE_MESSAGE:
    // Obtaining the sub-message is enough to make it present, even with none of its fields set.
    repeated ? (void)reflection->AddMessage(&message, field)
             : (void)reflection->MutableMessage(&message, field);
    break;
  default:
    // Unsigned and double fields reach this throw.
    throw std::invalid_argument("no test value for field " + field->full_name());
  }
}

namespace {
std::mutex captureMutex;
std::string captured;

void captureHandler(google::protobuf::LogLevel, const char *, int, const std::string &message) {
  std::lock_guard lock(captureMutex);
  captured += message;
  captured += '\n';
}
} // namespace

ProtobufLogCapture::ProtobufLogCapture() {
  std::lock_guard lock(captureMutex);
  // Cleared under the lock, so each new capture starts empty.
  captured.clear();
  previous_ = google::protobuf::SetLogHandler(captureHandler);
}

ProtobufLogCapture::~ProtobufLogCapture() {
  google::protobuf::SetLogHandler(previous_);
}

std::string ProtobufLogCapture::text() const {
  std::lock_guard lock(captureMutex);
  return captured;
}

} // namespace tamsel::test

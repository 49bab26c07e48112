#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <string>

namespace tamsel::test {

// "0A 01 61" style: upper-case pairs separated by single spaces.
std::string toHex(const std::string &bytes);
std::string fromHex(const std::string &hex);

// A description turned into a valid test-parameter name.
std::string testName(const std::string &description);

// Gives the field a non-default value (one element for a list).
void setSomeValue(google::protobuf::Message &message,
                  const google::protobuf::FieldDescriptor *field);

// Collects what the protocol-buffer library logs while it lives.
class ProtobufLogCapture {
public:
  ProtobufLogCapture();
  ~ProtobufLogCapture();
  ProtobufLogCapture(const ProtobufLogCapture &) = delete;
  ProtobufLogCapture &operator=(const ProtobufLogCapture &) = delete;

  std::string text() const;

private:
  google::protobuf::LogHandler *previous_;
};

} // namespace tamsel::test

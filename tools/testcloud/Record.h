// What the services received, beyond the call log: one tab-separated line
// per event ("TokenAuth\ttoken_type=1"), for tests to read back. Secrets
// (passwords, keys, tokens) never go in here.
#pragma once

#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>

namespace tamsel::testcloud {

class Record {
public:
  // An empty path records nothing.
  explicit Record(const std::string &path);
  void write(const std::string &kind, std::initializer_list<std::string> fields);

private:
  std::mutex mutex_;
  std::ofstream out_;
};

} // namespace tamsel::testcloud

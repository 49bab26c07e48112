/*
 * Appends one tab-separated line per event under a mutex and flushes each line; without an open
 * file, writes do nothing.
 */
#include "Record.h"

namespace tamsel::testcloud {

Record::Record(const std::string &path) {
  if (!path.empty())
    out_.open(path, std::ios::app);
}

void Record::write(const std::string &kind, std::initializer_list<std::string> fields) {
  std::lock_guard lock(mutex_);
  if (!out_.is_open())
    return;
  out_ << kind;
  for (const std::string &field : fields)
    out_ << '\t' << field;
  out_ << '\n';
  out_.flush();
}

} // namespace tamsel::testcloud

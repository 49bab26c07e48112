/*
 * Keeps the simulated processor's state in a JSON file between runs. restore reads the file the
 * environment names, checks it against the description and lays it over the state. remember turns
 * the state into the same canonical text and replaces the file only when that text differs from
 * what was last read or written. The two share path_ and written_: restore must run first to set
 * path_, and an empty path_ makes remember do nothing. Parsing fills a copy of the state, so a
 * file refused at any point leaves the live state untouched.
 */
#include "DeviceMemory.h"

#include "Engine.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelsim {

using nlohmann::json;

namespace {

// The file must carry exactly this number; applyMemory refuses any other.
constexpr int memoryVersion = 1;
// Reading stops with EFBIG once more than 1,048,576 bytes have arrived, so a huge or wrong file
// cannot fill memory.
constexpr size_t largestMemory = 1 << 20; // far above any processor's slots

std::string memoryText(const Description &d, const State &s) {
  const json memory = {{"version", memoryVersion},   {"device", d.uuid},
                       {"activeSlot", s.activeSlot}, {"processing", s.processing},
                       {"slots", slotsJson(s)},      {"parameters", parametersJson(d, s)}};
  // The same description and state always give the same text, which lets remember compare it with
  // written_ and skip unchanged writes.
  return memory.dump(2) + "\n";
}

// A lookup that throws with the key's name; the message ends up in restore's log line.
const json &member(const json &root, const char *key) {
  const auto it = root.find(key);
  if (it == root.end())
    throw std::runtime_error(std::string("\"") + key + "\" is missing");
  return *it;
}

// The file's text over `state`, all or nothing.
void applyMemory(const Description &d, State &state, const std::string &text) {
  // With false as the third argument, a parse error gives a discarded value instead of an
  // exception, so every refusal goes through the messages below.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded())
    throw std::runtime_error("not valid JSON");
  if (!root.is_object())
    throw std::runtime_error("not a JSON object");
  const json &version = member(root, "version");
  if (!version.is_number_integer() || version.get<int64_t>() != memoryVersion)
    throw std::runtime_error("version " + version.dump() + " is not 1");
  const json &device = member(root, "device");
  if (!device.is_string() || device.get<std::string>() != d.uuid)
    throw std::runtime_error("it belongs to the processor " + device.dump() + ", not \"" + d.uuid +
                             "\"");
  // All edits go into this copy, and state is replaced only at the end, so a throw anywhere leaves
  // it as it was.
  State next = state;
  const json &slots = member(root, "slots");
  // The slot count must match the description exactly; a file with more or fewer slots is refused.
  if (!slots.is_array() || slots.size() != next.slots.size())
    throw std::runtime_error("\"slots\" needs " + std::to_string(next.slots.size()) + " slots");
  for (size_t i = 0; i < slots.size(); ++i)
    next.slots[i] = readSlot(slots[i], "slots[" + std::to_string(i) + "]");
  const json &active = member(root, "activeSlot");
  // -1 is accepted as well as 0..size-1: with 4 slots, 3 passes and 4 fails.
  if (!active.is_number_integer() || active.get<int64_t>() < -1 ||
      active.get<int64_t>() >= static_cast<int64_t>(next.slots.size()))
    throw std::runtime_error("\"activeSlot\" " + active.dump() + " is no slot");
  next.activeSlot = active.get<int>();
  const json &processing = member(root, "processing");
  if (!processing.is_boolean())
    throw std::runtime_error("\"processing\" needs true or false");
  next.processing = processing.get<bool>();
  const json &parameters = member(root, "parameters");
  if (!parameters.is_object())
    throw std::runtime_error("\"parameters\" needs an object");
  // Keys are parameter ids in decimal; parameters the file leaves out keep the values already in
  // state.
  for (const auto &item : parameters.items()) {
    size_t position = 0;
    // A linear search on each described id's decimal text, so key "7" matches id 7 but "07"
    // matches nothing.
    while (position < d.parameters.size() &&
           std::to_string(d.parameters[position].id) != item.key())
      ++position;
    if (position == d.parameters.size())
      throw std::runtime_error("the processor has no parameter " + item.key());
    const Parameter &p = d.parameters[position];
    auto &values = next.parameterValues[position];
    const json &list = item.value();
    if (!list.is_array() || list.size() != values.size())
      throw std::runtime_error("parameter " + item.key() + " needs " +
                               std::to_string(values.size()) + " values");
    for (size_t i = 0; i < list.size(); ++i) {
      // A non-number becomes NaN, which fails both comparisons below and is refused like an
      // out-of-range number.
      const double value = list[i].is_number() ? list[i].get<double>() : NAN;
      if (!(value >= p.min && value <= p.max))
        throw std::runtime_error("parameter " + item.key() + " takes " + std::to_string(p.min) +
                                 ".." + std::to_string(p.max) + ", not " + list[i].dump());
      values[i] = value;
    }
  }
  state = std::move(next);
}

// The whole file; false with errno set when it cannot be read.
bool readWhole(const std::string &path, std::string &text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char buffer[8192];
  ssize_t count = 0;
  // Reads 8 KiB at a time; the loop ends at end of file, on an error, or once the text has passed
  // the limit.
  while ((count = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= largestMemory)
    text.append(buffer, static_cast<size_t>(count));
  // errno is captured before close, which may overwrite it.
  const int error = count < 0 ? errno : text.size() > largestMemory ? EFBIG : 0;
  ::close(fd);
  errno = error;
  return error == 0;
}

bool writeWhole(int fd, const std::string &text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted before it wrote anything is retried.
    if (count < 0 && errno == EINTR)
      continue;
    // Zero bytes written would loop forever, so it counts as a failure.
    if (count <= 0)
      return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

} // namespace

void DeviceMemory::restore(const Description &description, State &state) {
  const char *named = std::getenv("BREL_SIM_STATE");
  path_ = named != nullptr ? named : "";
  // Cleared so that the first remember after a fresh start always writes.
  written_.clear();
  if (path_.empty())
    return;
  std::string text;
  std::string reason;
  if (!readWhole(path_, text)) {
    // path_ stays set, so remember creates the file with the first change.
    if (errno == ENOENT)
      return; // a new processor: the file comes with its first change
    reason = std::strerror(errno);
  } else {
    try {
      applyMemory(description, state, text);
      // The canonical text of the merged state, not the file's own text: an unchanged state is not
      // rewritten even when the file was laid out differently.
      written_ = memoryText(description, state);
      logMessage(2, ("the simulated processor remembers its filter slots from " + path_).c_str());
      return;
    } catch (const std::exception &error) {
      reason = error.what();
    }
  }
  logMessage(1, ("the simulated processor's memory " + path_ + " cannot be used (" + reason +
                 "): it starts afresh and leaves the file as it is")
                    .c_str());
  // With path_ cleared, remember does nothing, so a file that could not be used is never
  // overwritten.
  path_.clear();
}

void DeviceMemory::remember(const Description &description, const State &state) {
  if (path_.empty())
    return;
  const std::string text = memoryText(description, state);
  if (text == written_)
    return;
  // The temporary sits in the same directory, so the rename below replaces the named file in one
  // step.
  std::string temporary = path_ + ".XXXXXX";
  // mkostemp replaces the six X's with a unique suffix in place and creates the file with mode
  // 0600.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // owner-only
  // fsync before the rename, so the file under the final name already holds the whole text.
  bool written = fd >= 0 && writeWhole(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  // A close error counts only when every earlier step succeeded, so the first failure's errno is
  // the one reported.
  if (fd >= 0 && ::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), path_.c_str()) == 0) {
    // Only a completed rename updates written_; after a failure the next call tries again.
    written_ = text;
    return;
  }
  if (written)
    error = errno;
  // The temporary is removed only when mkostemp created it.
  if (fd >= 0)
    ::unlink(temporary.c_str());
  logMessage(1, ("the simulated processor cannot keep its memory in " + path_ + ": " +
                 std::strerror(error))
                    .c_str());
}

} // namespace brelsim

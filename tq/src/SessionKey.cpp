// The key of saved session blobs is a setting, never a built-in value:
// TAMSEL_TQ_SESSION_KEY (64 hexadecimal digits), else a key file in the
// user's application-data folder, made at random on first use.
#include "Crypto.h"
#include "Sessions.h"
#include "datamodel/Errors.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

std::filesystem::path key_file_path() {
  if (const char *file = std::getenv("TAMSEL_TQ_SESSION_KEY_FILE"); file != nullptr && *file)
    return file;
  std::filesystem::path base;
  if (const char *data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data)
    base = data;
  else if (const char *home = std::getenv("HOME"); home != nullptr && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    throw datamodel::GeneralError("no folder for the session key: HOME is not set");
  return base / "Tamsel" / "tq" / "session.key";
}

// Moves up to size bytes with read or write, retrying interruptions; stops at
// end of file or an error and returns how many bytes moved.
template <class Io, class Buffer>
std::size_t move_all(Io io, int fd, Buffer *data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = io(fd, data + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::string read_key(int fd, const std::filesystem::path &path) {
  std::string key(key_bytes, '\0');
  char extra = 0;
  if (move_all(::read, fd, key.data(), key.size()) != key.size() || ::read(fd, &extra, 1) != 0)
    throw datamodel::GeneralError("session key file " + path.string() + " is not 32 bytes");
  return key;
}

void write_all(int fd, const std::string &key, const std::filesystem::path &path) {
  if (move_all(::write, fd, key.data(), key.size()) != key.size())
    throw datamodel::GeneralError("cannot write session key file " + path.string());
}

std::string key_from_file() {
  const std::filesystem::path path = key_file_path();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Made once, owner-only; a process that loses the race reads the winner's key.
  const std::filesystem::path temp = path.string() + ".XXXXXX";
  std::string pattern = temp.string();
  const int tempFd = ::mkstemp(pattern.data());
  if (tempFd >= 0) {
    ::fchmod(tempFd, S_IRUSR | S_IWUSR);
    const std::string key = random_key();
    try {
      write_all(tempFd, key, path);
    } catch (...) {
      ::close(tempFd);
      ::unlink(pattern.c_str());
      throw;
    }
    ::fsync(tempFd);
    ::close(tempFd);
    // link() fails when the key already exists, so an existing key is never replaced.
    const bool created = ::link(pattern.c_str(), path.c_str()) == 0;
    ::unlink(pattern.c_str());
    if (created)
      return key;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    throw datamodel::GeneralError("cannot read session key file " + path.string() + ": " +
                                  std::strerror(errno));
  try {
    std::string key = read_key(fd, path);
    ::close(fd);
    return key;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

std::string load_key() {
  if (const char *hex = std::getenv("TAMSEL_TQ_SESSION_KEY"); hex != nullptr && *hex) {
    std::string key(key_bytes, '\0');
    std::size_t length = 0;
    if (sodium_hex2bin(reinterpret_cast<unsigned char *>(key.data()), key.size(), hex,
                       std::strlen(hex), nullptr, &length, nullptr) != 0 ||
        length != key_bytes || hex[2 * key_bytes] != '\0')
      throw datamodel::GeneralError("TAMSEL_TQ_SESSION_KEY must be 64 hexadecimal digits");
    return key;
  }
  return key_from_file();
}

} // namespace

const std::string &session_blob_key() {
  // Loaded once; a failed load is retried by the next call.
  static std::mutex mutex;
  static std::string key;
  std::lock_guard lock(mutex);
  if (key.empty())
    key = load_key();
  return key;
}

} // namespace tq

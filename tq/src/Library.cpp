/*
 * Holds the process-wide state behind the exported entry points: the initialised flag, the client
 * identity, the last-error text and the mapping of exceptions to result codes. tq_initialize
 * checks its arguments, fills the state under the library mutex, starts libcurl and then registers
 * the library's own user-agent product. tq_terminate undoes this once. Every error path ends in
 * store_last_error, so tq_last_errmsg copies out the text that was logged last.
 */
#include "Library.h"

#include "Endpoints.h"
#include "datamodel/Errors.h"

#include <curl/curl.h>

#include <cstring>
#include <exception>
#include <regex>

namespace tq {

namespace {
// tq_version returns its address, which stays valid for the whole process; tq_initialize builds
// the "major.minor.patch" product version from it.
constexpr tq_version_info versionInfo{2, 18, 12, "2.18.12"};

std::mutex lastErrorMutex;
std::string lastError;

// Stores under the last-error mutex, logging while it is held.
void store_last_error(const std::string &text) {
  std::lock_guard lock(lastErrorMutex);
  log_error(text);
  // Guards a call that passes the stored text itself, which would otherwise assign the string to
  // itself.
  if (&text != &lastError)
    lastError = text;
}

// Counts at most 256 characters, so an overlong text is never read to its end. 256 then fails the
// callers' 255 limit: a 300-character id yields 256 and is rejected.
std::size_t bounded_length(const char *text) {
  std::size_t n = 0;
  while (n < 256 && text[n] != '\0')
    ++n;
  return n;
}

const std::regex &client_id_syntax() {
  // Used with regex_match, so the whole id must consist of these characters: "my.app-1" passes,
  // while "my app" fails at the space.
  static const std::regex re("(^[a-zA-Z0-9_\\.-]+)", std::regex::ECMAScript);
  return re;
}

const std::regex &semver_syntax() {
  // Also matched as a whole: "1.0.0" and "1.0.0-rc.1+b.5" pass, while "01.0.0" fails because a
  // number part may not start with a zero.
  static const std::regex re("^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)"
                             "(?:-((?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\\.(?:0|[1-9]\\d*|"
                             "\\d*[a-zA-Z-][0-9a-zA-Z-]"
                             "*))*))?(?:\\+([0-9a-zA-Z-]+(?:\\.[0-9a-zA-Z-]+)*))?$",
                             std::regex::ECMAScript);
  return re;
}
} // namespace

const char *const uninitialized_text = "library is uninitialized";

library_state &library() {
  static library_state state;
  return state;
}

bool is_initialized() {
  return library().initialised.load();
}

int32_t set_last_error(int32_t code, const std::string &text) {
  store_last_error(text);
  return code;
}

tq_result_enum uninitialized() {
  return set_last_error(TQ_NOT_READY_ERROR, uninitialized_text);
}

namespace detail {
tq_result_enum result_of_current_exception() noexcept {
  try {
    try {
      // Rethrows the exception being handled so that the catch clauses below can sort it by type.
      throw;
    } catch (const datamodel::TamselBaseError &e) {
      store_last_error(e.what());
      return static_cast<tq_result_enum>(e.code());
    } catch (const std::runtime_error &e) {
      store_last_error(std::string("bad exception: ") + e.what());
      return TQ_GENERAL_ERROR;
    } catch (...) {
      store_last_error("unknown error");
      return TQ_GENERAL_ERROR;
    }
  } catch (...) {
    // Storing the text itself failed (no memory): the code still goes back.
    return TQ_GENERAL_ERROR;
  }
}
} // namespace detail

} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_initialize(const char *client_id, const char *version) {
  using tq::set_last_error;
  if (client_id == nullptr || version == nullptr)
    return set_last_error(TQ_INVALID_ARGUMENT, "invalid, nullptr arguments");
  // The argument checks run first, without the mutex, and each sets the last error: an id must
  // have 2 to 255 characters and a version 1 to 255.
  const std::size_t idLength = tq::bounded_length(client_id);
  if (idLength < 2 || idLength > 255)
    return set_last_error(TQ_INVALID_ARGUMENT, "invalid length of client id");
  const std::size_t versionLength = tq::bounded_length(version);
  if (versionLength < 1 || versionLength > 255)
    return set_last_error(TQ_INVALID_ARGUMENT, "invalid length of client version");

  const tq_result_enum checked = tq::do_nothrow([&] {
    tq::library_state &lib = tq::library();
    std::lock_guard lock(lib.mutex);
    if (lib.initialised)
      throw datamodel::InvalidArgument("libtq is already initialized");
    lib.client_id.assign(client_id, idLength);
    lib.client_version.assign(version, versionLength);
    if (!std::regex_match(lib.client_id, tq::client_id_syntax()))
      throw datamodel::InvalidArgument(
          "Client id: \"" + lib.client_id +
          "\" has incorrect syntax, only letters, digits and the chars ._- are allowed)");
    if (!std::regex_match(lib.client_version, tq::semver_syntax()))
      throw datamodel::InvalidArgument(
          "Client version: \"" + lib.client_version +
          "\" has incorrect syntax, it needs to be a valid semver version string, (see "
          "https://semver.org/))");
    const CURLcode curl = curl_global_init(CURL_GLOBAL_ALL);
    if (curl != CURLE_OK)
      throw datamodel::GeneralError("failed to initialize libcurl with error code " +
                                    std::to_string(static_cast<int>(curl)));
    lib.user_agent_prefix = lib.client_id + "/" + lib.client_version;
    // Set last, so an export's unlocked check of the atomic sees true only once the identity and
    // libcurl are in place.
    lib.initialised = true;
  });
  if (checked != TQ_SUCCESS)
    return checked;

  const tq_version_info &v = tq::versionInfo;
  const std::string own =
      std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  tq_add_user_agent("libtq", own.c_str(), nullptr);
  return TQ_SUCCESS;
}

TQ_API void tq_terminate(void) {
  bool wasInitialised = false;
  {
    tq::library_state &lib = tq::library();
    std::lock_guard lock(lib.mutex);
    // Only the call that sees the flag set tears down, so a repeated terminate does nothing; the
    // waits below run after the mutex is released.
    if (lib.initialised) {
      curl_global_cleanup();
      lib.initialised = false;
      wasInitialised = true;
    }
  }
  if (wasInitialised) {
    tq::wait_for_connection_checks();
    tq::drop_all_channels();
    tq::await_grpc_end(std::chrono::seconds(1));
  }
}

TQ_API uint64_t tq_last_errmsg(char *buffer, uint64_t size) {
  if (buffer == nullptr || size == 0)
    return 0;
  std::lock_guard lock(tq::lastErrorMutex);
  const std::string &text = tq::lastError;
  const uint64_t copied = std::min<uint64_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), copied);
  // Zero-fills the rest of the buffer, so the text is always terminated: "abc" copied into a
  // size-2 buffer gives "a" and a zero, and the call returns 1.
  std::memset(buffer + copied, 0, size - copied);
  return copied;
}

TQ_API const tq_version_info *tq_version(void) {
  return &tq::versionInfo;
}

} // extern "C"

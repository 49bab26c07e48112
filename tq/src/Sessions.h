// The session records, the process-wide session table and the lookup every
// session-bound export runs through (table lock first, then session mutex).
#pragma once

#include "Library.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tq {

struct auth_data_record {
  std::string user_uuid; // 16 raw bytes
  std::string email;
  // Kept in memory for re-login; never written to the saved blob.
  std::string password;
  std::string private_key;
  std::string public_key;
  // Wipes the password and the private key.
  ~auth_data_record();
};

struct auth_token_record {
  int64_t valid_from = 0;
  int64_t valid_until = 0;
  std::string payload;
};

class log_sender;

struct session_data {
  session_data();
  ~session_data();
  session_data(const session_data &) = delete;
  session_data &operator=(const session_data &) = delete;

  bool anonymous = true;
  bool registered = false;
  std::unique_ptr<auth_data_record> auth_data;
  std::unique_ptr<auth_token_record> auth_token;
  std::string saved_blob;
  int32_t remote_log_level = TQ_LOG_ERROR;
  // Made by the first accepted remote log call.
  std::unique_ptr<log_sender> sender;
  std::mutex mutex;
};

// A session found in the table, its mutex held until this goes.
class locked_session {
public:
  locked_session(session_data *session, std::unique_lock<std::mutex> lock)
      : session_(session), lock_(std::move(lock)) {}
  session_data *operator->() const { return session_; }
  session_data &operator*() const { return *session_; }
  session_data *get() const { return session_; }

private:
  session_data *session_;
  std::unique_lock<std::mutex> lock_;
};

// Initialised check and handle-0 check of a session export: TQ_SUCCESS, or
// the failure's code with its last error set.
tq_result_enum session_frame(uint64_t session, const char *zero_handle_text);

locked_session lock_session(uint64_t session);
locked_session lock_registered_session(uint64_t session);

template <class Fn> tq_result_enum do_with_session_locked_nothrow(uint64_t session, Fn &&fn) {
  return do_nothrow([&] {
    locked_session locked = lock_session(session);
    fn(locked.get());
  });
}

// Base64 (standard alphabet, padded) of a token payload, as calls carry it.
std::string token_text(std::string_view payload);

// The saved blob: a nonce secret box of the serialised session message.
std::string seal_session_blob(const session_data &session);
std::unique_ptr<session_data> open_session_blob(std::string_view blob);

// The 32-byte key of saved blobs (setting, or a key file made on first use).
const std::string &session_blob_key();

} // namespace tq

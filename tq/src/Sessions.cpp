/*
 * Keeps every live session_data in one table whose key, the handle, is the record's own address. A
 * read_mostly_mutex guards the table: lookups take it shared, and create and destroy take it
 * exclusively. lock_session finds a record under the shared lock and returns it holding the
 * record's own mutex, so work on one session never blocks lookups of others. The C exports here
 * create, destroy, size, save and read sessions through these locks.
 */
#include "Sessions.h"

#include "Crypto.h"
#include "LogSender.h"
#include "datamodel/Errors.h"
#include "datamodel/Uuid.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <shared_mutex>
#include <thread>

namespace tq {

namespace {

// A reader-writer lock for a table read far more often than changed: each
// reader counts itself in a stripe of its own, so readers on different
// threads write to no shared cache line and do not slow each other down.
class read_mostly_mutex {
public:
  // Counting in before testing writing pairs with lock(), which sets writing before scanning the
  // stripes; with sequentially consistent atomics either the reader sees the writer or the writer
  // sees the count. A reader that meets a writer counts itself out and waits.
  void lock_shared() {
    std::atomic<int> &readers = own_stripe();
    for (;;) {
      readers.fetch_add(1);
      if (!writing.load())
        return;
      readers.fetch_sub(1);
      while (writing.load())
        std::this_thread::yield();
    }
  }
  // Release ordering makes the reader's accesses visible before the writer sees the count drop.
  void unlock_shared() { own_stripe().fetch_sub(1, std::memory_order_release); }

  void lock() {
    // Writers take turns through this mutex; readers never touch it.
    writers.lock();
    writing.store(true);
    for (stripe &s : stripes)
      while (s.readers.load() != 0)
        std::this_thread::yield();
  }
  void unlock() {
    writing.store(false);
    writers.unlock();
  }

private:
  static constexpr size_t stripeCount = 32;
  // Each counter fills its own 64-byte line, so readers on different stripes do not share a cache
  // line.
  struct alignas(64) stripe {
    std::atomic<int> readers{0};
  };

  std::atomic<int> &own_stripe() {
    static std::atomic<size_t> nextStripe{0};
    // Threads get stripes round robin, once per thread, so threads 0 and 32 share one and a count
    // can exceed 1.
    thread_local const size_t index = nextStripe.fetch_add(1) % stripeCount;
    return stripes[index].readers;
  }

  stripe stripes[stripeCount];
  alignas(64) std::atomic<bool> writing{false};
  std::mutex writers;
};

struct session_table {
  read_mostly_mutex lock;
  std::map<uint64_t, std::unique_ptr<session_data>> sessions;
};

session_table &table() {
  static session_table instance;
  return instance;
}

uint64_t handle_of(const session_data *session) {
  // The address is unique while the record lives and never 0, since the record is allocated.
  return reinterpret_cast<uintptr_t>(session);
}

// Frame of the two flag exports, which answer with a fixed value on failure.
bool session_flag(uint64_t session, bool session_data::*flag, bool failed,
                  const char *zeroHandleText) {
  // failed is returned when uninitialized, for a zero handle and for an unknown session, whose
  // lambda never runs.
  if (!is_initialized()) {
    log_error(uninitialized_text);
    return failed;
  }
  if (session == 0) {
    log_warn(zeroHandleText);
    return failed;
  }
  bool value = failed;
  do_with_session_locked_nothrow(session, [&](session_data *record) { value = record->*flag; });
  return value;
}

} // namespace

auth_data_record::~auth_data_record() {
  // Secret fields are wiped before the strings are freed.
  wipe(password);
  wipe(private_key);
}

session_data::session_data() = default;
session_data::~session_data() = default;

std::string token_text(std::string_view payload) {
  // The encoded length includes a terminating NUL, which the resize to strlen trims.
  std::string text(sodium_base64_encoded_len(payload.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(),
                    reinterpret_cast<const unsigned char *>(payload.data()), payload.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(std::strlen(text.c_str()));
  return text;
}

tq_result_enum session_frame(uint64_t session, const char *zero_handle_text) {
  if (!is_initialized())
    return uninitialized();
  if (session == 0)
    return set_last_error(TQ_INVALID_ARGUMENT, zero_handle_text);
  return TQ_SUCCESS;
}

locked_session lock_session(uint64_t session) {
  if (session == 0)
    throw datamodel::InvalidArgument("invalid session handle");
  session_table &t = table();
  // The table lock ends when the function returns, but the record's mutex stays held in
  // locked_session; a record cannot be erased meanwhile, since destroy waits for that mutex.
  std::shared_lock tableLock(t.lock);
  const auto found = t.sessions.find(session);
  if (found == t.sessions.end())
    throw datamodel::InvalidArgument("bad object, no such session");
  session_data *record = found->second.get();
  return locked_session(record, std::unique_lock(record->mutex));
}

locked_session lock_registered_session(uint64_t session) {
  locked_session locked = lock_session(session);
  if (!locked->registered)
    throw datamodel::InvalidArgument("operation requires registered session");
  return locked;
}

} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_session_create(uint64_t *out, const void *data, uint64_t size) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (out == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr argument in session create");
  return tq::do_nothrow([&] {
    tq::session_table &t = tq::table();
    std::unique_lock tableLock(t.lock);
    std::unique_ptr<tq::session_data> record;
    // A blob is opened only when both data and size are given; otherwise a fresh session is made.
    if (data != nullptr && size != 0) {
      tq::log_debug("deserializing tq session from data");
      record = tq::open_session_blob(std::string_view(static_cast<const char *>(data), size));
    } else {
      tq::log_debug("creating new tq session");
      record = std::make_unique<tq::session_data>();
    }
    tq::log_debug("session creation OK");
    const uint64_t handle = tq::handle_of(record.get());
    t.sessions.emplace(handle, std::move(record));
    *out = handle;
  });
}

TQ_API void tq_session_destroy(uint64_t session) {
  if (session == 0) {
    tq::log_warn("tq_session_destroy called for empty session");
    return;
  }
  std::unique_ptr<tq::session_data> removed;
  tq::do_nothrow([&] {
    tq::session_table &t = tq::table();
    std::unique_lock tableLock(t.lock);
    const auto found = t.sessions.find(session);
    if (found == t.sessions.end()) {
      tq::log_warn("tq_session_destroy called for unknown session");
      return;
    }
    tq::session_data *record = found->second.get();
    // Waits for an operation that already holds the session; no new one can
    // reach it while the table is held exclusively.
    { std::lock_guard wait(record->mutex); }
    if (record->sender)
      record->sender->abort();
    const std::string uuid =
        record->auth_data ? tq::uuid_text(record->auth_data->user_uuid) : std::string();
    tq::log_debug("destroying session: " + uuid);
    // Moved out so the record is destroyed after the table lock is released.
    removed = std::move(found->second);
    t.sessions.erase(found);
  });
  // The sender waits for a call in flight when it goes: not while other
  // sessions' lookups wait for the table.
  tq::do_nothrow([&] { removed.reset(); });
}

TQ_API uint64_t tq_session_size(uint64_t session) {
  if (!tq::is_initialized()) {
    tq::log_error(tq::uninitialized_text);
    return 0;
  }
  if (session == 0) {
    tq::log_warn("user asked for size of empty tq session");
    return 0;
  }
  uint64_t size = 0;
  tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    try {
      // Each size call seals the session again and caches the blob; tq_session_save copies that
      // cache, so size must come first and tells the caller how large the buffer must be.
      record->saved_blob = tq::seal_session_blob(*record);
      tq::log_debug("tq serialization updated");
      size = record->saved_blob.size();
    } catch (...) {
      // On failure the size is 0 and the assignment never happened, so any earlier blob stays
      // cached.
      tq::log_error("unexpected and critical tq serialization failure");
    }
  });
  return size;
}

TQ_API tq_result_enum tq_session_save(uint64_t session, const void *out) {
  if (const tq_result_enum frame =
          tq::session_frame(session, "invalid session handle for session save");
      frame != TQ_SUCCESS)
    return frame;
  if (out == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr argument in session save");
  return tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    if (record->saved_blob.empty())
      throw datamodel::NotReady("user tried to save session without checking size first");
    // Copies the whole cached blob; the caller's buffer must hold the size reported earlier.
    std::memcpy(const_cast<void *>(out), record->saved_blob.data(), record->saved_blob.size());
  });
}

TQ_API tq_result_enum tq_session_email(uint64_t session, char *buffer, int size) {
  if (const tq_result_enum frame =
          tq::session_frame(session, "invalid session handle when calling session email");
      frame != TQ_SUCCESS)
    return frame;
  if (buffer == nullptr || size <= 0)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid out_buffer argument");
  return tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    if (!record->auth_data || record->auth_data->email.empty())
      throw datamodel::NotReady("session has no email set");
    const std::string &email = record->auth_data->email;
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    std::memcpy(buffer, email.data(), std::min<std::size_t>(size - 1, email.size()));
  });
}

TQ_API tq_result_enum tq_session_uuid(uint64_t session, char (*out)[37]) {
  if (const tq_result_enum frame =
          tq::session_frame(session, "invalid session handle when calling session uuid");
      frame != TQ_SUCCESS)
    return frame;
  if (out == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr uuid argument");
  return tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    if (!record->auth_data || record->auth_data->user_uuid.empty())
      throw datamodel::NotReady("session has no uuid yet");
    // Only a 16-byte stored uuid is accepted; the output is zeroed first so the text ends before
    // the buffer does.
    if (record->auth_data->user_uuid.size() != 16)
      throw datamodel::GeneralError("corrupt uuid in session");
    const std::string text = tq::uuid_text(record->auth_data->user_uuid);
    std::memset(*out, 0, sizeof(*out));
    std::memcpy(*out, text.data(), text.size());
  });
}

TQ_API tq_result_enum tq_session_token(uint64_t session, void (*fn)(void *user, const char *token),
                                       void *user) {
  if (const tq_result_enum frame =
          tq::session_frame(session, "invalid session handle when calling session token");
      frame != TQ_SUCCESS)
    return frame;
  if (fn == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr callback in session token");
  return tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    if (!record->auth_token)
      throw datamodel::NotReady("session has no active token");
    // The text lives only for this call and the callback runs while the session is locked.
    fn(user, tq::token_text(record->auth_token->payload).c_str());
  });
}

TQ_API bool tq_session_is_anonymous(uint64_t session) {
  // An uninitialized, zero or unknown session reports true here but false for registered.
  return tq::session_flag(session, &tq::session_data::anonymous, true,
                          "is_anonymous called for empty tq session");
}

TQ_API bool tq_session_is_registered(uint64_t session) {
  return tq::session_flag(session, &tq::session_data::registered, false,
                          "is_registered called for empty tq session");
}

} // extern "C"

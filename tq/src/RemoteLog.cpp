/*
 * Exposes remote logging as C exports bound to a session: text entries, binary entries, binary
 * entries with an event, bare events, flushing, and getting and setting the session's level.
 * Arguments are checked first; the logging calls then lock the session, drop entries above its
 * level, and hand the entry to the session's log_sender, made on first use and given the session's
 * current token each time. Binary data must parse as a commondata::LogEntry, whose timestamp is
 * replaced by the current time when it is off by more than a second.
 */
#include "Clock.h"
#include "Endpoints.h"
#include "LogSender.h"
#include "Sessions.h"
#include "datamodel/Errors.h"

#include <limits>

namespace tq {
namespace {

// Only the zero handle is refused here; an unknown handle fails later, when the session is looked
// up.
tq_result_enum check_session(uint64_t session) {
  if (session == 0)
    return set_last_error(TQ_INVALID_ARGUMENT, "invalid session handle");
  return TQ_SUCCESS;
}

tq_result_enum check_event(uint64_t session, const char *name, int32_t count,
                           const tq_key_variant_value *pairs) {
  if (const tq_result_enum checked = check_session(session); checked != TQ_SUCCESS)
    return checked;
  if (name == nullptr)
    return set_last_error(TQ_INVALID_ARGUMENT, "nullptr event_name");
  if (count < 0)
    return set_last_error(TQ_INVALID_ARGUMENT, "number of key value pairs can not be negative");
  // pairs may be null only when count is 0.
  if (count > 0 && pairs == nullptr)
    return set_last_error(TQ_INVALID_ARGUMENT, "nullptr key_values");
  return TQ_SUCCESS;
}

// The session's sender, made on first use, holding the session's newest token.
log_sender &sender_of(session_data &session) {
  // Without a token this throws before any sender is made.
  if (!session.auth_token)
    throw datamodel::NotReady("Not authenticated yet");
  if (!session.sender)
    session.sender = std::make_unique<log_sender>();
  // Set on every use, so a sender made before a refresh sends with the newer token.
  session.sender->set_auth_token(session.auth_token->payload);
  return *session.sender;
}

commondata::LogEntry parse_entry(const void *data, uint64_t size, const wall_time &now) {
  // ParseFromArray takes an int, so sizes above INT32_MAX are refused before parsing.
  if (size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    throw datamodel::InvalidArgument("Invalidly formatted log data");
  commondata::LogEntry entry;
  if (!entry.ParseFromArray(data, static_cast<int>(size)))
    throw datamodel::InvalidArgument("Invalidly formatted log data");
  // Example: with now at 100 seconds, epochs 99 to 101 are kept; 98 or 102 become now, nanoseconds
  // included.
  if (entry.epoch_sec() < now.seconds - 1 || entry.epoch_sec() > now.seconds + 1) {
    entry.set_epoch_sec(now.seconds);
    entry.set_epoch_nano(now.nanos);
  }
  return entry;
}

// Level test first: an entry that is not sent needs no token and no data.
template <class Hand> tq_result_enum log_entry(uint64_t session, TQ_LOG_LEVEL level, Hand hand) {
  return do_nothrow([&] {
    // The session stays locked until the lambda ends, so the sender is used by one call of a
    // session at a time.
    locked_session locked = lock_session(session);
    const wall_time now = wall_now();
    // An entry whose level value exceeds the session's setting is dropped, and the call still
    // succeeds.
    if (level > locked->remote_log_level)
      return;
    hand(sender_of(*locked), now);
  });
}

} // namespace
} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_log_text(uint64_t session, TQ_LOG_LEVEL level, int32_t error_code,
                                  const char *text) {
  if (const tq_result_enum checked = tq::check_session(session); checked != TQ_SUCCESS)
    return checked;
  if (text == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr text");
  // Text entries are always stamped with the current time, so they need no correction.
  return tq::log_entry(session, level, [&](tq::log_sender &sender, const tq::wall_time &now) {
    commondata::LogEntry entry;
    entry.set_description(text);
    entry.set_error_code(error_code);
    entry.set_epoch_sec(now.seconds);
    entry.set_epoch_nano(now.nanos);
    entry.set_origin(commondata::LIB_TQ);
    sender.log_text_entry(entry);
  });
}

TQ_API tq_result_enum tq_log_bin(uint64_t session, TQ_LOG_LEVEL level, const void *data,
                                 uint64_t size) {
  if (const tq_result_enum checked = tq::check_session(session); checked != TQ_SUCCESS)
    return checked;
  // Null data is accepted with size 0 and parses as an empty entry.
  if (data == nullptr && size != 0)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr data");
  return tq::log_entry(session, level, [&](tq::log_sender &sender, const tq::wall_time &now) {
    sender.log_bin(tq::parse_entry(data, size, now));
  });
}

TQ_API tq_result_enum tq_log_bin_with_event(uint64_t session, TQ_LOG_LEVEL level, const void *data,
                                            uint64_t size, const char *event_name,
                                            int32_t pair_count,
                                            const tq_key_variant_value *key_values) {
  if (const tq_result_enum checked = tq::check_event(session, event_name, pair_count, key_values);
      checked != TQ_SUCCESS)
    return checked;
  if (data == nullptr && size != 0)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr data");
  return tq::log_entry(session, level, [&](tq::log_sender &sender, const tq::wall_time &now) {
    sender.log_bin_with_event(tq::parse_entry(data, size, now), event_name, key_values, pair_count);
  });
}

TQ_API tq_result_enum tq_log_event(uint64_t session, const char *event_name, int32_t pair_count,
                                   const tq_key_variant_value *key_values) {
  if (const tq_result_enum checked = tq::check_event(session, event_name, pair_count, key_values);
      checked != TQ_SUCCESS)
    return checked;
  return tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    // Events have no level test and always go to the sender, so they need a token.
    tq::sender_of(*record).log_event(event_name, key_values, pair_count);
  });
}

TQ_API tq_result_enum tq_log_flush(uint64_t session) {
  if (const tq_result_enum checked = tq::check_session(session); checked != TQ_SUCCESS)
    return checked;
  // A lookup failure outranks the flush result; a session without a sender returns success.
  tq_result_enum flushed = TQ_SUCCESS;
  const tq_result_enum result =
      tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
        if (record->sender)
          flushed = record->sender->flush();
      });
  return result != TQ_SUCCESS ? result : flushed;
}

TQ_API tq_result_enum tq_log_set_level(uint64_t session, TQ_LOG_LEVEL level) {
  if (const tq_result_enum checked = tq::check_session(session); checked != TQ_SUCCESS)
    return checked;
  // Levels outside the inclusive range from TQ_LOG_QUIET to TQ_LOG_DEBUG are refused.
  if (level < TQ_LOG_QUIET || level > TQ_LOG_DEBUG)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid log level");
  return tq::do_with_session_locked_nothrow(
      session, [&](tq::session_data *record) { record->remote_log_level = level; });
}

TQ_API TQ_LOG_LEVEL tq_log_get_level(uint64_t session) {
  // A zero or unknown handle yields TQ_LOG_ERROR, since the lambda then never runs.
  if (session == 0)
    return TQ_LOG_ERROR;
  int32_t level = TQ_LOG_ERROR;
  tq::do_with_session_locked_nothrow(
      session, [&](tq::session_data *record) { level = record->remote_log_level; });
  return static_cast<TQ_LOG_LEVEL>(level);
}

TQ_API bool tq_log_check_connection(int64_t timeout) {
  return tq::connection_check(tq::log_service, timeout);
}

} // extern "C"

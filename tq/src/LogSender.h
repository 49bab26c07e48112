// One session's remote log: entries and events queued on the sender's own
// worker and delivered in order, each retried with growing pauses.
#pragma once

#include "Active.h"
#include "RecordFifo.h"
#include "tq.h"

#include "zazadiv/commondata/log.pb.h"

#include <grpcpp/channel.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tq {

commondata::StatEntry make_stat_entry(const char *name, const tq_key_variant_value *pairs,
                                      int32_t count);

// Entries above this many serialised bytes are streamed in blocks.
inline constexpr std::size_t stream_threshold = 3145728;
inline constexpr std::size_t stream_block = 32768;

class log_sender {
public:
  log_sender();
  virtual ~log_sender();
  log_sender(const log_sender &) = delete;
  log_sender &operator=(const log_sender &) = delete;

  void set_auth_token(std::string_view payload);
  void log_bin(commondata::LogEntry entry);
  // A small entry the caller made: queued as its bytes, not kept.
  void log_text_entry(const commondata::LogEntry &entry);
  void log_event(const char *name, const tq_key_variant_value *pairs, int32_t count);
  void log_bin_with_event(commondata::LogEntry entry, const char *name,
                          const tq_key_variant_value *pairs, int32_t count);
  // Waits for everything queued before it; TQ_NETWORK_ERROR when any
  // attempt failed since the previous flush.
  tq_result_enum flush();
  void abort();

private:
  enum record_kind : uint32_t {
    serialised_entry,
    held_entry,
    serialised_event,
    held_entry_with_event
  };
  template <class Write> void queue(record_kind kind, std::size_t size, Write write);
  void drain();
  void deliver_record(record_kind kind, std::string_view bytes);
  void deliver_logged(const commondata::LogEntry &entry);
  std::string deliver(const commondata::LogEntry &entry);
  std::string send_log(const commondata::LogEntry &entry);
  std::string stream_log(const commondata::LogEntry &entry);
  void send_event(const commondata::StatEntry &event);
  template <class Call> bool attempts(const char *name, int32_t deadline_ms, Call call);
  void wait_and_reconnect(int attempt);
  std::string token();

  tq_result_enum pending_ = TQ_SUCCESS;
  std::atomic<bool> aborted_{false};
  std::string token_;
  std::string token_payload_; // what token_ encodes
  std::mutex token_mutex_;
  std::shared_ptr<grpc::Channel> channel_;
  std::mutex queued_mutex_;
  record_fifo queued_;        // under queued_mutex_
  bool drain_posted_ = false; // under queued_mutex_: a drain task will see what is queued
  active worker_;             // last: starts when everything else exists, ends first
};

} // namespace tq

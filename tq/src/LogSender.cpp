/*
 * Turns the log calls into records of one queue and takes them to the log service in call order.
 * Callers on any thread push a record under queued_mutex_ and post a drain task to worker_ only
 * when none is pending. drain then delivers each record without the lock and pops it afterwards.
 * Each delivery goes through attempts, which retries with a fresh stub, context and token, pauses
 * longer each time and notes failures in pending_ for flush. aborted_, set by abort or by the
 * destructor, cuts retries and pauses short.
 */
#include "LogSender.h"

#include "Clock.h"
#include "Crypto.h"
#include "Endpoints.h"
#include "Library.h"
#include "Sessions.h"
#include "datamodel/Errors.h"

#include "zazadiv/logging/logprotocol/logging.grpc.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace tq {

namespace {

constexpr std::size_t textLimit = 2048;
// Tries per call before it is given up; the pauses after the failures are 1, 2, 4 and so on up to
// 128 times pause_scale seconds.
constexpr int maxAttempts = 8;
constexpr int32_t unaryDeadlineMs = 20000;
constexpr int32_t streamDeadlineMs = 30000;

// Reads at most textLimit (2048) bytes, so a longer text is cut rather than rejected; only a null
// pointer throws.
std::string_view cut(const char *text) {
  if (text == nullptr)
    throw datamodel::InvalidArgument("nullptr string");
  return std::string_view(text, strnlen(text, textLimit));
}

} // namespace

commondata::StatEntry make_stat_entry(const char *name, const tq_key_variant_value *pairs,
                                      int32_t count) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  commondata::StatEntry event;
  event.set_name(std::string(cut(name)));
  // The pairs sorted by key, the last of equal keys winning, as a map of them
  // would hold them; checked in the order given.
  struct keyed {
    std::string_view key;
    int32_t index;
  };
  // The first pass only checks each pair and records its key and index, so an invalid pair throws
  // before anything is added to the event. A count of zero or below gives an event without pairs.
  std::vector<keyed> order;
  order.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int32_t i = 0; i < count; ++i) {
    const tq_key_variant_value &pair = pairs[i];
    const std::string_view key = cut(pair.key);
    if (pair.type == TQ_VARIANT_STRING)
      cut(pair.value.string_val); // a null text fails before any pair is added
    else if (pair.type != TQ_VARIANT_INT && pair.type != TQ_VARIANT_FLOAT)
      throw datamodel::InvalidArgument("unsupported TQ_VARIANT" +
                                       std::to_string(static_cast<int32_t>(pair.type)));
    order.push_back({key, i});
  }
  // The sort is stable, so equal keys keep call order and the last of each run is the latest:
  // pairs (b,1), (a,2), (b,3) sort to a, b, b and yield a=2, b=3.
  std::stable_sort(order.begin(), order.end(),
                   [](const keyed &a, const keyed &b) { return a.key < b.key; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + 1 < order.size() && order[i + 1].key == order[i].key)
      continue; // a later pair of the same key wins
    const tq_key_variant_value &pair = pairs[order[i].index];
    commondata::KeyValuePair *added = event.add_kv_pairs();
    added->set_key(order[i].key.data(), order[i].key.size());
    if (pair.type == TQ_VARIANT_INT)
      added->set_int_val(pair.value.int_val);
    else if (pair.type == TQ_VARIANT_FLOAT)
      added->set_float_val(pair.value.float_val);
    else
      added->set_string_val(std::string(cut(pair.value.string_val)));
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  event.set_epoch_sec(seconds.count());
  // Nanoseconds within the second, rounded down to a multiple of 100: 123456789 becomes 123456700.
  event.set_epoch_nano(std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count() /
                       100 * 100);
  event.set_uuid(random_uuid_v4());
  return event;
}

log_sender::log_sender() : channel_(service_channel(log_service)) {}

log_sender::~log_sender() {
  // Ends the waits and retries of a drain that is still running. worker_, declared last, is
  // destroyed first while the other members still exist.
  aborted_.exchange(true);
}

void log_sender::set_auth_token(std::string_view payload) {
  // Every call hands the session's token; it is encoded only when it changed.
  {
    std::lock_guard lock(token_mutex_);
    // The token is compared under the mutex but encoded outside it; two concurrent changes may
    // both encode, and the last one to store wins.
    if (payload == token_payload_)
      return;
  }
  std::string text = token_text(payload);
  std::lock_guard lock(token_mutex_);
  token_payload_.assign(payload);
  token_.swap(text);
}

std::string log_sender::token() {
  std::lock_guard lock(token_mutex_);
  return token_;
}

void log_sender::abort() {
  aborted_.exchange(true);
}

// Every entry and event goes through the one queue, in the order of the
// calls; one drain task at a time takes them to the service. Small ones are
// queued as their serialised bytes (the caller's message is freed at once),
// an entry already held as a message (from tq_log_bin, possibly large) as the
// message itself.
template <class Write> void log_sender::queue(record_kind kind, std::size_t size, Write write) {
  bool post = false;
  {
    std::lock_guard lock(queued_mutex_);
    queued_.push(kind, size, write);
    // A drain clears drain_posted_ under this mutex only when it finds the queue empty. A record
    // pushed after that posts a new task, so no record is left without a drain.
    post = !drain_posted_;
    drain_posted_ = true;
  }
  if (post)
    worker_.send([this] { drain(); });
}

namespace {

// After ByteSizeLong, which sized the destination.
void serialise_into(const google::protobuf::MessageLite &message, uint8_t *destination) {
  // Relies on the cached size set by the ByteSizeLong call that sized the destination, and writes
  // exactly that many bytes.
  message.SerializeWithCachedSizesToArray(destination);
}

// A message held by a record: the record carries its address.
template <class Message> void put_held(uint8_t *destination, std::unique_ptr<Message> message) {
  Message *held = message.release();
  // From here the record owns the message through these pointer bytes, until take_held rebuilds
  // the unique_ptr at delivery.
  std::memcpy(destination, &held, sizeof held);
}

template <class Message> std::unique_ptr<Message> take_held(std::string_view bytes) {
  Message *held = nullptr;
  std::memcpy(&held, bytes.data(), sizeof held);
  return std::unique_ptr<Message>(held);
}

} // namespace

void log_sender::log_text_entry(const commondata::LogEntry &entry) {
  const std::size_t size = entry.ByteSizeLong();
  // The lambda refers to entry, which lives only for this call.
  queue(serialised_entry, size, [&](uint8_t *destination) { serialise_into(entry, destination); });
}

void log_sender::log_bin(commondata::LogEntry entry) {
  auto held = std::make_unique<commondata::LogEntry>(std::move(entry));
  queue(held_entry, sizeof(void *),
        [&](uint8_t *destination) { put_held(destination, std::move(held)); });
}

void log_sender::log_event(const char *name, const tq_key_variant_value *pairs, int32_t count) {
  const commondata::StatEntry event = make_stat_entry(name, pairs, count);
  const std::size_t size = event.ByteSizeLong();
  queue(serialised_event, size, [&](uint8_t *destination) { serialise_into(event, destination); });
}

void log_sender::log_bin_with_event(commondata::LogEntry entry, const char *name,
                                    const tq_key_variant_value *pairs, int32_t count) {
  const commondata::StatEntry event = make_stat_entry(name, pairs, count);
  const std::size_t size = event.ByteSizeLong();
  auto held = std::make_unique<commondata::LogEntry>(std::move(entry));
  // Record layout: the held entry's pointer comes first, then the serialised event; deliver_record
  // splits the record at sizeof(void *).
  queue(held_entry_with_event, sizeof(void *) + size, [&](uint8_t *destination) {
    put_held(destination, std::move(held));
    serialise_into(event, destination + sizeof(void *));
  });
}

void log_sender::drain() {
  for (;;) {
    record_kind kind;
    std::string_view bytes;
    {
      std::lock_guard lock(queued_mutex_);
      if (queued_.empty()) {
        drain_posted_ = false;
        return;
      }
      kind = static_cast<record_kind>(queued_.front_kind());
      bytes = queued_.front();
    }
    // The record's bytes stay in place while others are queued behind it.
    deliver_record(kind, bytes);
    std::lock_guard lock(queued_mutex_);
    queued_.pop();
  }
}

// The bytes were serialised by this sender: they always parse.
void log_sender::deliver_record(record_kind kind, std::string_view bytes) {
  switch (kind) {
  case serialised_entry: {
    commondata::LogEntry entry;
    entry.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    deliver_logged(entry);
    break;
  }
  case held_entry:
    deliver_logged(*take_held<commondata::LogEntry>(bytes));
    break;
  case serialised_event: {
    commondata::StatEntry event;
    event.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    send_event(event);
    log_info("Event created for: " + event.name());
    break;
  }
  case held_entry_with_event: {
    const std::unique_ptr<commondata::LogEntry> entry = take_held<commondata::LogEntry>(bytes);
    commondata::StatEntry event;
    event.ParseFromArray(bytes.data() + sizeof(void *),
                         static_cast<int>(bytes.size() - sizeof(void *)));
    // An empty uuid means the entry was not delivered, because every try failed or the sender
    // aborted; the event is still sent, but without the entry_uuid pair.
    const std::string uuid = deliver(*entry);
    if (!uuid.empty()) {
      commondata::KeyValuePair *pair = event.add_kv_pairs();
      pair->set_key("entry_uuid");
      pair->set_string_val(uuid);
    } else {
      log_warn("Failed to get entry_uuid for log: " + event.name());
    }
    send_event(event);
    log_info("Binary log and event created for: '" + event.name() + "' with entry_uuid: " + uuid);
    break;
  }
  }
}

void log_sender::deliver_logged(const commondata::LogEntry &entry) {
  const std::string uuid = deliver(entry);
  if (log_wanted(TQ_LOG_INFO))
    log_info("Log created for: '" + entry.description() + "' with entry_uuid: " + uuid);
}

tq_result_enum log_sender::flush() {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  tq_result_enum result = TQ_SUCCESS;
  // The task reads and resets pending_ inside worker_, where drain is posted too, and reports back
  // through the condition variable; the locals live until the wait ends.
  worker_.send([&] {
    std::lock_guard lock(mutex);
    result = pending_;
    pending_ = TQ_SUCCESS;
    finished = true;
    done.notify_one();
  });
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return finished; });
  return result;
}

std::string log_sender::deliver(const commondata::LogEntry &entry) {
  // Entries above stream_threshold (3145728 bytes) are streamed in blocks; the rest go in one
  // unary Log call.
  return entry.ByteSizeLong() > stream_threshold ? stream_log(entry) : send_log(entry);
}

template <class Call> bool log_sender::attempts(const char *name, int32_t deadline_ms, Call call) {
  // A channel dropped elsewhere is made again first, after the shortest pause.
  if (!service_channel_present(log_service))
    wait_and_reconnect(0);
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    if (aborted_.load()) {
      log_warn(std::string(name) + " aborted");
      return false;
    }
    // A new stub and context for each try, so each try gets its own deadline and the latest token.
    auto stub = logprotocol::Logging::NewStub(channel_);
    auto context = make_client_context(deadline_ms, token());
    const grpc::Status status = call(*stub, *context);
    if (status.ok())
      return true;
    log_warn(std::string(name) + " failed with: " + status.error_message());
    // Any failed try marks the flush result, even when a later try succeeds.
    pending_ = TQ_NETWORK_ERROR;
    // Pauses after every failure, the last one included, and then takes the current shared
    // channel.
    wait_and_reconnect(attempt);
  }
  log_warn(std::string(name) + " failed after all retries");
  return false;
}

std::string log_sender::send_log(const commondata::LogEntry &entry) {
  logprotocol::LogResponse response;
  const bool sent = attempts("send_log", unaryDeadlineMs, [&](auto &stub, auto &context) {
    return stub.Log(&context, entry, &response);
  });
  return sent ? response.entry_uuid() : std::string();
}

namespace {

// Hands each full block of the serialised entry to the stream as it is made,
// so that no second copy of a large entry is held.
class block_stream : public google::protobuf::io::CopyingOutputStream {
public:
  block_stream(grpc::ClientWriterInterface<logprotocol::LogBlock> &writer, int32_t total)
      : writer_(writer) {
    block_.set_total_size(total);
  }
  bool Write(const void *buffer, int size) override {
    block_.set_chunk(buffer, static_cast<std::size_t>(size));
    return writer_.Write(block_);
  }

private:
  grpc::ClientWriterInterface<logprotocol::LogBlock> &writer_;
  logprotocol::LogBlock block_;
};

} // namespace

std::string log_sender::stream_log(const commondata::LogEntry &entry) {
  const auto total = static_cast<int32_t>(entry.ByteSizeLong());
  logprotocol::LogResponse response;
  const bool sent = attempts("stream_log", streamDeadlineMs, [&](auto &stub, auto &context) {
    auto writer = stub.StreamLog(&context, &response);
    block_stream blocks(*writer, total);
    {
      // Gathers the serialised bytes into blocks of stream_block (32768) bytes: a 3,200,000-byte
      // entry goes as 97 full blocks and one block of 21,504 bytes.
      google::protobuf::io::CopyingOutputStreamAdaptor adaptor(&blocks, stream_block);
      {
        google::protobuf::io::CodedOutputStream coded(&adaptor);
        entry.SerializeWithCachedSizes(&coded);
      }
      // The coded stream is destroyed first so that its buffered bytes reach the adaptor; Flush
      // then sends the last, partial block.
      adaptor.Flush();
    }
    writer->WritesDone();
    return writer->Finish();
  });
  return sent ? response.entry_uuid() : std::string();
}

void log_sender::send_event(const commondata::StatEntry &event) {
  attempts("send_event", unaryDeadlineMs, [&](auto &stub, auto &context) {
    logprotocol::Void reply;
    return stub.LogStat(&context, event, &reply);
  });
}

void log_sender::wait_and_reconnect(int attempt) {
  using namespace std::chrono;
  // pause_scale sets the time unit. The pause lasts 2^attempt units and is slept in slices of at
  // most 4 units, so an abort is seen soon: attempt 5 waits 32 units in 8 slices.
  const double scale = pause_scale();
  const auto slice = duration_cast<steady_clock::duration>(duration<double>(4.0 * scale));
  auto left = duration_cast<steady_clock::duration>(duration<double>((1 << attempt) * scale));
  while (left > steady_clock::duration::zero()) {
    if (aborted_.load())
      return;
    const auto step = std::min(left, slice);
    std::this_thread::sleep_for(step);
    left -= step;
  }
  if (aborted_.load())
    return;
  try {
    // Takes the shared channel again, made anew if it was dropped, and waits up to 2 seconds for
    // it to connect; whether it became ready is ignored.
    channel_ = service_channel(log_service);
    channel_ready_within(log_service, 2000);
  } catch (...) {
    // The next attempt simply tries.
  }
}

} // namespace tq

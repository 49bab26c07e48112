#include "LogSender.h"

#include "Clock.h"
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
#include <random>
#include <thread>

namespace tq {

namespace {

constexpr std::size_t textLimit = 2048;
constexpr int maxAttempts = 8;
constexpr int32_t unaryDeadlineMs = 20000;
constexpr int32_t streamDeadlineMs = 30000;

std::string cut(const char *text) {
  if (text == nullptr)
    throw datamodel::InvalidArgument("nullptr string");
  return std::string(text, strnlen(text, textLimit));
}

std::string random_uuid_v4() {
  std::random_device device;
  std::mt19937 engine(device());
  std::string bytes(16, '\0');
  for (char &b : bytes)
    b = static_cast<char>(engine() >> 24);
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  return bytes;
}

} // namespace

std::map<std::string, key_value> to_key_value_map(const tq_key_variant_value *pairs,
                                                  int32_t count) {
  std::map<std::string, key_value> map;
  for (int32_t i = 0; i < count; ++i) {
    const tq_key_variant_value &pair = pairs[i];
    std::string key = cut(pair.key);
    switch (pair.type) {
    case TQ_VARIANT_INT:
      map[key] = pair.value.int_val;
      break;
    case TQ_VARIANT_FLOAT:
      map[key] = pair.value.float_val;
      break;
    case TQ_VARIANT_STRING:
      map[key] = cut(pair.value.string_val);
      break;
    default:
      throw datamodel::InvalidArgument("unsupported TQ_VARIANT" +
                                       std::to_string(static_cast<int32_t>(pair.type)));
    }
  }
  return map;
}

commondata::StatEntry make_stat_entry(const char *name, const tq_key_variant_value *pairs,
                                      int32_t count) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  commondata::StatEntry event;
  event.set_name(cut(name));
  for (const auto &[key, value] : to_key_value_map(pairs, count)) {
    commondata::KeyValuePair *pair = event.add_kv_pairs();
    pair->set_key(key);
    if (const int32_t *i = std::get_if<int32_t>(&value))
      pair->set_int_val(*i);
    else if (const float *f = std::get_if<float>(&value))
      pair->set_float_val(*f);
    else
      pair->set_string_val(std::get<std::string>(value));
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  event.set_epoch_sec(seconds.count());
  event.set_epoch_nano(std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count() /
                       100 * 100);
  event.set_uuid(random_uuid_v4());
  return event;
}

log_sender::log_sender() : channel_(service_channel(log_service)) {}

log_sender::~log_sender() {
  aborted_.exchange(true);
}

void log_sender::set_auth_token(std::string_view payload) {
  std::string text = token_text(payload);
  std::lock_guard lock(token_mutex_);
  token_.swap(text);
}

std::string log_sender::token() {
  std::lock_guard lock(token_mutex_);
  return token_;
}

void log_sender::abort() {
  aborted_.exchange(true);
}

void log_sender::log_bin(commondata::LogEntry entry) {
  // Shared, so the queued task owns the entry without copying it.
  auto owned = std::make_shared<commondata::LogEntry>(std::move(entry));
  worker_.send([this, owned] {
    const std::string uuid = deliver(*owned);
    if (log_wanted(TQ_LOG_INFO))
      log_info("Log created for: '" + owned->description() + "' with entry_uuid: " + uuid);
  });
}

void log_sender::log_event(const char *name, const tq_key_variant_value *pairs, int32_t count) {
  auto event = std::make_shared<commondata::StatEntry>(make_stat_entry(name, pairs, count));
  worker_.send([this, event] {
    send_event(*event);
    log_info("Event created for: " + event->name());
  });
}

void log_sender::log_bin_with_event(commondata::LogEntry entry, const char *name,
                                    const tq_key_variant_value *pairs, int32_t count) {
  auto event = std::make_shared<commondata::StatEntry>(make_stat_entry(name, pairs, count));
  auto owned = std::make_shared<commondata::LogEntry>(std::move(entry));
  worker_.send([this, owned, event] {
    const std::string uuid = deliver(*owned);
    if (!uuid.empty()) {
      commondata::KeyValuePair *pair = event->add_kv_pairs();
      pair->set_key("entry_uuid");
      pair->set_string_val(uuid);
    } else {
      log_warn("Failed to get entry_uuid for log: " + event->name());
    }
    send_event(*event);
    log_info("Binary log and event created for: '" + event->name() + "' with entry_uuid: " + uuid);
  });
}

tq_result_enum log_sender::flush() {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  tq_result_enum result = TQ_SUCCESS;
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
  return entry.ByteSizeLong() > stream_threshold ? stream_log(entry) : send_log(entry);
}

template <class Call> bool log_sender::attempts(const char *name, int32_t deadline_ms, Call call) {
  if (!service_channel_present(log_service))
    wait_and_reconnect(0);
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    if (aborted_.load()) {
      log_warn(std::string(name) + " aborted");
      return false;
    }
    auto stub = logprotocol::Logging::NewStub(channel_);
    auto context = make_client_context(deadline_ms, token());
    const grpc::Status status = call(*stub, *context);
    if (status.ok())
      return true;
    log_warn(std::string(name) + " failed with: " + status.error_message());
    pending_ = TQ_NETWORK_ERROR;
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
      google::protobuf::io::CopyingOutputStreamAdaptor adaptor(&blocks, stream_block);
      {
        google::protobuf::io::CodedOutputStream coded(&adaptor);
        entry.SerializeWithCachedSizes(&coded);
      }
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
    channel_ = service_channel(log_service);
    channel_ready_within(log_service, 2000);
  } catch (...) {
    // The next attempt simply tries.
  }
}

} // namespace tq

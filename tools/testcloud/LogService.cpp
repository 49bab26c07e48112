/*
 * Implements the logging service and the shared callerOf token check. Each of the three calls
 * first passes admit (scripted delay, then scripted UNAVAILABLE answers, then the token check) and
 * then writes what it received to the record. Log and StreamLog both end in accept, which assigns
 * a fresh entry uuid and records the entry's fields. StreamLog reassembles a LogEntry from
 * streamed blocks before accepting it and also records how the blocks were cut.
 */
#include "TestCloud.h"

#include <sodium.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace tamsel::testcloud {

namespace {

// If hex yields 32 characters for the 16 random bytes, the substrings group them 8-4-4-4-12, in
// the dashed uuid layout.
std::string entryUuid() {
  const std::string h = AccountStore::hex(AccountStore::randomBytes(16));
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) +
         "-" + h.substr(20);
}

// Renders one pair for the record with a type tag: "n=i:5", "x=f:0.5", "s=s:abc", or "k=none" when
// no value is set.
std::string pairText(const commondata::KeyValuePair &pair) {
  switch (pair.value_case()) {
  case commondata::KeyValuePair::kIntVal:
    return pair.key() + "=i:" + std::to_string(pair.int_val());
  case commondata::KeyValuePair::kFloatVal: {
    std::ostringstream text;
    // The default stream formatting keeps six significant digits, so one third is written as
    // 0.333333.
    text << pair.key() << "=f:" << pair.float_val();
    return text.str();
  }
  case commondata::KeyValuePair::kStringVal:
    return pair.key() + "=s:" + pair.string_val();
  default:
    return pair.key() + "=none";
  }
}

} // namespace

std::optional<Account> callerOf(const grpc::ServerContext &context, const AccountStore &accounts) {
  const auto &metadata = context.client_metadata();
  const auto found = metadata.find("authtoken");
  if (found == metadata.end())
    return std::nullopt;
  const std::string text(found->second.data(), found->second.size());
  // Decoded Base64 is never longer than its text, so a buffer the size of the text is always large
  // enough.
  std::string payload(text.size(), '\0');
  std::size_t length = 0;
  // With no ignored characters and no end pointer, libsodium rejects the whole token unless all of
  // it is valid padded standard Base64.
  if (sodium_base642bin(reinterpret_cast<unsigned char *>(payload.data()), payload.size(),
                        text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  // Trims the buffer to the bytes actually decoded before the payload is used as the token lookup
  // key.
  payload.resize(length);
  return accounts.byToken(payload);
}

LoggingService::LoggingService(const Options &options, AccountStore &accounts, Record &record)
    : options_(options), accounts_(accounts), record_(record),
      unavailable_(options.logUnavailable) {}

grpc::Status LoggingService::admit(grpc::ServerContext &context) {
  if (options_.logDelayMs > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(options_.logDelayMs));
  // fetch_sub returns the value before the decrement: with logUnavailable at 2, the first two
  // calls see 2 and 1 and fail, and the third sees 0 and goes on. The counter keeps decreasing
  // after that, which the test for greater than zero ignores.
  if (unavailable_.fetch_sub(1) > 0)
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, "log service unavailable (scripted)");
  // The token is checked only after the delay and the scripted failure, so scripted UNAVAILABLE
  // answers come even without a valid token.
  if (!callerOf(context, accounts_))
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "authtoken missing or expired");
  return grpc::Status::OK;
}

std::string LoggingService::accept(const commondata::LogEntry &entry, const std::string &how) {
  const std::string uuid = entryUuid();
  // Only the first 64 characters of the description are recorded; its full length is recorded
  // separately.
  record_.write(
      how, {"entry=" + uuid, "description=" + entry.description().substr(0, 64),
            "description_size=" + std::to_string(entry.description().size()),
            "error_code=" + std::to_string(entry.error_code()),
            "origin=" + std::to_string(entry.origin()),
            "epoch=" + std::to_string(entry.epoch_sec()) + "." + std::to_string(entry.epoch_nano()),
            "size=" + std::to_string(entry.ByteSizeLong())});
  return uuid;
}

grpc::Status LoggingService::Log(grpc::ServerContext *context, const commondata::LogEntry *request,
                                 logprotocol::LogResponse *reply) {
  if (grpc::Status admitted = admit(*context); !admitted.ok())
    return admitted;
  reply->set_entry_uuid(accept(*request, "Log"));
  return grpc::Status::OK;
}

grpc::Status LoggingService::LogStat(grpc::ServerContext *context,
                                     const commondata::StatEntry *request, logprotocol::Void *) {
  if (grpc::Status admitted = admit(*context); !admitted.ok())
    return admitted;
  std::string pairs;
  for (const commondata::KeyValuePair &pair : request->kv_pairs())
    pairs += (pairs.empty() ? "" : ";") + pairText(pair);
  record_.write("LogStat", {"name=" + request->name(), "uuid=" + AccountStore::hex(request->uuid()),
                            "pairs=" + pairs});
  return grpc::Status::OK;
}

grpc::Status LoggingService::StreamLog(grpc::ServerContext *context,
                                       grpc::ServerReader<logprotocol::LogBlock> *reader,
                                       logprotocol::LogResponse *reply) {
  if (grpc::Status admitted = admit(*context); !admitted.ok())
    return admitted;
  std::string bytes;
  logprotocol::LogBlock block;
  int blocks = 0;
  std::size_t shortBlocks = 0, lastBlock = 0;
  int64_t total = -1;
  bool totalsAgree = true;
  // For a 70000-byte entry sent in 32768-byte chunks, this gives 3 blocks, short_blocks 1 and
  // last_block 4464; totals_agree stays true only if every block repeats the first block's
  // total_size.
  while (reader->Read(&block)) {
    if (total < 0)
      total = block.total_size();
    totalsAgree = totalsAgree && block.total_size() == total;
    ++blocks;
    lastBlock = block.chunk().size();
    shortBlocks += lastBlock != 32768;
    bytes += block.chunk();
  }
  commondata::LogEntry entry;
  // An empty stream leaves total at -1, which no byte count matches, so it is rejected just like a
  // stream whose bytes fall short of the announced total or do not parse.
  if (static_cast<int64_t>(bytes.size()) != total || !entry.ParseFromString(bytes))
    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "streamed entry incomplete");
  // The block layout is recorded only once the entry has been reassembled and parsed, so rejected
  // streams leave no StreamBlocks line.
  record_.write("StreamBlocks",
                {"blocks=" + std::to_string(blocks), "short_blocks=" + std::to_string(shortBlocks),
                 "last_block=" + std::to_string(lastBlock), "total_size=" + std::to_string(total),
                 "totals_agree=" + std::to_string(totalsAgree)});
  reply->set_entry_uuid(accept(entry, "StreamLog"));
  return grpc::Status::OK;
}

} // namespace tamsel::testcloud

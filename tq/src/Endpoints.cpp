/*
 * Picks the host for each of four services and keeps one lazily made gRPC channel per service,
 * built with the current user agent and root certificates. Region changes and user-agent edits
 * drop all channels, so the next service_channel call builds them afresh. Holders of an old
 * shared_ptr keep using the old channel. Connection checks are counted so the library's end can
 * wait for them, and await_grpc_end waits for gRPC's own shutdown after channels are dropped. The
 * rest maps gRPC statuses and HTTP codes to result codes or exceptions.
 */
#include "Endpoints.h"

#include "Library.h"
#include "TqBuildSettings.h"
#include "datamodel/Errors.h"

#include <grpcpp/channel.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>

#include <grpc/grpc.h>
#include <grpc/support/time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

namespace tq {

namespace {

// Both arrays are indexed by service_kind, so their entries follow its order.
constexpr std::array<const char *, 4> kindWords{"AUTH", "CALC", "BLOB", "LOG"};
constexpr std::array<const char *, 4> kindHosts{"auth", "calc", "blob", "log"};

std::mutex regionMutex;
// Guarded by regionMutex: 2 selects the second-region domain, and any other value selects the
// first.
int32_t region = 0;

// Checks still inside gRPC; the library's end waits for them, as a check left
// running would touch gRPC while the process tears it down.
std::mutex checksMutex;
std::condition_variable checksEnded;
// Guarded by checksMutex; checksEnded is signalled when it returns to 0.
int checksRunning = 0;

// Short enough that the library's end is not held up noticeably.
constexpr int64_t checkSliceMs = 50;

// E.g. calc_service with domain D gives "calc." followed by D.
std::string host_in(const char *domain, service_kind kind) {
  return std::string(kindHosts[kind]) + "." + domain;
}

// Read once per process, at the first lookup of that kind.
const std::string &override_of(service_kind kind) {
  static std::array<std::once_flag, 4> once;
  static std::array<std::string, 4> values;
  // Each kind reads its variable once, and later environment changes are ignored. Only auth falls
  // back to a general variable. A variable set to an empty string counts as no override, since
  // endpoint tests for empty.
  std::call_once(once[kind], [kind] {
    static constexpr std::array<const char *, 4> variables{
        "TAMSEL_ZAZADIV_AUTH_TEST_SERVER", "TAMSEL_ZAZADIV_CALC_TEST_SERVER",
        "TAMSEL_ZAZADIV_BLOB_TEST_SERVER", "TAMSEL_ZAZADIV_LOG_TEST_SERVER"};
    const char *value = std::getenv(variables[kind]);
    if (value == nullptr && kind == auth_service)
      value = std::getenv("TAMSEL_ZAZADIV_TEST_SERVER");
    if (value != nullptr)
      values[kind] = value;
  });
  return values[kind];
}

std::string endpoint(service_kind kind) {
  const std::string &overridden = override_of(kind);
  // The override is logged as a warning on every lookup, not only the first.
  if (!overridden.empty()) {
    log_warn(std::string("WARNING: LibTQ ") + kindWords[kind] +
             " server host overridden, connecting to '" + overridden + "'.");
    return overridden;
  }
  std::string target = endpoint_of(kind);
  log_debug(std::string("Using default ") + kindWords[kind] + " server '" + target + "'.");
  return target;
}

struct channel_slot {
  std::mutex mutex;
  std::shared_ptr<grpc::Channel> channel;
};

std::array<channel_slot, 4> &channel_slots() {
  static std::array<channel_slot, 4> slots;
  return slots;
}

// Set when a channel is made, cleared once gRPC is seen to have ended.
std::atomic<bool> channelsMade{false};

} // namespace

// TQ_USE_TEST_ENV set to any value, even empty, wins over the region. It is read on every call,
// unlike the overrides.
std::string endpoint_of(service_kind kind) {
  std::lock_guard lock(regionMutex);
  if (std::getenv("TQ_USE_TEST_ENV") != nullptr)
    return host_in(build::testDomain, kind);
  return host_in(region == 2 ? build::secondRegionDomain : build::firstRegionDomain, kind);
}

std::string auth_endpoint() {
  return endpoint(auth_service);
}
std::string calc_endpoint() {
  return endpoint(calc_service);
}
std::string blob_endpoint() {
  return endpoint(blob_service);
}
std::string log_endpoint() {
  return endpoint(log_service);
}

std::string root_certificates() {
  static std::once_flag once;
  static std::string overridden;
  std::call_once(once, [] {
    if (const char *value = std::getenv("TAMSEL_CA_OVERRIDE"))
      overridden = value;
  });
  // An unset or empty variable selects the build certificate; an override is logged as a warning
  // on every call.
  if (overridden.empty())
    return build::rootCertificate;
  log_warn("WARNING: LibTQ CA cert has been overridden");
  return overridden;
}

namespace {
// The caller holds lib.mutex. Each entry adds " product/version", plus " (comment)" when the
// comment is non-empty: product "app", version "2" and comment "c" give " app/2 (c)".
std::string products_locked(const library_state &lib) {
  std::string text;
  for (const auto &[product, entry] : lib.user_agent_products) {
    text += " " + product + "/" + entry.version;
    if (!entry.comment.empty())
      text += " (" + entry.comment + ")";
  }
  return text;
}
} // namespace

std::string user_agent_products() {
  library_state &lib = library();
  std::lock_guard lock(lib.mutex);
  return products_locked(lib);
}

std::string user_agent() {
  library_state &lib = library();
  std::lock_guard lock(lib.mutex);
  return lib.user_agent_prefix + products_locked(lib);
}

// The user agent and certificates are fixed when the channel is made; later changes reach only
// channels made after a drop.
std::shared_ptr<grpc::Channel> make_channel(const std::string &target) {
  grpc::ChannelArguments arguments;
  arguments.SetUserAgentPrefix(user_agent());
  grpc::SslCredentialsOptions options;
  options.pem_root_certs = root_certificates();
  return grpc::CreateCustomChannel(target, grpc::SslCredentials(options), arguments);
}

std::shared_ptr<grpc::Channel> service_channel(service_kind kind) {
  channel_slot &slot = channel_slots()[kind];
  std::lock_guard lock(slot.mutex);
  // Made on first request under the slot's mutex, so concurrent callers share one channel.
  if (!slot.channel) {
    slot.channel = make_channel(endpoint(kind));
    channelsMade = true;
  }
  return slot.channel;
}

void reset_service_channel(service_kind kind) {
  channel_slot &slot = channel_slots()[kind];
  std::shared_ptr<grpc::Channel> old;
  {
    std::lock_guard lock(slot.mutex);
    // Swapped out under the lock and reset after it, so the backoff call does not hold the slot
    // mutex. The channel ends when its last shared_ptr goes.
    old.swap(slot.channel);
  }
  // A channel that could not connect leaves a reconnection timer behind that
  // outlives it by up to minutes and keeps the transport running; firing
  // while the process exits, it crashes it. Resetting the backoff ends it.
  if (old)
    grpc::experimental::ChannelResetConnectionBackoff(old.get());
}

bool service_channel_present(service_kind kind) {
  channel_slot &slot = channel_slots()[kind];
  std::lock_guard lock(slot.mutex);
  return slot.channel != nullptr;
}

void drop_all_channels() {
  for (service_kind kind : {auth_service, calc_service, blob_service, log_service})
    reset_service_channel(kind);
}

void await_grpc_end(std::chrono::milliseconds limit) {
  // No channel made since gRPC was last seen ended means there is nothing to wait for.
  if (!channelsMade)
    return;
  // The dropped channels' last connection attempts end on gRPC's own
  // threads, and the last of them shuts gRPC down on a thread it starts for
  // that. A process that exits before that shutdown is done crashes in it.
  // Other users of gRPC keep it running: then only the limit ends the wait.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Polled every 2 ms; if the limit passes first, channelsMade stays set so a later call waits
  // again.
  while (grpc_is_initialized() != 0) {
    if (std::chrono::steady_clock::now() >= deadline)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  channelsMade = false;
}

bool channel_ready_within(service_kind kind, int64_t timeout_ms) {
  const std::shared_ptr<grpc::Channel> channel = service_channel(kind);
  // Timeouts above INT32_MAX milliseconds are clamped to that value.
  const int64_t ms = std::min<int64_t>(timeout_ms, std::numeric_limits<int32_t>::max());
  const gpr_timespec deadline =
      gpr_time_add(gpr_now(GPR_CLOCK_MONOTONIC), gpr_time_from_millis(ms, GPR_TIMESPAN));
  // Passing true asks an idle channel to start connecting, so the loop has a state change to wait
  // for.
  grpc_connectivity_state state = channel->GetState(true);
  // Waits in slices so that the library's end stops a long check promptly.
  while (state != GRPC_CHANNEL_READY && is_initialized()) {
    const gpr_timespec now = gpr_now(GPR_CLOCK_MONOTONIC);
    if (gpr_time_cmp(now, deadline) >= 0)
      break;
    // E.g. a 1000 ms timeout waits in up to 20 slices of 50 ms, and the last slice is cut at the
    // deadline.
    const gpr_timespec sliceEnd =
        gpr_time_min(deadline, gpr_time_add(now, gpr_time_from_millis(checkSliceMs, GPR_TIMESPAN)));
    // Returns false when the slice ends without a change; the loop then rechecks the deadline and
    // the library state.
    if (channel->WaitForStateChange(state, sliceEnd))
      state = channel->GetState(true);
  }
  // The final state is read without a new connection attempt. A check cut short by the library's
  // end returns false unless the channel is already ready.
  return channel->GetState(false) == GRPC_CHANNEL_READY;
}

bool connection_check(service_kind kind, int64_t timeout_ms) {
  {
    std::lock_guard lock(checksMutex);
    ++checksRunning;
  }
  // The destructor decrements on every return path; the last check to end wakes
  // wait_for_connection_checks.
  struct EndOfCheck {
    ~EndOfCheck() {
      std::lock_guard lock(checksMutex);
      if (--checksRunning == 0)
        checksEnded.notify_all();
    }
  } endOfCheck;
  // Counted before this test, so the library's end either sees the check or
  // the check sees the library ended.
  if (!is_initialized()) {
    log_error(uninitialized_text);
    return false;
  }
  if (timeout_ms <= 0) {
    log_error("invalid timeout, timeout must be > 0");
    return false;
  }
  bool ready = false;
  // ready stays false unless channel_ready_within returns true inside the lambda.
  do_nothrow([&] {
    ready = channel_ready_within(kind, timeout_ms);
    if (!ready)
      log_warn("Zazadivion to '" + endpoint(kind) + "' timed out.");
  });
  return ready;
}

void wait_for_connection_checks() {
  std::unique_lock lock(checksMutex);
  // Returns at once when no check is counted.
  checksEnded.wait(lock, [] { return checksRunning == 0; });
}

std::unique_ptr<grpc::ClientContext> make_client_context(int32_t milliseconds,
                                                         const std::string &token) {
  auto context = std::make_unique<grpc::ClientContext>();
  // With wait_for_ready the RPC waits for the channel to connect instead of failing at once while
  // it is unavailable, bounded by the deadline.
  context->set_wait_for_ready(true);
  // A value of 0 or less sets no deadline.
  if (milliseconds > 0)
    context->set_deadline(gpr_time_add(gpr_now(GPR_CLOCK_MONOTONIC),
                                       gpr_time_from_millis(milliseconds, GPR_TIMESPAN)));
  // An empty token sends no authtoken metadata.
  if (!token.empty())
    context->AddMetadata("authtoken", token);
  return context;
}

tq_result_enum result_from_status(const grpc::Status &status) {
  if (status.ok())
    return TQ_SUCCESS;
  // The last error is always recorded as TQ_GENERAL_ERROR with the gRPC text, while the returned
  // code may be more specific, e.g. DEADLINE_EXCEEDED returns TQ_TIMEOUT.
  set_last_error(TQ_GENERAL_ERROR, "grpc: " + status.error_message());
  switch (status.error_code()) {
  case grpc::StatusCode::CANCELLED:
    return TQ_CANCELLED;
  case grpc::StatusCode::INVALID_ARGUMENT:
    return TQ_INVALID_ARGUMENT;
  case grpc::StatusCode::DEADLINE_EXCEEDED:
    return TQ_TIMEOUT;
  case grpc::StatusCode::NOT_FOUND:
    return TQ_NOT_FOUND_ERROR;
  case grpc::StatusCode::UNIMPLEMENTED:
    return TQ_NOT_IMPLEMENTED;
  case grpc::StatusCode::PERMISSION_DENIED:
  case grpc::StatusCode::UNAUTHENTICATED:
    return TQ_AUTH_ERROR;
  default:
    return TQ_GENERAL_ERROR;
  }
}

void throw_on_status(const grpc::Status &status) {
  const std::string &message = status.error_message();
  // OK returns without throwing; every other code throws, e.g. UNAVAILABLE throws NetworkError and
  // unlisted codes throw GeneralError.
  switch (status.error_code()) {
  case grpc::StatusCode::OK:
    return;
  case grpc::StatusCode::CANCELLED:
    throw datamodel::Cancellation(message);
  case grpc::StatusCode::INVALID_ARGUMENT:
    throw datamodel::InvalidArgument(message);
  case grpc::StatusCode::DEADLINE_EXCEEDED:
    throw datamodel::Timeout(message);
  case grpc::StatusCode::NOT_FOUND:
    throw datamodel::NonExistent(message);
  case grpc::StatusCode::ALREADY_EXISTS:
    throw datamodel::Collision(message);
  case grpc::StatusCode::PERMISSION_DENIED:
  case grpc::StatusCode::UNAUTHENTICATED:
    throw datamodel::AuthError(message);
  case grpc::StatusCode::RESOURCE_EXHAUSTED:
  case grpc::StatusCode::INTERNAL:
  case grpc::StatusCode::UNAVAILABLE:
    throw datamodel::NetworkError(message);
  case grpc::StatusCode::FAILED_PRECONDITION:
    throw datamodel::NotReady(message);
  case grpc::StatusCode::UNIMPLEMENTED:
    throw datamodel::NotImplemented(message);
  default:
    throw datamodel::GeneralError(message);
  }
}

// E.g. 42 gives TQ_THIRD_PARTY_ERROR, 204 success, 302 and 404 TQ_NON_EXISTENT, and 503
// TQ_NETWORK_ERROR.
tq_result_enum result_from_http_status(int32_t status) {
  const std::string n = std::to_string(status);
  if (status < 100 || status > 599)
    return set_last_error(TQ_THIRD_PARTY_ERROR, "got invalid http code " + n);
  if (status < 200)
    return set_last_error(TQ_NON_EXISTENT, "server returned the unexpected info code " + n);
  if (status < 300)
    return TQ_SUCCESS;
  if (status < 400)
    return set_last_error(TQ_NON_EXISTENT, "server returned an unexpected redirect code " + n);
  if (status < 500)
    return set_last_error(TQ_NON_EXISTENT, "server returned the unexpected code " + n);
  return set_last_error(TQ_NETWORK_ERROR, "http server error " + n);
}

} // namespace tq

extern "C" {

TQ_API int32_t tq_get_region(void) {
  std::lock_guard lock(tq::regionMutex);
  return tq::region;
}

// Any value is accepted. Dropping the channels makes the next call use the new domain, while
// running jobs keep the channel they hold.
TQ_API tq_result_enum tq_set_region(int32_t value) {
  {
    std::lock_guard lock(tq::regionMutex);
    tq::region = value;
  }
  tq::drop_all_channels();
  return TQ_SUCCESS;
}

TQ_API tq_result_enum tq_add_user_agent(const char *product, const char *version,
                                        const char *comment) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (product == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "Product must be non-null");
  if (*product == '\0')
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "Product must be non-empty");
  const tq_result_enum result = tq::do_nothrow([&] {
    tq::library_state &lib = tq::library();
    std::lock_guard lock(lib.mutex);
    // A null version removes the product, and a null comment is stored as empty. Adding the same
    // product again replaces its entry.
    if (version != nullptr) {
      const std::string note = comment != nullptr ? comment : "";
      lib.user_agent_products[product] = tq::user_agent_entry{version, note};
      tq::log_debug(std::string("Product ") + product + "/" + version + " (" + note + ")" +
                    " added to user agent");
    } else {
      lib.user_agent_products.erase(product);
      tq::log_debug(std::string("Product ") + product + " removed from user agent");
    }
  });
  // Channels are dropped only when the edit succeeded.
  if (result != TQ_SUCCESS)
    return result;
  tq::drop_all_channels();
  return TQ_SUCCESS;
}

TQ_API bool tq_using_test_server(void) {
  // Reports only the auth override; overrides of the other services are not reflected here.
  return !tq::override_of(tq::auth_service).empty();
}

} // extern "C"

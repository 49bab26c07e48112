/*
 * Calculation jobs for the C interface. tq_calc_start copies a registered session's token and runs
 * one of five start RPCs. It keeps the returned job ticket in a heap calc_job whose address
 * becomes the handle. Every later call first finds the handle in the live job table, then calls
 * the calculation service with the stored ticket and token. tq_calc_result fetches the result once
 * under the job's mutex and caches it. tq_calc_progress and tq_calc_cancel answer from that cache
 * without a server call when they can take the mutex and see it done. tq_calc_free removes the
 * handle and deletes the job, which frees any result handed out.
 */
#include "Auth.h"
#include "Endpoints.h"
#include "datamodel/Errors.h"
#include "datamodel/Uuid.h"

#include "zazadiv/calculation/calcprotocol/calculation.grpc.pb.h"

#include <cstring>
#include <mutex>
#include <set>

namespace tq {

namespace {

// Deadlines in milliseconds for make_client_context: starting a job may take up to 45 s.
constexpr int32_t startDeadlineMs = 45000;
// Shared by tq_calc_progress and tq_calc_cancel.
constexpr int32_t pollDeadlineMs = 5000;
// Used only by tq_calc_result for GetResult.
constexpr int32_t resultDeadlineMs = 75000;

// One started job. channel, token and ticket are set before the handle is published and are only
// read afterwards. mutex guards done, stored and result, which only tq_calc_result writes.
struct calc_job {
  std::shared_ptr<grpc::Channel> channel;
  std::string token;
  std::string ticket; // serialised calcprotocol::JobTicket
  std::mutex mutex;
  bool done = false;
  // Code of the last tq_calc_result attempt, returned again on every call once the result is
  // cached.
  tq_result_enum stored = TQ_SUCCESS;
  std::string result;
};

// Live jobs: a handle that is not one of them is refused, never followed.
struct job_table {
  std::mutex mutex;
  std::set<calc_job *> jobs;
};
// A function-local static, so the table is built on first use whatever the order in which other
// statics are initialised.
job_table &jobs() {
  static job_table table;
  return table;
}

calc_job *find_job(uint64_t handle) {
  job_table &t = jobs();
  std::lock_guard lock(t.mutex);
  // The handle is turned back into a pointer only to compare it with the set's keys; callers
  // dereference it only when it was found.
  const auto found = t.jobs.find(reinterpret_cast<calc_job *>(static_cast<uintptr_t>(handle)));
  return found == t.jobs.end() ? nullptr : *found;
}

// The job of a handle, or a refusal with the given text.
tq_result_enum job_frame(uint64_t handle, calc_job **job, const char *refusal = "invalid handle") {
  // The library state is checked first, so an uninitialised library reports that instead of a bad
  // handle; handle 0 is refused without a table lookup.
  if (!is_initialized())
    return uninitialized();
  *job = handle == 0 ? nullptr : find_job(handle);
  if (*job == nullptr)
    return set_last_error(TQ_INVALID_ARGUMENT, refusal);
  return TQ_SUCCESS;
}

calcprotocol::JobTicket ticket_of(const calc_job &job) {
  calcprotocol::JobTicket ticket;
  ticket.ParseFromString(job.ticket);
  return ticket;
}

// With try_to_lock, a tq_calc_result call holding the mutex (for instance while it waits on
// GetResult) makes this report unfinished instead of blocking, and the caller then asks the
// server.
bool finished(calc_job &job) {
  std::unique_lock lock(job.mutex, std::try_to_lock);
  return lock.owns_lock() && job.done;
}

using calc_stub = calcprotocol::Calculation::Stub;

// Parses the caller's bytes into the RPC's request type and calls the given stub method; any
// non-OK status becomes an exception through throw_on_status. Sizes above INT_MAX are refused
// because ParseFromArray takes an int length: 3,000,000,000 bytes throws InvalidArgument with
// bad_data.
template <class Request>
calcprotocol::JobTicket start_call(calc_stub &stub, grpc::ClientContext &context,
                                   grpc::Status (calc_stub::*method)(grpc::ClientContext *,
                                                                     const Request &,
                                                                     calcprotocol::JobTicket *),
                                   const char *data, uint64_t size, const char *bad_data) {
  Request request;
  if (size > static_cast<uint64_t>(std::numeric_limits<int>::max()) ||
      !request.ParseFromArray(data, static_cast<int>(size)))
    throw datamodel::InvalidArgument(bad_data);
  calcprotocol::JobTicket ticket;
  throw_on_status((stub.*method)(&context, request, &ticket));
  return ticket;
}

calcprotocol::JobTicket start_calculation(calc_job &job, int64_t rpc, const char *data,
                                          uint64_t size) {
  // One context and stub per start, with the 45 s deadline and the session token as metadata.
  auto context = make_client_context(startDeadlineMs, job.token);
  auto stub = calcprotocol::Calculation::NewStub(job.channel);
  const char *invalid = "invalid argument data";
  // Each rpc value maps to one stub method, e.g. CALC_VMX_CALC_CHAN to VMXCalcChan; any other
  // value throws NotImplemented before any network call. Only PhaseCorr reports a different
  // parse-failure text.
  switch (rpc) {
  case calcprotocol::CALC_PHASE_CORR:
    return start_call(*stub, *context, &calc_stub::PhaseCorr, data, size, "Bad protobuf argument");
  case calcprotocol::CALC_VMX_PREPROCESS:
    return start_call(*stub, *context, &calc_stub::VMXPreprocess, data, size, invalid);
  case calcprotocol::CALC_VMX_CREATE_CHAN:
    return start_call(*stub, *context, &calc_stub::VMXCreateChan, data, size, invalid);
  case calcprotocol::CALC_VMX_CALC_CHAN:
    return start_call(*stub, *context, &calc_stub::VMXCalcChan, data, size, invalid);
  case calcprotocol::CALC_EXPORT_FILTER:
    return start_call(*stub, *context, &calc_stub::ExportFilter, data, size, invalid);
  default:
    throw datamodel::NotImplemented("Unsupported RPC");
  }
}

// E.g. call "progress", code 14 and message "down" give "progress call got error code 14 from
// server with message: down".
std::string status_line(const char *call, const grpc::Status &status) {
  return std::string(call) + " call got error code " +
         std::to_string(static_cast<int>(status.error_code())) +
         " from server with message: " + status.error_message();
}

} // namespace
} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_calc_start(uint64_t session, uint64_t *job, int64_t rpc,
                                    const char *rpc_arg, uint64_t rpc_arg_size) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  // A null job pointer is reported with the session text as well.
  if (job == nullptr || session == 0)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid session handle");
  if (rpc_arg == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid (null) rpc_arg");
  // A size of 0 is refused even when rpc_arg is set.
  if (rpc_arg_size == 0)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid rpc_arg_size");
  *job = 0;
  // *job stays 0 unless the job is inserted, so the caller sees 0 after any failure inside.
  return tq::do_nothrow([&] {
    std::string token, uuid;
    {
      // The session stays locked only inside this block; token and uuid are copied out so the
      // start RPC runs without holding it.
      tq::locked_session locked = tq::lock_session(session);
      if (!locked->registered)
        throw datamodel::InvalidArgument("requires registered user");
      // The uuid only feeds log and error texts; it is built from an empty string when auth_data
      // is absent.
      uuid = tq::uuid_text(locked->auth_data ? locked->auth_data->user_uuid : std::string());
      // A registered session restored without a token counts as expired.
      if (!locked->auth_token || !tq::token_in_window(*locked->auth_token))
        throw datamodel::AuthError("session " + uuid + " has expired");
      token = tq::token_text(locked->auth_token->payload);
    }
    // Owned by the unique_ptr until inserted: if the start RPC or the insertion throws, the record
    // is freed and no handle escapes.
    auto record = std::make_unique<tq::calc_job>();
    record->channel = tq::service_channel(tq::calc_service);
    record->token = std::move(token);
    // Kept serialised so each later call parses its own copy; tq_calc_result edits only that copy.
    record->ticket = tq::start_calculation(*record, rpc, rpc_arg, rpc_arg_size).SerializeAsString();
    tq::log_debug("started calculation job for session " + uuid);
    // Inserted under the table mutex before the pointer is released to the caller, so a published
    // handle is always found.
    tq::job_table &t = tq::jobs();
    std::lock_guard lock(t.mutex);
    t.jobs.insert(record.get());
    *job = reinterpret_cast<uintptr_t>(record.release());
  });
}

TQ_API tq_result_enum tq_calc_progress(uint64_t handle, float *progress) {
  tq::calc_job *job = nullptr;
  if (const tq_result_enum frame = tq::job_frame(handle, &job); frame != TQ_SUCCESS)
    return frame;
  if (progress == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr progress");
  // A cached result means the job is done, so 1.0 is reported without a server call.
  if (tq::finished(*job)) {
    *progress = 1.0f;
    return TQ_SUCCESS;
  }
  auto context = tq::make_client_context(tq::pollDeadlineMs, job->token);
  calcprotocol::Progress answer;
  const grpc::Status status = calcprotocol::Calculation::NewStub(job->channel)
                                  ->GetProgress(context.get(), tq::ticket_of(*job), &answer);
  // NOT_FOUND counts as finished: progress 1.0 and success.
  if (status.error_code() == grpc::StatusCode::NOT_FOUND) {
    tq::log_warn("progress was called for job that was not found, assuming that the job was "
                 "retired by tq_calc_result, server said: " +
                 status.error_message());
    *progress = 1.0f;
    return TQ_SUCCESS;
  }
  // Other failures are logged and mapped to a result code; *progress is left unwritten.
  if (!status.ok()) {
    tq::log_error(tq::status_line("progress", status));
    return tq::result_from_status(status);
  }
  *progress = answer.progress();
  return TQ_SUCCESS;
}

TQ_API tq_result_enum tq_calc_result(uint64_t handle, void **data, uint64_t *size) {
  tq::calc_job *job = nullptr;
  if (const tq_result_enum frame = tq::job_frame(handle, &job); frame != TQ_SUCCESS)
    return frame;
  if (data == nullptr || size == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "nullptr data or size");
  // Held across the whole GetResult call, so concurrent result calls wait and only one asks the
  // server.
  std::lock_guard lock(job->mutex);
  if (!job->done) {
    calcprotocol::JobTicket ticket = tq::ticket_of(*job);
    // use_async is set on the local copy only, true for phase-correlation jobs and false
    // otherwise; the stored ticket keeps what start returned, which tq_calc_get_job_info reports.
    ticket.set_use_async(ticket.job_type() == calcprotocol::CALC_PHASE_CORR);
    auto context = tq::make_client_context(tq::resultDeadlineMs, job->token);
    calcprotocol::CalcResult answer;
    const grpc::Status status =
        calcprotocol::Calculation::NewStub(job->channel)->GetResult(context.get(), ticket, &answer);
    // On failure done stays false, so the next call asks the server again; *data and *size are not
    // written.
    if (!status.ok()) {
      tq::log_error(tq::status_line("result", status));
      job->stored = tq::result_from_status(status);
      return job->stored;
    }
    // The result is moved into the job; the pointer handed out points into this string and stays
    // valid until tq_calc_free deletes the job.
    job->result = std::move(*answer.mutable_result());
    job->done = true;
    job->stored = TQ_SUCCESS;
  }
  *data = job->result.data();
  *size = job->result.size();
  return job->stored;
}

TQ_API tq_result_enum tq_calc_cancel(uint64_t handle) {
  tq::calc_job *job = nullptr;
  if (const tq_result_enum frame = tq::job_frame(handle, &job); frame != TQ_SUCCESS)
    return frame;
  // A job whose result is cached needs no cancel call.
  if (tq::finished(*job))
    return TQ_SUCCESS;
  auto context = tq::make_client_context(tq::pollDeadlineMs, job->token);
  calcprotocol::Void answer;
  const grpc::Status status = calcprotocol::Calculation::NewStub(job->channel)
                                  ->CancelCalculation(context.get(), tq::ticket_of(*job), &answer);
  // NOT_FOUND counts as success: the server no longer knows the job.
  if (status.error_code() == grpc::StatusCode::NOT_FOUND)
    return TQ_SUCCESS;
  return tq::result_from_status(status);
}

TQ_API tq_result_enum tq_calc_free(uint64_t handle) {
  tq::calc_job *job = nullptr;
  if (const tq_result_enum frame = tq::job_frame(handle, &job); frame != TQ_SUCCESS)
    return frame;
  {
    // Erased before the delete, so lookups that start after the erase refuse the handle instead of
    // reaching freed memory.
    tq::job_table &t = tq::jobs();
    std::lock_guard lock(t.mutex);
    t.jobs.erase(job);
  }
  delete job;
  return TQ_SUCCESS;
}

TQ_API tq_result_enum tq_calc_get_job_info(uint64_t handle, tq_calc_job_info *info) {
  tq::calc_job *job = nullptr;
  // The same refusal text serves a bad handle and, below, a null info.
  if (const tq_result_enum frame = tq::job_frame(handle, &job, "invalid handle or info");
      frame != TQ_SUCCESS)
    return frame;
  if (info == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "invalid handle or info");
  calcprotocol::JobTicket ticket;
  if (!ticket.ParseFromString(job->ticket))
    return TQ_GENERAL_ERROR;
  // At most the size of job_uuid is copied: if the field holds 16 bytes and the ticket's uuid has
  // 10, the last 6 keep their previous contents.
  std::memcpy(info->job_uuid, ticket.job_uuid().data(),
              std::min<std::size_t>(sizeof info->job_uuid, ticket.job_uuid().size()));
  info->job_type = ticket.job_type();
  info->submission_time_ns = ticket.unix_timestamp_ns();
  info->use_async = ticket.use_async();
  return TQ_SUCCESS;
}

TQ_API bool tq_calc_check_connection(int64_t timeout) {
  // connection_check returns false for a timeout of 0 or less.
  return tq::connection_check(tq::calc_service, timeout);
}

} // extern "C"

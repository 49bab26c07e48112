/*
 * Runs a calculation service whose jobs finish as soon as they are started and produce a canned
 * text result. Every start call funnels through start, which checks the caller, issues a ticket
 * with a random job uuid and stores the result text under that uuid. GetProgress,
 * CancelCalculation and GetResult look the uuid up in the same map under the same mutex. A result
 * can be fetched or cancelled once; either removes the job, so later calls with that ticket get
 * NOT_FOUND.
 */
#include "TestCloud.h"

#include <chrono>

namespace tamsel::testcloud {

CalculationService::CalculationService(const Options &options, AccountStore &accounts,
                                       Record &record)
    : options_(options), accounts_(accounts), record_(record) {}

// Shared by the five start calls: only the job type and the request message differ between them.
grpc::Status CalculationService::start(grpc::ServerContext &context, calcprotocol::JobType type,
                                       const google::protobuf::Message &request,
                                       calcprotocol::JobTicket *reply) {
  // Authentication comes first, so an unauthenticated call leaves no record line and no job.
  if (!callerOf(context, accounts_))
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "authtoken missing or expired");
  // The job uuid is 16 raw random bytes, not hex text; clients must echo it back unchanged in the
  // ticket.
  const std::string uuid = AccountStore::randomBytes(16);
  reply->set_job_uuid(uuid);
  reply->set_job_type(type);
  // Issue time as nanoseconds since the Unix epoch on the system clock.
  reply->set_unix_timestamp_ns(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
  // Only phase correction tickets ask the client to work asynchronously; every other job type gets
  // false.
  reply->set_use_async(type == calcprotocol::CALC_PHASE_CORR);
  // Only the type and the request's serialized size are recorded, never the request's contents.
  record_.write("CalcStart", {"job_type=" + std::to_string(type),
                              "request_size=" + std::to_string(request.ByteSizeLong())});
  // The record write above happens outside the lock; only the map needs the mutex.
  std::lock_guard lock(mutex_);
  // The stored result is descriptive text, for example "result of job <type> for 120 request
  // bytes" for a 120-byte request.
  results_[uuid] = "result of job " + std::to_string(type) + " for " +
                   std::to_string(request.ByteSizeLong()) + " request bytes";
  return grpc::Status::OK;
}

grpc::Status CalculationService::PhaseCorr(grpc::ServerContext *context,
                                           const commondata::PhaseCorrRequest *request,
                                           calcprotocol::JobTicket *reply) {
  return start(*context, calcprotocol::CALC_PHASE_CORR, *request, reply);
}
grpc::Status CalculationService::VMXPreprocess(grpc::ServerContext *context,
                                               const commondata::VMXPreprocessRequest *request,
                                               calcprotocol::JobTicket *reply) {
  return start(*context, calcprotocol::CALC_VMX_PREPROCESS, *request, reply);
}
grpc::Status CalculationService::VMXCreateChan(grpc::ServerContext *context,
                                               const commondata::VMXCreateChanRequest *request,
                                               calcprotocol::JobTicket *reply) {
  return start(*context, calcprotocol::CALC_VMX_CREATE_CHAN, *request, reply);
}
grpc::Status CalculationService::VMXCalcChan(grpc::ServerContext *context,
                                             const commondata::VMXCalcChanRequest *request,
                                             calcprotocol::JobTicket *reply) {
  return start(*context, calcprotocol::CALC_VMX_CALC_CHAN, *request, reply);
}
grpc::Status CalculationService::ExportFilter(grpc::ServerContext *context,
                                              const commondata::FilterExportRequest *request,
                                              calcprotocol::JobTicket *reply) {
  return start(*context, calcprotocol::CALC_EXPORT_FILTER, *request, reply);
}

// Reports 0.5 for any known job; with progressNotFound set, every job reads as unknown, even one
// that exists.
grpc::Status CalculationService::GetProgress(grpc::ServerContext *context,
                                             const calcprotocol::JobTicket *request,
                                             calcprotocol::Progress *reply) {
  if (!callerOf(*context, accounts_))
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "authtoken missing or expired");
  std::lock_guard lock(mutex_);
  if (options_.progressNotFound || !results_.count(request->job_uuid()))
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no such job");
  reply->set_progress(0.5f);
  return grpc::Status::OK;
}

grpc::Status CalculationService::CancelCalculation(grpc::ServerContext *context,
                                                   const calcprotocol::JobTicket *request,
                                                   calcprotocol::Void *) {
  if (!callerOf(*context, accounts_))
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "authtoken missing or expired");
  std::lock_guard lock(mutex_);
  // Erase returns the number of entries removed, so a second cancel, or a cancel after GetResult,
  // returns NOT_FOUND.
  if (results_.erase(request->job_uuid()) == 0)
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no such job");
  return grpc::Status::OK;
}

grpc::Status CalculationService::GetResult(grpc::ServerContext *context,
                                           const calcprotocol::JobTicket *request,
                                           calcprotocol::CalcResult *reply) {
  if (!callerOf(*context, accounts_))
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "authtoken missing or expired");
  // The type and async flag are taken from the ticket the client sent, not from stored job data,
  // and the record is written even when the uuid turns out to be unknown.
  record_.write("GetResult", {"job_type=" + std::to_string(request->job_type()),
                              "use_async=" + std::to_string(request->use_async())});
  std::lock_guard lock(mutex_);
  const auto found = results_.find(request->job_uuid());
  if (found == results_.end())
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no such job");
  // The result is handed out once: after this the job is erased, so a repeated GetResult returns
  // NOT_FOUND.
  reply->set_result(found->second);
  results_.erase(found);
  return grpc::Status::OK;
}

} // namespace tamsel::testcloud

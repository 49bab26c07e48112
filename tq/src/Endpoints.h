// Where each cloud service is reached, how it is trusted, the user agent,
// the shared per-service channels, per-call contexts and status mappings.
#pragma once

#include "tq.h"

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/support/status.h>

#include <chrono>
#include <memory>
#include <string>

namespace tq {

enum service_kind : int { auth_service = 0, calc_service = 1, blob_service = 2, log_service = 3 };

std::string endpoint_of(service_kind kind);
std::string auth_endpoint();
std::string calc_endpoint();
std::string blob_endpoint();
std::string log_endpoint();

std::string root_certificates();
std::string user_agent_products();
std::string user_agent();

std::shared_ptr<grpc::Channel> make_channel(const std::string &target);

// The one shared channel of a service, made on first use; callers keep their
// copy for the call, so a drop never cuts a running call.
std::shared_ptr<grpc::Channel> service_channel(service_kind kind);
void reset_service_channel(service_kind kind);
// False after a drop, until the next service_channel makes it again.
bool service_channel_present(service_kind kind);
void drop_all_channels();
// Waits up to the limit for gRPC to have shut down after the channels were
// dropped; returns at once when this library never made a channel.
void await_grpc_end(std::chrono::milliseconds limit);

// Asks the service's channel to connect and waits up to timeout_ms (at most
// 2^31-1) for it to be ready.
bool channel_ready_within(service_kind kind, int64_t timeout_ms);

// The exported connection checks: false with a log line, never a last error.
bool connection_check(service_kind kind, int64_t timeout_ms);

// Returns once no connection check is running; the library's end calls it.
void wait_for_connection_checks();

std::unique_ptr<grpc::ClientContext> make_client_context(int32_t milliseconds,
                                                         const std::string &token);

tq_result_enum result_from_status(const grpc::Status &status);
void throw_on_status(const grpc::Status &status);
tq_result_enum result_from_http_status(int32_t status);

} // namespace tq

// What every exchange with the authentication service shares: the stub,
// the protocol check with the service's key, grants opened into
// credentials, the token window and the storing of new credentials.
#pragma once

#include "Sessions.h"

#include "zazadiv/authentication/authprotocol/authentication.grpc.pb.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tq {

using auth_stub_type = authprotocol::Authentication::Stub;

std::unique_ptr<auth_stub_type> auth_stub();
// Every authentication call runs with this: 40 s, wait-for-ready, no token.
std::unique_ptr<grpc::ClientContext> auth_context();

// The service's 32-byte key, fetched once per process after a success.
std::string server_public_key();
void ensure_server_public_key();

struct credentials {
  std::unique_ptr<auth_data_record> data;
  std::unique_ptr<auth_token_record> token;
};

std::unique_ptr<auth_data_record> credentials_from_grant(const auth_data_record *base,
                                                         const commondata::AuthGrant &grant,
                                                         std::string_view client_secret_key);
// The window is moved so that it starts 300 s before the local time of receipt.
std::unique_ptr<auth_token_record> token_from_grant(const commondata::AuthGrant &grant,
                                                    std::string_view client_secret_key);
bool token_in_window(const auth_token_record &token);

credentials password_auth(auth_stub_type &stub, const char *email, const char *password);
credentials token_auth(auth_stub_type &stub, const char *token, int32_t token_type,
                       const char *provider);
std::string user_email(auth_stub_type &stub, const std::string &payload);
credentials refresh_auth(auth_stub_type &stub, const auth_data_record &data,
                         const auth_token_record &token);
credentials reregister_anonymous(auth_stub_type &stub, const auth_data_record &data);
bool check_access(auth_stub_type &stub, const char *manufacturer, const char *model);

credentials register_account(auth_stub_type &stub, const char *email, const char *password);
credentials register_anonymous(auth_stub_type &stub);
credentials upgrade_anonymous(auth_stub_type &stub, const auth_data_record &data,
                              const auth_token_record &token, const char *email,
                              const char *password);
credentials set_login_info(auth_stub_type &stub, const auth_data_record &data,
                           const auth_token_record &token, const char *old_password,
                           const char *new_password);

// The account of a session, copied so that calls run without its lock.
struct account_copy {
  auth_data_record data;
  auth_token_record token;
};
account_copy copy_account(const session_data &session);
// The copy of a session whose flags allow the operation, else refusal.
account_copy copy_account(uint64_t session, bool (*allowed)(const session_data &),
                          const char *refusal);

// Raises refusal unless the session's registered flag equals registered.
void require_registered(uint64_t session, bool registered, const char *refusal);

// Replaces the session's credentials and empties its saved blob; with a
// value for anonymous the session becomes registered with that flag.
void store_credentials(uint64_t session, credentials &&fresh, std::optional<bool> anonymous);

// Frame of the session operations: initialised, handle not 0, then the body
// through the nothrow runner.
template <class Body> tq_result_enum run_session_operation(uint64_t session, Body &&body) {
  if (const tq_result_enum frame = session_frame(session, "invalid session handle");
      frame != TQ_SUCCESS)
    return frame;
  return do_nothrow(std::forward<Body>(body));
}

} // namespace tq

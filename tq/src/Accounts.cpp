/*
 * C entry points that register, upgrade or re-password the account held by a session. Each body
 * runs inside run_session_operation, which checks the handle first and turns raised errors into
 * result codes. A body checks the session's flags under its lock, then calls the authentication
 * service with no lock held. Then it locks again to store the new credentials. Between the check
 * and the store, the session lock is not held.
 */
#include "Auth.h"
#include "datamodel/Errors.h"
#include "datamodel/Uuid.h"

namespace tq {
namespace {

// Predicates handed to copy_account. Both need a registered session, and they differ only in the
// anonymous flag.
bool anonymous_account(const session_data &s) {
  return s.registered && s.anonymous;
}
bool email_account(const session_data &s) {
  return s.registered && !s.anonymous;
}

} // namespace
} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_user_reg(uint64_t session, const char *email, const char *password) {
  return tq::run_session_operation(session, [&] {
    // Passing false means the call proceeds only while the session is unregistered. A second
    // registration raises "already registered".
    tq::require_registered(session, false, "already registered");
    auto stub = tq::auth_stub();
    tq::credentials fresh = tq::register_account(*stub, email, password);
    tq::log_info("session " + tq::uuid_text(fresh.data->user_uuid) + " registered for email " +
                 fresh.data->email);
    // false marks the session as registered with an email account. Storing also empties its saved
    // blob.
    tq::store_credentials(session, std::move(fresh), false);
  });
}

TQ_API tq_result_enum tq_user_reg_anonymous(uint64_t session) {
  return tq::run_session_operation(session, [&] {
    tq::require_registered(session, false, "already registered");
    auto stub = tq::auth_stub();
    tq::credentials fresh = tq::register_anonymous(*stub);
    tq::log_info("anonymous session " + tq::uuid_text(fresh.data->user_uuid) + " registered");
    tq::store_credentials(session, std::move(fresh), true);
  });
}

TQ_API tq_result_enum tq_user_upgrade_anonymous(uint64_t session, const char *email,
                                                const char *password) {
  return tq::run_session_operation(session, [&] {
    const tq::account_copy copy =
        tq::copy_account(session, &tq::anonymous_account, "requires registered anonymous session");
    auto stub = tq::auth_stub();
    tq::credentials fresh = tq::upgrade_anonymous(*stub, copy.data, copy.token, email, password);
    tq::log_info("session " + tq::uuid_text(fresh.data->user_uuid) + " registered for email " +
                 fresh.data->email);
    tq::store_credentials(session, std::move(fresh), false);
  });
}

TQ_API tq_result_enum tq_user_set_password(uint64_t session, const char *old_password,
                                           const char *new_password) {
  return tq::run_session_operation(session, [&] {
    const tq::account_copy copy =
        tq::copy_account(session, &tq::email_account, "requires registered account");
    auto stub = tq::auth_stub();
    tq::credentials fresh =
        tq::set_login_info(*stub, copy.data, copy.token, old_password, new_password);
    tq::log_info("password updated for session " + tq::uuid_text(fresh.data->user_uuid));
    // nullopt leaves the registered and anonymous flags as they were, so only the keys and token
    // change.
    tq::store_credentials(session, std::move(fresh), std::nullopt);
  });
}

} // extern "C"

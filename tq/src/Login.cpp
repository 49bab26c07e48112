/*
 * Exposes authentication as C exports: a connection check, password login, login with an external
 * token, refreshing a session's token, the seconds a token has left, and a user-agent access
 * check. Each call bound to a session runs its body inside run_session_operation. The two logins
 * require an unregistered session and end in store_login, which passes false as the third argument
 * of store_credentials. A refresh works from a copy of a registered session's account and passes
 * std::nullopt there instead.
 */
#include "Auth.h"
#include "Clock.h"
#include "Endpoints.h"
#include "datamodel/Errors.h"
#include "datamodel/Uuid.h"

namespace tq {
namespace {
// Predicate given to copy_account by tq_auth_refresh; it reads only the registered flag.
bool registered_account(const session_data &s) {
  return s.registered;
}

// The log line reads fresh.data before the credentials are moved into store_credentials, so the
// two statements cannot swap; the caller's object is moved from afterwards.
void store_login(uint64_t session, credentials &&fresh) {
  log_debug("logged in user " + fresh.data->email + " with session " +
            uuid_text(fresh.data->user_uuid));
  store_credentials(session, std::move(fresh), false);
}
} // namespace
} // namespace tq

extern "C" {

TQ_API bool tq_auth_check_connection(int64_t timeout) {
  return tq::connection_check(tq::auth_service, timeout);
}

TQ_API tq_result_enum tq_user_login(uint64_t session, const char *email, const char *password) {
  return tq::run_session_operation(session, [&] {
    // Login is refused on a session that is already registered, so a login never replaces an
    // account already stored in the session.
    tq::require_registered(session, false, "unregistered session required");
    auto stub = tq::auth_stub();
    tq::store_login(session, tq::password_auth(*stub, email, password));
  });
}

TQ_API tq_result_enum tq_user_login_token(uint64_t session, const char *token,
                                          TQ_EXTERNAL_TOKEN_TYPE token_type, const char *provider) {
  return tq::run_session_operation(session, [&] {
    tq::require_registered(session, false, "unregistered session required");
    auto stub = tq::auth_stub();
    tq::credentials fresh = tq::token_auth(*stub, token, token_type, provider);
    // The token response does not supply the email here: it is fetched with the new token's
    // payload and set before storing, so both the stored record and the debug log carry it.
    fresh.data->email = tq::user_email(*stub, fresh.token->payload);
    tq::store_login(session, std::move(fresh));
  });
}

TQ_API tq_result_enum tq_auth_refresh(uint64_t session) {
  return tq::run_session_operation(session, [&] {
    // refresh_auth gets the copied account data and token; registered_account makes copy_account
    // reject an unregistered session with the given text.
    const tq::account_copy copy =
        tq::copy_account(session, &tq::registered_account, "registered session required");
    tq::log_debug("refreshing session " + tq::uuid_text(copy.data.user_uuid));
    auto stub = tq::auth_stub();
    tq::store_credentials(session, tq::refresh_auth(*stub, copy.data, copy.token), std::nullopt);
  });
}

// Returns 0 when uninitialized, for a zero or unknown handle, for an unregistered session, without
// a token, and when now lies outside the token's window; otherwise valid_until minus now, e.g.
// valid_until 1000 and now 400 give 600.
TQ_API int64_t tq_auth_time(uint64_t session) {
  if (!tq::is_initialized()) {
    tq::log_error(tq::uninitialized_text);
    return 0;
  }
  if (session == 0) {
    tq::log_warn("empty sessions never have time left");
    return 0;
  }
  int64_t left = 0;
  tq::do_with_session_locked_nothrow(session, [&](tq::session_data *record) {
    if (!record->registered) {
      tq::log_warn("unregistered sessions never have time left");
      return;
    }
    if (!record->auth_token)
      return;
    const int64_t now = tq::unix_seconds();
    // Both bounds are strict: at now equal to valid_until or valid_from the result stays 0.
    if (now < record->auth_token->valid_until && now > record->auth_token->valid_from)
      left = record->auth_token->valid_until - now;
  });
  return left;
}

TQ_API tq_result_enum tq_check_access(uint64_t session, const char *manufacturer,
                                      const char *model) {
  return tq::run_session_operation(session, [&] {
    auto stub = tq::auth_stub();
    // The refusal is reported by throwing, so run_session_operation receives it like any other
    // failure of the body.
    if (!tq::check_access(*stub, manufacturer, model))
      throw datamodel::Blacklisted("the current user agent and version is not allowed" +
                                   tq::user_agent());
  });
}

} // extern "C"

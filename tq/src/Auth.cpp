/*
 * Client side of the authentication service. Almost every call first ensures the service's public
 * key is fetched and its protocol version accepted. Secrets are sealed with box_message using that
 * key and a client secret key. Each returned AuthGrant is opened with the matching secret key into
 * a data record and a token record whose window is shifted onto the local clock. refresh_auth
 * falls back to reregistering or logging in again when refused. The session helpers at the end
 * hold a session's lock only to check flags, copy the account or store new credentials.
 */
#include "Auth.h"

#include "Clock.h"
#include "Crypto.h"
#include "Endpoints.h"
#include "datamodel/Errors.h"
#include "datamodel/Uuid.h"

#include <sodium.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tq {

namespace {

// In milliseconds: 40000 gives every authentication call a 40 s deadline.
constexpr int32_t authDeadlineMs = 40000;
// Seconds by which a received token's window is made to start before the local time of receipt.
constexpr int64_t windowLead = 300;
// A clock offset beyond 180 s either way is still compensated but is logged as a warning.
constexpr int64_t skewWarningLimit = 180;

// Wipes a temporary secret key when the call that made it ends.
struct temporary_keys : key_pair {
  // Each instance makes a fresh key pair, and its secret half is zeroed when the call returns.
  // Copying is deleted, so there is one object to wipe.
  temporary_keys() : key_pair(make_key_pair()) {}
  ~temporary_keys() { sodium_memzero(secret_key.data(), secret_key.size()); }
  temporary_keys(const temporary_keys &) = delete;
  temporary_keys &operator=(const temporary_keys &) = delete;
};

std::string open_from_service(const std::string &box, std::string_view client_secret_key) {
  // Opens a box the service sealed for the client's key. The service key comes from the cache and
  // is fetched there if still missing.
  return nonce_box_open(box, client_secret_key, server_public_key());
}

// One authentication call with its own context; a failed status raises.
template <class Request, class Reply>
Reply call(auth_stub_type &stub,
           grpc::Status (auth_stub_type::*method)(grpc::ClientContext *, const Request &, Reply *),
           const Request &request) {
  // A fresh ClientContext is made per call, because a gRPC context serves only one call.
  auto context = auth_context();
  Reply reply;
  throw_on_status((stub.*method)(context.get(), request, &reply));
  return reply;
}

void check_new_account(const char *email, const char *password) {
  // A null pointer counts as too short. Lengths are in bytes by strlen: "pass123" has 7 and is
  // rejected, while "pass1234" passes.
  if (email == nullptr || std::strlen(email) < 3)
    throw datamodel::InvalidArgument("Email not set");
  if (password == nullptr || std::strlen(password) < 8)
    throw datamodel::InvalidArgument("Password too short");
}

credentials from_grant(const auth_data_record *base, const commondata::AuthGrant &grant,
                       std::string_view client_secret_key) {
  credentials result;
  result.data = credentials_from_grant(base, grant, client_secret_key);
  result.token = token_from_grant(grant, client_secret_key);
  return result;
}

} // namespace

std::unique_ptr<auth_stub_type> auth_stub() {
  return authprotocol::Authentication::NewStub(service_channel(auth_service));
}

std::unique_ptr<grpc::ClientContext> auth_context() {
  return make_client_context(authDeadlineMs, "");
}

std::string server_public_key() {
  static std::mutex mutex;
  static std::string cached;
  // Held for the whole fetch: callers meanwhile wait for its answer.
  std::lock_guard lock(mutex);
  // An empty cache means not yet fetched. A failed fetch throws before assigning, so the next call
  // tries again.
  if (!cached.empty())
    return cached;
  auto stub = auth_stub();
  auto context = auth_context();
  commondata::ServerInfo info;
  throw_on_status(stub->GetServerInfo(context.get(), commondata::Empty(), &info));
  // Required versions up to 2 are accepted; a service that requires 3 raises VersionError.
  if (info.required_protocol_version() > 2)
    throw datamodel::VersionError("libtq needs to be updated");
  if (info.public_key().size() != key_bytes)
    throw datamodel::VersionError("protocol mismatch, update libtq");
  cached = info.public_key();
  return cached;
}

void ensure_server_public_key() {
  server_public_key();
}

std::unique_ptr<auth_data_record> credentials_from_grant(const auth_data_record *base,
                                                         const commondata::AuthGrant &grant,
                                                         std::string_view client_secret_key) {
  auto data = std::make_unique<auth_data_record>();
  if (base != nullptr) {
    data->email = base->email;
    data->password = base->password;
  }
  data->public_key = grant.client_pubkey();
  data->user_uuid = grant.user_uuid();
  // The grant carries the account's private key sealed for the client key that opens it here.
  data->private_key = open_from_service(grant.encrypted_client_privkey(), client_secret_key);
  return data;
}

std::unique_ptr<auth_token_record> token_from_grant(const commondata::AuthGrant &grant,
                                                    std::string_view client_secret_key) {
  const int64_t now = unix_seconds();
  // Example: now 1000 and valid_from 900 give offset 1000-900-300 = -200. The window then starts
  // at 700, which is now minus 300. valid_until moves by the same -200, so the length is kept, and
  // |-200| > 180 logs the warning.
  const int64_t offset = now - grant.valid_from() - windowLead;
  auto token = std::make_unique<auth_token_record>();
  token->valid_from = grant.valid_from() + offset;
  token->valid_until = grant.valid_until() + offset;
  token->payload = open_from_service(grant.encrypted_payload(), client_secret_key);
  // Right after the shift, now minus valid_from is 300.
  log_debug("token validity: now - from: " + std::to_string(now - token->valid_from));
  log_debug("token validity: until - now: " + std::to_string(token->valid_until - now));
  if (std::llabs(offset) > skewWarningLimit)
    log_warn(
        "The difference between the local clock and server clock is: " + std::to_string(offset) +
        " seconds. The time has been compensated but it might cause problems.");
  return token;
}

bool token_in_window(const auth_token_record &token) {
  const int64_t now = unix_seconds();
  // Both bounds are strict, so a token is out of its window at exactly valid_from or valid_until.
  if (token.valid_from < now && now < token.valid_until)
    return true;
  log_warn("is_valid - now: " + std::to_string(now) +
           ", valid_from: " + std::to_string(token.valid_from) +
           ", valid_until: " + std::to_string(token.valid_until));
  return false;
}

credentials password_auth(auth_stub_type &stub, const char *email, const char *password) {
  // Runs before the argument checks, so even a null email makes sure the key is fetched.
  ensure_server_public_key();
  if (email == nullptr || password == nullptr)
    throw datamodel::InvalidArgument("No email or password");
  authprotocol::AuthInfo info;
  info.set_email(email);
  info.set_password(password);
  // A one-call key pair: the service receives its public half and seals the grant for it, and it
  // is wiped on return.
  const temporary_keys temporary;
  authprotocol::AuthRequest request;
  request.set_encrypted_auth(box_message(info, server_public_key(), temporary.secret_key));
  request.set_temp_pubkey(temporary.public_key);
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::PasswordAuth, request);
  credentials result = from_grant(nullptr, grant, temporary.secret_key);
  // The grant holds no email or password, so both are taken from the arguments. The kept password
  // lets refresh_auth log in again later.
  result.data->email = email;
  result.data->password = password;
  return result;
}

credentials token_auth(auth_stub_type &stub, const char *token, int32_t token_type,
                       const char *provider) {
  ensure_server_public_key();
  if (token == nullptr)
    throw datamodel::InvalidArgument("No token provided");
  if (provider == nullptr)
    throw datamodel::InvalidArgument("A provider must be specified");
  if (token_type == 0)
    throw datamodel::InvalidArgument("A valid token_type must be specified");
  const temporary_keys temporary;
  authprotocol::TokenAuthRequest request;
  request.set_provider(provider);
  request.set_token(token);
  request.set_temp_pubkey(temporary.public_key);
  // token_type 1 maps to ID_TOKEN and any other nonzero value to ACCESS_TOKEN; 0 is refused above.
  request.set_token_type(token_type == 1 ? authprotocol::TokenAuthRequest::ID_TOKEN
                                         : authprotocol::TokenAuthRequest::ACCESS_TOKEN);
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::TokenAuth, request);
  return from_grant(nullptr, grant, temporary.secret_key);
}

std::string user_email(auth_stub_type &stub, const std::string &payload) {
  ensure_server_public_key();
  commondata::AuthToken request;
  request.set_payload(payload);
  const authprotocol::User user = call(stub, &auth_stub_type::GetUserInfo, request);
  return user.email();
}

credentials refresh_auth(auth_stub_type &stub, const auth_data_record &data,
                         const auth_token_record &token) {
  ensure_server_public_key();
  commondata::AuthToken request;
  request.set_payload(token.payload);
  auto context = auth_context();
  commondata::AuthGrant grant;
  const grpc::Status status = stub.RefreshAuth(context.get(), request, &grant);
  // On PERMISSION_DENIED, an account with no email is anonymous and is re-registered with its
  // existing key pair. Otherwise it logs in again with the stored password.
  if (status.error_code() == grpc::StatusCode::PERMISSION_DENIED) {
    if (data.email.empty())
      return reregister_anonymous(stub, data);
    // A session restored from a saved blob holds no password: its user has
    // to log in again rather than be sent an empty one.
    if (data.password.empty())
      throw datamodel::AuthError(status.error_message());
    return password_auth(stub, data.email.c_str(), data.password.c_str());
  }
  // Any other failed status raises. On success only the token is new, and the account data is
  // copied unchanged.
  throw_on_status(status);
  credentials result;
  // A refreshed grant is opened with the account's own private key, not a temporary one.
  result.token = token_from_grant(grant, data.private_key);
  result.data = std::make_unique<auth_data_record>(data);
  return result;
}

credentials reregister_anonymous(auth_stub_type &stub, const auth_data_record &data) {
  authprotocol::RegistrationRequest request;
  // The existing public key is sent, so the grant is opened with the matching stored private key.
  // The grant's user uuid replaces the old one.
  request.set_client_pubkey(data.public_key);
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::RegisterAnonymous, request);
  credentials result;
  result.token = token_from_grant(grant, data.private_key);
  result.data = std::make_unique<auth_data_record>(data);
  result.data->user_uuid = grant.user_uuid();
  return result;
}

bool check_access(auth_stub_type &stub, const char *manufacturer, const char *model) {
  ensure_server_public_key();
  if (manufacturer == nullptr || model == nullptr)
    throw datamodel::InvalidArgument("manufacturer and model must not be null");
  authprotocol::CheckBlacklistingRequest request;
  // Empty strings leave a field unset instead of sending it empty.
  if (*manufacturer != '\0')
    request.set_manufacturer(manufacturer);
  if (*model != '\0')
    request.set_model(model);
  const authprotocol::BlacklistingAccessResult reply =
      call(stub, &auth_stub_type::CheckAccess, request);
  return reply.access();
}

credentials register_account(auth_stub_type &stub, const char *email, const char *password) {
  ensure_server_public_key();
  check_new_account(email, password);
  // Here the generated pair becomes the account's key pair, with both halves sent inside the
  // sealed AuthInfo. The local copy is wiped on return, and the session's private key is the one
  // opened from the grant.
  const temporary_keys account;
  authprotocol::AuthInfo info;
  info.set_email(email);
  info.set_password(password);
  info.set_new_pubkey(account.public_key);
  info.set_new_privkey(account.secret_key);
  authprotocol::RegistrationRequest request;
  request.set_client_pubkey(account.public_key);
  request.set_encrypted_auth(box_message(info, server_public_key(), account.secret_key));
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::Register, request);
  credentials result = from_grant(nullptr, grant, account.secret_key);
  result.data->email = email;
  result.data->password = password;
  return result;
}

credentials register_anonymous(auth_stub_type &stub) {
  ensure_server_public_key();
  const temporary_keys account;
  // A new account is a re-registration of a key pair nobody has seen yet.
  auth_data_record fresh;
  fresh.private_key = account.secret_key;
  fresh.public_key = account.public_key;
  // fresh holds its own copies of the keys, which end up in the returned data and so outlive the
  // wipe of account.
  return reregister_anonymous(stub, fresh);
}

credentials upgrade_anonymous(auth_stub_type &stub, const auth_data_record &data,
                              const auth_token_record &token, const char *email,
                              const char *password) {
  ensure_server_public_key();
  check_new_account(email, password);
  authprotocol::AuthInfo info;
  info.set_email(email);
  info.set_password(password);
  info.set_new_pubkey(data.public_key);
  info.set_new_privkey(data.private_key);
  authprotocol::LoginInfo request;
  request.set_client_pubkey(data.public_key);
  request.set_auth_token_payload(token.payload);
  // Sealed with the account's own private key rather than a temporary one, since the account's
  // public key is already known to the service.
  request.set_encrypted_new_auth(box_message(info, server_public_key(), data.private_key));
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::UpgradeAnonymous, request);
  // Passing data as base carries over the old email and password before they are overwritten
  // below.
  credentials result = from_grant(&data, grant, data.private_key);
  result.data->email = email;
  result.data->password = password;
  return result;
}

credentials set_login_info(auth_stub_type &stub, const auth_data_record &data,
                           const auth_token_record &token, const char *old_password,
                           const char *new_password) {
  ensure_server_public_key();
  // Without a password in memory (a restored session) the service checks
  // the old one; the sealed old credentials carry what the caller gave.
  if (old_password == nullptr ||
      (!data.password.empty() &&
       (std::strlen(old_password) != data.password.size() ||
        sodium_memcmp(old_password, data.password.data(), data.password.size()) != 0)))
    throw datamodel::AuthError("authentication failed");
  if (new_password == nullptr || std::strlen(new_password) < 8)
    throw datamodel::InvalidArgument("new password too short");
  authprotocol::LoginInfo request;
  request.set_client_pubkey(data.public_key);
  request.set_auth_token_payload(token.payload);
  authprotocol::AuthInfo oldAuth;
  // The email comes from the stored record; only the password changes.
  oldAuth.set_email(data.email);
  oldAuth.set_password(old_password);
  request.set_encrypted_old_auth(box_message(oldAuth, server_public_key(), data.private_key));
  authprotocol::AuthInfo newAuth;
  newAuth.set_password(new_password);
  request.set_encrypted_new_auth(box_message(newAuth, server_public_key(), data.private_key));
  const commondata::AuthGrant grant = call(stub, &auth_stub_type::SetLoginInfo, request);
  credentials result = from_grant(&data, grant, data.private_key);
  // The email stays as copied from data through from_grant.
  result.data->password = new_password;
  return result;
}

// A missing record or token leaves that part default-constructed.
account_copy copy_account(const session_data &session) {
  account_copy copy;
  if (session.auth_data)
    copy.data = *session.auth_data;
  if (session.auth_token)
    copy.token = *session.auth_token;
  return copy;
}

account_copy copy_account(uint64_t session, bool (*allowed)(const session_data &),
                          const char *refusal) {
  // The lock covers only the check and the copy, and is released when this returns.
  locked_session locked = lock_session(session);
  if (!allowed(*locked))
    throw datamodel::InvalidArgument(refusal);
  return copy_account(*locked);
}

void require_registered(uint64_t session, bool registered, const char *refusal) {
  // The lock lives only to the end of this statement.
  if (lock_session(session)->registered != registered)
    throw datamodel::InvalidArgument(refusal);
}

void store_credentials(uint64_t session, credentials &&fresh, std::optional<bool> anonymous) {
  locked_session locked = lock_session(session);
  locked->saved_blob.clear();
  locked->auth_data = std::move(fresh.data);
  locked->auth_token = std::move(fresh.token);
  if (anonymous) {
    locked->registered = true;
    locked->anonymous = *anonymous;
  }
}

} // namespace tq

/*
 * Implements the local cloud's authentication service over gRPC on top of the shared AccountStore,
 * writing a Record line for the calls tests inspect. Methods taking credentials open a crypto_box
 * the client sealed for the server's key, then find or create an account and answer through grant,
 * which issues a token in the store and seals it, and for some methods the account's secret key,
 * for a client key. Options script behaviour: counted UNAVAILABLE refusals, a fixed refresh answer
 * or delay, a fixed grant time and offsets, the reported key length and the access answer. The key
 * pair is taken from the store when one was kept.
 */
#include "TestCloud.h"

#include <sodium.h>

#include <chrono>
#include <thread>

namespace tamsel::testcloud {

namespace {

// Views a string's bytes as the unsigned pointer libsodium takes.
const unsigned char *bytes(const std::string &s) {
  return reinterpret_cast<const unsigned char *>(s.data());
}

grpc::Status refused(grpc::StatusCode code, const std::string &text) {
  return grpc::Status(code, text);
}

// Only the length is checked; any crypto_box_PUBLICKEYBYTES-long string passes.
bool isKey(const std::string &key) {
  return key.size() == crypto_box_PUBLICKEYBYTES;
}

} // namespace

// A fresh pair is made first; serverKeyPair then swaps in a kept pair or stores this one.
AuthenticationService::AuthenticationService(const Options &options, AccountStore &accounts,
                                             Record &record)
    : options_(options), accounts_(accounts), record_(record),
      publicKey_(crypto_box_PUBLICKEYBYTES, '\0'), secretKey_(crypto_box_SECRETKEYBYTES, '\0'),
      refreshUnavailable_(options.refreshUnavailable), loginUnavailable_(options.loginUnavailable) {
  crypto_box_keypair(reinterpret_cast<unsigned char *>(publicKey_.data()),
                     reinterpret_cast<unsigned char *>(secretKey_.data()));
  // A kept pair wins, so that grants a client stored stay valid.
  accounts_.serverKeyPair(publicKey_, secretKey_);
}

// Wipes the secret key before the string is freed.
AuthenticationService::~AuthenticationService() {
  sodium_memzero(secretKey_.data(), secretKey_.size());
}

// The result is the random nonce followed by MAC and ciphertext, so a 10-byte message gives 24 +
// 16 + 10 = 50 bytes; a peer key of the wrong length throws.
std::string AuthenticationService::box(const std::string &message,
                                       const std::string &peerKey) const {
  std::string out(crypto_box_NONCEBYTES + crypto_box_MACBYTES + message.size(), '\0');
  auto *target = reinterpret_cast<unsigned char *>(out.data());
  randombytes_buf(target, crypto_box_NONCEBYTES);
  if (!isKey(peerKey) ||
      crypto_box_easy(target + crypto_box_NONCEBYTES, bytes(message), message.size(), target,
                      bytes(peerKey), bytes(secretKey_)) != 0)
    throw std::runtime_error("cannot seal for this key");
  return out;
}

// The inverse of box: false for a short box, a wrong-length key or a failed authentication check,
// with message overwritten in every case but the first two.
bool AuthenticationService::open(const std::string &box, const std::string &peerKey,
                                 std::string *message) const {
  if (!isKey(peerKey) || box.size() < crypto_box_NONCEBYTES + crypto_box_MACBYTES)
    return false;
  message->assign(box.size() - crypto_box_NONCEBYTES - crypto_box_MACBYTES, '\0');
  return crypto_box_open_easy(reinterpret_cast<unsigned char *>(message->data()),
                              bytes(box) + crypto_box_NONCEBYTES,
                              box.size() - crypto_box_NONCEBYTES, bytes(box), bytes(peerKey),
                              bytes(secretKey_)) == 0;
}

// With grantTime 0 the clock is used: at now 1000, an offset of -60 and a validity of 3600 give
// validFrom 940 and validUntil 4540. The reply also carries the validity in plain form beside the
// sealed payload.
void AuthenticationService::grant(const Account &account, const std::string &clientKey,
                                  bool withSecretKey, commondata::AuthGrant *reply) {
  const int64_t serverNow = options_.grantTime != 0 ? options_.grantTime : AccountStore::now();
  const int64_t validFrom = serverNow + options_.grantValidFromOffset;
  const int64_t validUntil = validFrom + options_.grantValiditySeconds;
  reply->set_encrypted_payload(
      box(accounts_.issueToken(account, validFrom, validUntil), clientKey));
  reply->set_valid_from(validFrom);
  reply->set_valid_until(validUntil);
  reply->set_user_uuid(account.uuid);
  reply->set_client_pubkey(account.publicKey);
  // For an anonymous account the secret key is empty, so this seals an empty message.
  if (withSecretKey)
    reply->set_encrypted_client_privkey(box(account.secretKey, clientKey));
}

// The key is cut or padded with a fixed byte to keyLength, a negative length meaning 0: keyLength
// 40 sends the 32 real bytes and 8 filler bytes.
grpc::Status AuthenticationService::GetServerInfo(grpc::ServerContext *, const commondata::Empty *,
                                                  commondata::ServerInfo *reply) {
  reply->set_required_protocol_version(options_.protocolVersion);
  std::string key = publicKey_;
  key.resize(static_cast<std::size_t>(std::max(options_.keyLength, 0)), '\x5a');
  reply->set_public_key(key);
  return grpc::Status::OK;
}

grpc::Status AuthenticationService::PasswordAuth(grpc::ServerContext *,
                                                 const authprotocol::AuthRequest *request,
                                                 commondata::AuthGrant *reply) {
  // Each call decrements the counter, and the call is refused while the value before it was
  // positive: starting at 2, the first two logins are refused and the third goes on.
  if (loginUnavailable_.fetch_sub(1) > 0)
    return refused(grpc::StatusCode::UNAVAILABLE, "login unavailable (scripted)");
  std::string plain;
  authprotocol::AuthInfo info;
  // The credentials are sealed for the client's temporary key, which also receives the grant.
  if (!open(request->encrypted_auth(), request->temp_pubkey(), &plain) ||
      !info.ParseFromString(plain))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "sealed credentials do not open");
  const std::optional<Account> account = accounts_.byEmail(info.email());
  // Recorded before the password check, so failed logins show up too.
  record_.write("PasswordAuth", {"email=" + info.email()});
  // Unknown e-mail and wrong password get the same refusal.
  if (!account || !accounts_.passwordMatches(*account, info.password()))
    return refused(grpc::StatusCode::UNAUTHENTICATED, "wrong email or password");
  grant(*account, request->temp_pubkey(), true, reply);
  return grpc::Status::OK;
}

grpc::Status AuthenticationService::TokenAuth(grpc::ServerContext *,
                                              const authprotocol::TokenAuthRequest *request,
                                              commondata::AuthGrant *reply) {
  // Recorded before any check, so refused requests are recorded as well.
  record_.write("TokenAuth", {"provider=" + request->provider(),
                              "token_type=" + std::to_string(request->token_type())});
  if (!isKey(request->temp_pubkey()))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "temporary key missing");
  if (request->provider().empty() || request->token_type() == 0)
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "provider and token type required");
  // The local cloud's outside provider vouches for the e-mail the token names.
  const std::string &email = request->token();
  // An unknown e-mail makes a new account with its own key pair and a random 32-byte password that
  // is discarded, so it is reached by token login only.
  std::optional<Account> account = accounts_.byEmail(email);
  if (!account) {
    Account created{AccountStore::randomBytes(16),
                    email,
                    {},
                    std::string(crypto_box_PUBLICKEYBYTES, '\0'),
                    std::string(crypto_box_SECRETKEYBYTES, '\0')};
    crypto_box_keypair(reinterpret_cast<unsigned char *>(created.publicKey.data()),
                       reinterpret_cast<unsigned char *>(created.secretKey.data()));
    accounts_.setPassword(created, AccountStore::randomBytes(32));
    // Fails only when another account took the e-mail after byEmail looked.
    if (!accounts_.save(created))
      return refused(grpc::StatusCode::ALREADY_EXISTS, "account exists");
    account = created;
  }
  grant(*account, request->temp_pubkey(), true, reply);
  return grpc::Status::OK;
}

// Order matters: the delay comes first, then the counted refusals, then the scripted answers, and
// only then the real token check. The new grant is sealed for the account's own public key and
// carries no secret key; the old token stays valid until it runs out.
grpc::Status AuthenticationService::RefreshAuth(grpc::ServerContext *,
                                                const commondata::AuthToken *request,
                                                commondata::AuthGrant *reply) {
  if (options_.refreshDelayMs > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(options_.refreshDelayMs));
  if (refreshUnavailable_.fetch_sub(1) > 0)
    return refused(grpc::StatusCode::UNAVAILABLE, "refresh unavailable (scripted)");
  if (options_.refreshAnswer == "permission-denied")
    return refused(grpc::StatusCode::PERMISSION_DENIED, "token refused (scripted)");
  if (options_.refreshAnswer == "unauthenticated")
    return refused(grpc::StatusCode::UNAUTHENTICATED, "token not accepted (scripted)");
  const std::optional<Account> account = accounts_.byToken(request->payload());
  if (!account)
    return refused(grpc::StatusCode::PERMISSION_DENIED, "token expired or unknown");
  grant(*account, account->publicKey, false, reply);
  return grpc::Status::OK;
}

// The account is found only through a token that exists and has not run out.
grpc::Status AuthenticationService::GetUserInfo(grpc::ServerContext *,
                                                const commondata::AuthToken *request,
                                                authprotocol::User *reply) {
  const std::optional<Account> account = accounts_.byToken(request->payload());
  if (!account)
    return refused(grpc::StatusCode::PERMISSION_DENIED, "token expired or unknown");
  reply->set_uuid(account->uuid);
  reply->set_email(account->email);
  return grpc::Status::OK;
}

// Any key of the right length becomes the new account's public key; encrypted_auth is recorded by
// size only and never opened.
grpc::Status
AuthenticationService::RegisterAnonymous(grpc::ServerContext *,
                                         const authprotocol::RegistrationRequest *request,
                                         commondata::AuthGrant *reply) {
  if (!isKey(request->client_pubkey()))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "client key missing");
  record_.write("RegisterAnonymous",
                {"encrypted_auth=" + std::to_string(request->encrypted_auth().size())});
  const Account account{AccountStore::randomBytes(16), {}, {}, request->client_pubkey(), {}};
  // The result is not checked: an empty e-mail never clashes in save.
  accounts_.save(account);
  grant(account, account.publicKey, false, reply);
  return grpc::Status::OK;
}

// The credentials are opened with client_pubkey, and the sealed new_pubkey must equal that same
// key; the secret key is stored as the client sent it.
grpc::Status AuthenticationService::Register(grpc::ServerContext *,
                                             const authprotocol::RegistrationRequest *request,
                                             commondata::AuthGrant *reply) {
  std::string plain;
  authprotocol::AuthInfo info;
  if (!open(request->encrypted_auth(), request->client_pubkey(), &plain) ||
      !info.ParseFromString(plain))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "sealed credentials do not open");
  record_.write("Register", {"email=" + info.email()});
  if (info.new_pubkey() != request->client_pubkey() || !isKey(info.new_privkey()))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "account key pair does not match");
  Account account{
      AccountStore::randomBytes(16), info.email(), {}, info.new_pubkey(), info.new_privkey()};
  accounts_.setPassword(account, info.password());
  // A second registration with the same e-mail is refused here, after the password was already
  // hashed.
  if (!accounts_.save(account))
    return refused(grpc::StatusCode::ALREADY_EXISTS, "email already registered");
  grant(account, account.publicKey, true, reply);
  return grpc::Status::OK;
}

// The token must name an anonymous account, and the new credentials must be sealed with that
// account's key.
grpc::Status AuthenticationService::UpgradeAnonymous(grpc::ServerContext *,
                                                     const authprotocol::LoginInfo *request,
                                                     commondata::AuthGrant *reply) {
  std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account || !account->email.empty())
    return refused(grpc::StatusCode::PERMISSION_DENIED, "anonymous account token required");
  std::string plain;
  authprotocol::AuthInfo info;
  if (request->client_pubkey() != account->publicKey ||
      !open(request->encrypted_new_auth(), account->publicKey, &plain) ||
      !info.ParseFromString(plain))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "sealed credentials do not open");
  // Recorded before the key checks, so a refused upgrade still shows what was offered.
  record_.write("UpgradeAnonymous",
                {"email=" + info.email(),
                 "offered_own_key=" + std::to_string(info.new_pubkey() == account->publicKey),
                 "encrypted_old_auth=" + std::to_string(request->encrypted_old_auth().size())});
  // The upgrade keeps the account's key pair: it must offer the same public key, a secret key of
  // the right length and no old credentials.
  if (info.new_pubkey() != account->publicKey || !isKey(info.new_privkey()) ||
      !request->encrypted_old_auth().empty())
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "upgrade must offer the account's keys");
  // Changes the copy, then save replaces the account by uuid, so tokens issued before the upgrade
  // still name it.
  account->email = info.email();
  account->secretKey = info.new_privkey();
  accounts_.setPassword(*account, info.password());
  if (!accounts_.save(*account))
    return refused(grpc::StatusCode::ALREADY_EXISTS, "email already registered");
  grant(*account, account->publicKey, true, reply);
  return grpc::Status::OK;
}

// Both old and new credentials are sealed with the account's key; the old e-mail and password must
// match, and of the new credentials only the password is used.
grpc::Status AuthenticationService::SetLoginInfo(grpc::ServerContext *,
                                                 const authprotocol::LoginInfo *request,
                                                 commondata::AuthGrant *reply) {
  std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account || account->email.empty())
    return refused(grpc::StatusCode::PERMISSION_DENIED, "e-mail account token required");
  std::string oldPlain, newPlain;
  authprotocol::AuthInfo oldInfo, newInfo;
  if (request->client_pubkey() != account->publicKey ||
      !open(request->encrypted_old_auth(), account->publicKey, &oldPlain) ||
      !open(request->encrypted_new_auth(), account->publicKey, &newPlain) ||
      !oldInfo.ParseFromString(oldPlain) || !newInfo.ParseFromString(newPlain))
    return refused(grpc::StatusCode::INVALID_ARGUMENT, "sealed credentials do not open");
  record_.write("SetLoginInfo", {"email=" + oldInfo.email()});
  if (oldInfo.email() != account->email || !accounts_.passwordMatches(*account, oldInfo.password()))
    return refused(grpc::StatusCode::UNAUTHENTICATED, "old password is wrong");
  accounts_.setPassword(*account, newInfo.password());
  // The e-mail is unchanged, so save cannot clash and its result is not checked.
  accounts_.save(*account);
  grant(*account, account->publicKey, true, reply);
  return grpc::Status::OK;
}

grpc::Status
AuthenticationService::CheckAccess(grpc::ServerContext *,
                                   const authprotocol::CheckBlacklistingRequest *request,
                                   authprotocol::BlacklistingAccessResult *reply) {
  // Device fields are only recorded; the answer always comes from options.
  record_.write("CheckAccess",
                {"manufacturer=" + request->manufacturer(), "model=" + request->model(),
                 "userAgent=" + request->useragent(), "version=" + request->version()});
  reply->set_access(options_.checkAccess);
  return grpc::Status::OK;
}

} // namespace tamsel::testcloud

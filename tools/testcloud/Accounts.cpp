#include "Accounts.h"

#include "zazadiv/commondata/token_payloads.pb.h"

#include <sodium.h>

#include <chrono>

namespace tamsel::testcloud {

namespace {
std::string keyedHash(std::string_view password, const std::string &salt) {
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char *>(password.data()), password.size(),
                     reinterpret_cast<const unsigned char *>(salt.data()), salt.size());
  return hash;
}
} // namespace

int64_t AccountStore::now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string AccountStore::randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

std::string AccountStore::hex(const std::string &bytes) {
  std::string text(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), reinterpret_cast<const unsigned char *>(bytes.data()),
                 bytes.size());
  text.pop_back();
  return text;
}

std::optional<Account> AccountStore::byEmail(const std::string &email) const {
  std::lock_guard lock(mutex_);
  for (const auto &[uuid, account] : accounts_)
    if (!email.empty() && account.email == email)
      return account;
  return std::nullopt;
}

std::optional<Account> AccountStore::byUuid(const std::string &uuid) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(uuid);
  if (found == accounts_.end())
    return std::nullopt;
  return found->second;
}

std::optional<Account> AccountStore::byToken(const std::string &payload) const {
  std::lock_guard lock(mutex_);
  const auto token = tokens_.find(payload);
  if (token == tokens_.end() || token->second.validUntil <= now())
    return std::nullopt;
  const auto found = accounts_.find(token->second.uuid);
  if (found == accounts_.end())
    return std::nullopt;
  return found->second;
}

bool AccountStore::save(const Account &account) {
  std::lock_guard lock(mutex_);
  for (const auto &[uuid, other] : accounts_)
    if (!account.email.empty() && other.email == account.email && uuid != account.uuid)
      return false;
  accounts_[account.uuid] = account;
  return true;
}

void AccountStore::setPassword(Account &account, std::string_view password) const {
  account.salt = randomBytes(crypto_generichash_KEYBYTES);
  account.passwordHash = keyedHash(password, account.salt);
}

bool AccountStore::passwordMatches(const Account &account, std::string_view password) const {
  const std::string hash = keyedHash(password, account.salt);
  return hash.size() == account.passwordHash.size() &&
         sodium_memcmp(hash.data(), account.passwordHash.data(), hash.size()) == 0;
}

std::string AccountStore::issueToken(const Account &account, int64_t validFrom,
                                     int64_t validUntil) {
  commondata::AuthTokenPayload message;
  message.set_user_uuid(account.uuid);
  message.set_valid_from(validFrom);
  message.set_valid_until(validUntil);
  message.set_issue_time(now());
  message.set_public_key(account.publicKey);
  message.set_user_email(account.email);
  message.set_session_id(randomBytes(16));
  std::string payload = message.SerializeAsString();
  std::lock_guard lock(mutex_);
  tokens_[payload] = IssuedToken{account.uuid, validUntil};
  return payload;
}

} // namespace tamsel::testcloud

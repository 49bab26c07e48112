// Accounts, their keys and the tokens issued for them, in memory only, shared
// by the services of one local cloud. Passwords are kept as keyed hashes.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tamsel::testcloud {

struct Account {
  std::string uuid;  // 16 raw bytes
  std::string email; // empty: anonymous
  std::string passwordHash;
  std::string salt;
  std::string publicKey;
  std::string secretKey; // empty for an anonymous account: the client keeps it
};

struct IssuedToken {
  std::string uuid;
  int64_t validUntil = 0;
};

class AccountStore {
public:
  static int64_t now();
  static std::string randomBytes(std::size_t count);
  static std::string hex(const std::string &bytes);

  // Copies, so callers never hold a reference while the store changes.
  std::optional<Account> byEmail(const std::string &email) const;
  std::optional<Account> byUuid(const std::string &uuid) const;
  // The account of a token that exists and has not run out.
  std::optional<Account> byToken(const std::string &payload) const;

  // False when the e-mail is taken by another account.
  bool save(const Account &account);
  void setPassword(Account &account, std::string_view password) const;
  bool passwordMatches(const Account &account, std::string_view password) const;

  // A new payload for the account, valid until validUntil (server clock).
  std::string issueToken(const Account &account, int64_t validFrom, int64_t validUntil);

private:
  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;   // by uuid
  std::map<std::string, IssuedToken> tokens_; // by payload
};

} // namespace tamsel::testcloud

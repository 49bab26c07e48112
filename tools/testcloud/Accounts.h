// Accounts, their keys and the tokens issued for them, shared by the services
// of one local cloud; in memory, or also in a state folder so that a restarted
// cloud knows them. Passwords are kept only as password hashes.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tamsel::testcloud {

struct Account {
  std::string uuid;         // 16 raw bytes
  std::string email;        // empty: anonymous
  std::string passwordHash; // crypto_pwhash_str text; empty: no password
  std::string publicKey;
  std::string secretKey; // empty for an anonymous account: the client keeps it
};

struct IssuedToken {
  std::string uuid;
  int64_t validUntil = 0;
};

class AccountStore {
public:
  AccountStore() = default;
  ~AccountStore();
  AccountStore(const AccountStore &) = delete;
  AccountStore &operator=(const AccountStore &) = delete;

  // Keeps the store in `folder` (made owner-only when missing): takes an
  // advisory lock on it, reads what an earlier run wrote and writes every
  // change through a temporary file that replaces the old one. False with
  // `error` (one line naming the cause) when the folder is locked by another
  // cloud or a state file cannot be read; nothing is changed then.
  bool keepIn(const std::string &folder, std::string &error);

  // The authentication service's key pair: the kept one, or this one, kept.
  void serverKeyPair(std::string &publicKey, std::string &secretKey);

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
  bool load(std::string &error);
  // Writes the state while mutex_ is held; a failure is reported, the
  // memory state stays.
  void persistLocked() const;

  mutable std::mutex mutex_;
  std::string folder_; // empty: memory only
  int lockFd_ = -1;
  std::string serverPublicKey_;
  std::string serverSecretKey_;
  std::map<std::string, Account> accounts_;   // by uuid
  std::map<std::string, IssuedToken> tokens_; // by payload
};

} // namespace tamsel::testcloud

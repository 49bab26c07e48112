/*
 * Keeps accounts, the server's key pair and issued tokens in memory behind one mutex and, once
 * keepIn has locked a state folder, mirrors them to a line-based text file in it. keepIn takes a
 * non-blocking flock on the folder, then load parses the file into locals and swaps them in only
 * when every line is valid. Each change (save, issueToken, and serverKeyPair when it first stores
 * a pair) rewrites the whole file through persistLocked while the mutex is held, via a synced
 * temporary file renamed over the old one. Binary fields are written as hex.
 */
#include "Accounts.h"

#include "zazadiv/commondata/token_payloads.pb.h"

#include <sodium.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel::testcloud {

namespace {

// The first line of every state file; load refuses a file whose first line differs, so a change to
// the line format must change this text too.
constexpr const char *stateHeader = "tamsel-testcloud-state 1";
constexpr const char *stateName = "state";

// "-" stands for an empty field, so that every line splits on blanks.
std::string field(const std::string &bytes) {
  return bytes.empty() ? "-" : AccountStore::hex(bytes);
}

// Reverses field: "-" gives empty bytes; any other text must have an even length and decode fully,
// so "0a1" fails on its length and a non-hex character fails in sodium_hex2bin.
bool unhex(const std::string &text, std::string &bytes) {
  if (text == "-") {
    bytes.clear();
    return true;
  }
  bytes.assign(text.size() / 2, '\0');
  std::size_t length = 0;
  // Requiring the decoded length to fill the buffer rejects a decode that stopped early.
  return text.size() % 2 == 0 &&
         sodium_hex2bin(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr) == 0 &&
         length == bytes.size();
}

// Loops because write may accept fewer bytes than asked; an EINTR is retried, and any other error
// or a zero-byte write returns false so persistLocked skips the rename.
bool writeWhole(int fd, const std::string &text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

} // namespace

// The server secret key is wiped before the string is freed; closing lockFd_ drops the flock so
// another cloud can take the folder.
AccountStore::~AccountStore() {
  sodium_memzero(serverSecretKey_.data(), serverSecretKey_.size());
  if (lockFd_ >= 0)
    ::close(lockFd_);
}

bool AccountStore::keepIn(const std::string &folder, std::string &error) {
  // The 0700 mode applies only when the folder is made here; an existing folder (EEXIST) is used
  // as it is.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot make the state folder " + folder + ": " + std::strerror(errno);
    return false;
  }
  // The lock is taken on the folder itself, not on the state file, so renaming a new state file
  // over the old one never drops it.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open the state folder " + folder + ": " + std::strerror(errno);
    return false;
  }
  // LOCK_NB makes a second cloud on the same folder fail at once with EWOULDBLOCK instead of
  // waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK
                ? "the state folder " + folder + " is in use by another local cloud"
                : "cannot lock the state folder " + folder + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  std::lock_guard lock(mutex_);
  lockFd_ = fd;
  folder_ = folder;
  // Clearing folder_ makes persistLocked write nothing, so the store stays memory-only; lockFd_
  // stays open and keeps the lock until the destructor.
  if (!load(error)) {
    folder_.clear();
    return false;
  }
  return true;
}

bool AccountStore::load(std::string &error) {
  const std::string path = folder_ + "/" + stateName;
  // Reset so that, when the stream cannot open, errno holds the open's own cause; ENOENT means no
  // earlier run and leaves the store empty.
  errno = 0;
  std::ifstream in(path);
  if (!in) {
    if (errno == ENOENT)
      return true; // a first start
    error = "cannot read the state file " + path + ": " + std::strerror(errno);
    return false;
  }
  const auto damaged = [&](int line) {
    error = "cannot read the state file " + path + ": line " + std::to_string(line) + " is damaged";
    return false;
  };
  std::string text;
  if (!std::getline(in, text) || text != stateHeader)
    return damaged(1);
  // Filled first and moved into the members only at the end, so a damaged line leaves the store as
  // it was.
  std::map<std::string, Account> accounts;
  std::map<std::string, IssuedToken> tokens;
  std::string publicKey, secretKey;
  // Each line splits on blanks into a kind and its fields; a successful read into rest means an
  // extra field, which counts as damage.
  for (int number = 2; std::getline(in, text); ++number) {
    std::istringstream line(text);
    std::string kind, a, b, c, d, e, rest;
    line >> kind;
    if (kind == "keys") {
      if (!(line >> a >> b) || (line >> rest) || !unhex(a, publicKey) || !unhex(b, secretKey) ||
          publicKey.size() != crypto_box_PUBLICKEYBYTES ||
          secretKey.size() != crypto_box_SECRETKEYBYTES)
        return damaged(number);
    } else if (kind == "account") {
      // The five fields follow persistLocked's order: uuid, e-mail, password hash, public key,
      // secret key; all but the hash are hex.
      Account account;
      // Box keys as the server's; an anonymous account's secret key stays with its client.
      if (!(line >> a >> b >> c >> d >> e) || (line >> rest) || !unhex(a, account.uuid) ||
          !unhex(b, account.email) || !unhex(d, account.publicKey) ||
          !unhex(e, account.secretKey) || account.uuid.empty() ||
          account.publicKey.size() != crypto_box_PUBLICKEYBYTES ||
          (!account.secretKey.empty() && account.secretKey.size() != crypto_box_SECRETKEYBYTES))
        return damaged(number);
      // The hash is stored as its own text since it contains no blanks; it must start with
      // "$argon2" and leave room for the NUL within crypto_pwhash_STRBYTES.
      if (c != "-") {
        if (c.rfind("$argon2", 0) != 0 || c.size() >= crypto_pwhash_STRBYTES)
          return damaged(number);
        account.passwordHash = c;
      }
      // A later line with the same uuid replaces an earlier one.
      accounts[account.uuid] = account;
    } else if (kind == "token") {
      std::string payload;
      IssuedToken token;
      // A token line holds payload hex, account uuid hex and validUntil in decimal; a uuid naming
      // no account is still kept, and byToken then answers nothing for it.
      if (!(line >> a >> b >> c) || (line >> rest) || !unhex(a, payload) || !unhex(b, token.uuid))
        return damaged(number);
      try {
        std::size_t used = 0;
        // used must reach the end, so "1700x" parses 1700 with used 4 of 5 and is damaged; stoll
        // throws on text that is no number or out of range.
        token.validUntil = std::stoll(c, &used);
        if (used != c.size())
          return damaged(number);
      } catch (const std::exception &) {
        return damaged(number);
      }
      tokens[payload] = token;
    } else if (!kind.empty()) {
      return damaged(number);
    }
  }
  // bad() tells a read error from the normal end of file, which sets only eof and fail.
  if (in.bad()) {
    error = "cannot read the state file " + path + ": " + std::strerror(errno);
    return false;
  }
  accounts_ = std::move(accounts);
  tokens_ = std::move(tokens);
  serverPublicKey_ = publicKey;
  serverSecretKey_ = secretKey;
  // Wipes the local copy of the secret key once it is in the member.
  sodium_memzero(secretKey.data(), secretKey.size());
  return true;
}

// Rebuilds the whole file on every call from the current maps.
void AccountStore::persistLocked() const {
  if (folder_.empty())
    return;
  std::string text = std::string(stateHeader) + "\n";
  // The keys line is left out until serverKeyPair has stored a pair.
  if (!serverPublicKey_.empty())
    text += "keys " + field(serverPublicKey_) + " " + field(serverSecretKey_) + "\n";
  for (const auto &[uuid, account] : accounts_)
    text += "account " + field(uuid) + " " + field(account.email) + " " +
            (account.passwordHash.empty() ? "-" : account.passwordHash) + " " +
            field(account.publicKey) + " " + field(account.secretKey) + "\n";
  // Run-out tokens are left out of the file but stay in memory; a token with validUntil equal to
  // now is dropped, matching byToken, which refuses it too.
  const int64_t current = now();
  for (const auto &[payload, token] : tokens_)
    if (token.validUntil > current)
      text += "token " + field(payload) + " " + field(token.uuid) + " " +
              std::to_string(token.validUntil) + "\n";

  const std::string path = folder_ + "/" + stateName;
  const std::string temporary = path + ".new";
  // fchmod below sets 0600 even when a leftover .new file exists or the umask changed the create
  // mode.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // fsync before the rename so the file that replaces the old one holds its data; each step runs
  // only if the one before succeeded.
  bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 && writeWhole(fd, text) && ::fsync(fd) == 0;
  if (fd >= 0)
    written = ::close(fd) == 0 && written;
  // Wiped because the text holds the server secret key and account secret keys in hex.
  sodium_memzero(text.data(), text.size());
  // The rename replaces the old file in one step; on any failure the old file stays and the
  // temporary file is removed.
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << "testcloud: cannot write the state file " << path << ": " << std::strerror(errno)
              << std::endl;
    ::unlink(temporary.c_str());
  }
}

// In-out: when a pair is already kept, the caller's arguments are overwritten with it; otherwise
// the caller's pair is stored and written, so the first caller's pair wins.
void AccountStore::serverKeyPair(std::string &publicKey, std::string &secretKey) {
  std::lock_guard lock(mutex_);
  if (!serverPublicKey_.empty()) {
    publicKey = serverPublicKey_;
    secretKey = serverSecretKey_;
    return;
  }
  serverPublicKey_ = publicKey;
  serverSecretKey_ = secretKey;
  persistLocked();
}

// Seconds since the Unix epoch on the system clock, the scale of token validUntil values.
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

// One extra byte for the NUL that sodium_bin2hex writes, dropped again, so 16 bytes give 32
// characters.
std::string AccountStore::hex(const std::string &bytes) {
  std::string text(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), reinterpret_cast<const unsigned char *>(bytes.data()),
                 bytes.size());
  text.pop_back();
  return text;
}

// A linear scan; an empty e-mail never matches, so anonymous accounts are never found this way.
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

// A token with validUntil 100 is refused from now 100 on; a token whose account is gone also gives
// nothing.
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

// Inserts or replaces by uuid; refused only when another uuid has the same non-empty e-mail, so
// anonymous accounts never clash. Each success is written at once.
bool AccountStore::save(const Account &account) {
  std::lock_guard lock(mutex_);
  for (const auto &[uuid, other] : accounts_)
    if (!account.email.empty() && other.email == account.email && uuid != account.uuid)
      return false;
  accounts_[account.uuid] = account;
  persistLocked();
  return true;
}

// Only the hash string is kept; the account is changed only in the caller's copy until save.
void AccountStore::setPassword(Account &account, std::string_view password) const {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("out of memory for a password hash");
  account.passwordHash = hash;
}

// An empty hash never matches, so an account without a password cannot log in by password.
bool AccountStore::passwordMatches(const Account &account, std::string_view password) const {
  return !account.passwordHash.empty() &&
         crypto_pwhash_str_verify(account.passwordHash.c_str(), password.data(), password.size()) ==
             0;
}

// The serialized payload itself is the key in tokens_; the random 16-byte session id makes two
// tokens for the same account and times differ.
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
  persistLocked();
  return payload;
}

} // namespace tamsel::testcloud

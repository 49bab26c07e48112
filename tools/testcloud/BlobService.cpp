#include "TestCloud.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace tamsel::testcloud {

namespace {

grpc::Status noAccount() {
  return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "auth_token_payload missing or expired");
}

// Joins tags as key=value with semicolons: tags a=1 and b=2 give "a=1;b=2".
std::string tagText(const google::protobuf::RepeatedPtrField<blobprotocol::BlobTag> &tags) {
  std::string text;
  for (const blobprotocol::BlobTag &tag : tags)
    text += (text.empty() ? "" : ";") + tag.key() + "=" + tag.value();
  return text;
}

// Every wanted tag must be on the blob with the same key and value; no wanted tags match every
// blob.
bool carriesTags(const blobprotocol::Blob &blob,
                 const google::protobuf::RepeatedPtrField<blobprotocol::BlobTag> &wanted) {
  for (const blobprotocol::BlobTag &tag : wanted) {
    const bool found = std::any_of(blob.tags().begin(), blob.tags().end(), [&](const auto &own) {
      return own.key() == tag.key() && own.value() == tag.value();
    });
    if (!found)
      return false;
  }
  return true;
}

// A negative blobTotal reports the real count.
int64_t totalOf(const Options &options, std::size_t real) {
  return options.blobTotal >= 0 ? options.blobTotal : static_cast<int64_t>(real);
}

} // namespace

BlobStorageService::BlobStorageService(const Options &options, AccountStore &accounts,
                                       Record &record, BlobStore &store, int httpPort)
    : options_(options), accounts_(accounts), record_(record), store_(store), httpPort_(httpPort) {}

// The signature is the only credential the HTTP side checks.
std::string BlobStorageService::url(const std::string &signature) const {
  return "http://127.0.0.1:" + std::to_string(httpPort_) + "/blob?signature=" + signature;
}

grpc::Status BlobStorageService::GetBlobUploadUrl(grpc::ServerContext *,
                                                  const blobprotocol::BlobUploadRequest *request,
                                                  blobprotocol::BlobUploadResponse *reply) {
  const std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account)
    return noAccount();
  record_.write("GetBlobUploadUrl",
                {"type_uuid=" + AccountStore::hex(request->type_uuid()),
                 "size=" + std::to_string(request->size()), "tags=" + tagText(request->tags())});
  // Checked after the record, so rejected requests are logged too.
  if (request->blob_uuid().size() != 16)
    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "blob uuid must be 16 bytes");
  // With grantOtherUuid the client gets a uuid other than the one it asked for and must use the
  // one in the reply.
  const std::string granted =
      options_.grantOtherUuid ? AccountStore::randomBytes(16) : request->blob_uuid();
  StoredBlob stored;
  stored.blob.set_blob_uuid(granted);
  stored.blob.set_type_uuid(request->type_uuid());
  // Anonymous accounts are shown by their uuid in hex.
  stored.blob.set_owner(account->email.empty() ? AccountStore::hex(account->uuid) : account->email);
  stored.blob.set_size(request->size());
  *stored.blob.mutable_tags() = request->tags();
  stored.accountUuid = account->uuid;
  // 16 random bytes give 32 hex characters, the length serve reads after "signature=".
  const std::string signature = AccountStore::hex(AccountStore::randomBytes(16));
  std::lock_guard lock(store_.mutex);
  // Replaces any blob with the same uuid, even a complete one, which is then incomplete until the
  // new PUT.
  store_.blobs[granted] = std::move(stored);
  store_.uploads[signature] = granted;
  reply->set_blob_uuid(granted);
  reply->set_url(url(signature));
  return grpc::Status::OK;
}

grpc::Status
BlobStorageService::GetBlobDownloadUrl(grpc::ServerContext *,
                                       const blobprotocol::BlobDownloadRequest *request,
                                       blobprotocol::BlobDownloadResponse *reply) {
  const std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account)
    return noAccount();
  std::lock_guard lock(store_.mutex);
  const auto found = store_.blobs.find(request->blob_uuid());
  // Missing, incomplete and other accounts' blobs all answer NOT_FOUND alike.
  if (found == store_.blobs.end() || !found->second.complete ||
      found->second.accountUuid != account->uuid)
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no such blob");
  const std::string signature = AccountStore::hex(AccountStore::randomBytes(16));
  // Download signatures are never removed, so a URL can be fetched again.
  store_.downloads[signature] = found->first;
  *reply->mutable_blob() = found->second.blob;
  reply->set_url(url(signature));
  reply->set_blob_uuid(found->first);
  return grpc::Status::OK;
}

grpc::Status BlobStorageService::GetBlobs(grpc::ServerContext *,
                                          const blobprotocol::BlobRequest *request,
                                          blobprotocol::BlobResponse *reply) {
  const std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account)
    return noAccount();
  record_.write("GetBlobs", {"page_size=" + std::to_string(request->page_size()),
                             "page_token=" + request->page_token(),
                             "type_uuid=" + AccountStore::hex(request->type_uuid()),
                             "tags=" + tagText(request->tags())});
  // The pointers stay valid because the lock is held until the reply copies them.
  std::vector<const blobprotocol::Blob *> matches;
  std::lock_guard lock(store_.mutex);
  for (const auto &[uuid, stored] : store_.blobs)
    if (stored.complete && stored.accountUuid == account->uuid &&
        (request->type_uuid().empty() || stored.blob.type_uuid() == request->type_uuid()) &&
        carriesTags(stored.blob, request->tags()))
      matches.push_back(&stored.blob);
  // The page token is the decimal offset of the next match: with 5 matches and page size 2, ""
  // gives 0..1 and "2", "4" gives match 4 and "5", and "5" gives nothing and "5" again.
  const std::size_t from = request->page_token().empty() ? 0 : std::stoul(request->page_token());
  const std::size_t to =
      std::min(matches.size(), from + static_cast<std::size_t>(std::max(request->page_size(), 0)));
  for (std::size_t i = from; i < to; ++i)
    *reply->add_blobs() = *matches[i];
  // std::max keeps the token at from when from is past the end: token "9" with 5 matches answers
  // "9".
  reply->set_next_page_token(std::to_string(std::max(from, to)));
  // The total counts all matches, not only this page.
  reply->set_num_total_hits(totalOf(options_, matches.size()));
  return grpc::Status::OK;
}

grpc::Status BlobStorageService::BlobLookup(grpc::ServerContext *,
                                            const blobprotocol::BlobRequest *request,
                                            blobprotocol::BlobResponse *reply) {
  const std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account)
    return noAccount();
  std::lock_guard lock(store_.mutex);
  const auto found = store_.blobs.find(request->blob_uuid());
  if (found != store_.blobs.end() && found->second.complete &&
      found->second.accountUuid == account->uuid)
    *reply->add_blobs() = found->second.blob;
  // The lookup gives zero or one blob, so the real total is 0 or 1.
  reply->set_num_total_hits(totalOf(options_, static_cast<std::size_t>(reply->blobs_size())));
  return grpc::Status::OK;
}

grpc::Status BlobStorageService::BlobRemove(grpc::ServerContext *,
                                            const blobprotocol::BlobModification *request,
                                            commondata::Empty *) {
  const std::optional<Account> account = accounts_.byToken(request->auth_token_payload());
  if (!account)
    return noAccount();
  record_.write("BlobRemove", {"blob_uuid_size=" + std::to_string(request->blob_uuid().size())});
  std::lock_guard lock(store_.mutex);
  const auto found = store_.blobs.find(request->blob_uuid());
  if (found == store_.blobs.end() || found->second.accountUuid != account->uuid)
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no such blob");
  // Only the blob entry goes; a signature still naming it then finds no blob and gets 403.
  store_.blobs.erase(found);
  return grpc::Status::OK;
}

namespace {

// MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; an error or zero send ends
// with false.
bool sendAll(int fd, const char *data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool sendText(int fd, const std::string &text) {
  return sendAll(fd, text.data(), text.size());
}

// Case-insensitive through a lowered copy, so name must be lowercase; searching after "\r\n" keeps
// the request line from matching. Leading spaces are trimmed, and an absent header gives an empty
// string.
std::string header(const std::string &head, const char *name) {
  std::string lower = head;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  const std::size_t at = lower.find(std::string("\r\n") + name + ":");
  if (at == std::string::npos)
    return {};
  const std::size_t start = head.find(':', at) + 1;
  const std::size_t end = head.find("\r\n", start);
  std::string value = head.substr(start, end - start);
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

// Each connection serves one request, so every answer closes it.
std::string answer(int status, std::size_t length) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Scripted\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

} // namespace

// The zeroed address asks the kernel for a free port, which getsockname reads back into port_.
// Each connection gets its own detached thread.
BlobHttpServer::BlobHttpServer(const Options &options, BlobStore &store, Record &record)
    : options_(options), store_(store), record_(record) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
      ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    throw std::runtime_error("cannot listen for blob transfers on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] {
    for (;;) {
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      // accept fails once the destructor shuts the listener down, which ends the loop.
      if (connection < 0)
        return;
      std::thread([this, connection] {
        serve(connection);
        ::close(connection);
      }).detach();
    }
  });
}

// shutdown wakes the blocked accept so join returns; connection threads are detached and not
// waited for.
BlobHttpServer::~BlobHttpServer() {
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
  acceptor_.join();
}

// Reads until the blank line; bytes already read past it are the start of the body.
void BlobHttpServer::serve(int fd) {
  std::string head;
  char buffer[65536];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
      return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  const std::size_t headEnd = head.find("\r\n\r\n") + 4;
  std::string body = head.substr(headEnd);
  head.resize(headEnd);
  const std::string method = head.substr(0, head.find(' '));
  const std::size_t sigAt = head.find("signature=");
  // The signature is the 32 characters after "signature=" anywhere in the head.
  const std::string signature =
      sigAt == std::string::npos ? std::string() : head.substr(sigAt + 10, 32);

  if (method == "PUT") {
    // The leading "0" turns a missing header into 0 and leaves a number alone: "0" + "123" parses
    // as 123.
    const std::size_t length = std::stoull("0" + header(head, "content-length"));
    // Any Expect header gets 100 Continue before the body is read.
    if (!header(head, "expect").empty())
      sendText(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    body.reserve(length);
    // Stops when the peer closes; a short body then fails the size check with 400.
    while (body.size() < length) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0)
        break;
      body.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 200;
    {
      std::lock_guard lock(store_.mutex);
      const auto upload = store_.uploads.find(signature);
      const auto blob =
          upload == store_.uploads.end() ? store_.blobs.end() : store_.blobs.find(upload->second);
      // An unknown signature gives 403 and a size mismatch 400; success stores the bytes, marks
      // the blob complete and drops the signature so the URL serves one upload.
      if (blob == store_.blobs.end())
        status = 403;
      else if (static_cast<int64_t>(body.size()) != blob->second.blob.size())
        status = 400;
      else {
        blob->second.bytes = std::move(body);
        blob->second.complete = true;
        store_.uploads.erase(upload);
      }
    }
    record_.write("HttpPut", {"status=" + std::to_string(status)});
    sendText(fd, answer(status, 0));
    return;
  }

  std::string bytes;
  int status = 200;
  {
    std::lock_guard lock(store_.mutex);
    const auto download = store_.downloads.find(signature);
    const auto blob = download == store_.downloads.end() ? store_.blobs.end()
                                                         : store_.blobs.find(download->second);
    // Any method other than PUT or GET gets 403.
    if (method != "GET" || blob == store_.blobs.end())
      status = 403;
    else
      bytes = blob->second.bytes;
  }
  // The overrides apply after the lookup, so a scripted status or length replaces even a 403; the
  // body is cut or padded with 'x'.
  if (options_.httpStatus != 0)
    status = options_.httpStatus;
  if (options_.httpBodyLength >= 0)
    bytes.resize(static_cast<std::size_t>(options_.httpBodyLength), 'x');
  record_.write("HttpGet", {"status=" + std::to_string(status)});
  if (!sendText(fd, answer(status, bytes.size())))
    return;
  // Sends half the declared body, so the client sees a transfer that stops partway.
  if (options_.httpStall) {
    sendAll(fd, bytes.data(), bytes.size() / 2);
    // Holds the connection until the client gives up, at most a minute.
    pollfd wait{fd, POLLIN, 0};
    ::poll(&wait, 1, 60000);
    return;
  }
  sendAll(fd, bytes.data(), bytes.size());
}

} // namespace tamsel::testcloud

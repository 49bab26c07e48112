#pragma once

// A small multi-threaded HTTP/1.0 server: one request per connection, GET
// and HEAD only, paths routed to handlers by whole-path regular expressions.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace http::server {

struct header {
  std::string name;
  std::string value;
};

struct request {
  std::string method;
  std::string uri;
  int version_major = 0;
  int version_minor = 0;
  std::vector<header> headers;
};

struct reply {
  int status = 200;
  std::vector<header> headers;
  std::string content;

  // The status's own body and its length and type headers.
  static reply stock_reply(int status);
  std::string to_text() const;
};

// Fed one byte at a time.
class request_parser {
public:
  enum result { good, bad, indeterminate };
  result consume(request &target, char byte);

private:
  int state_ = 0;
};

// "+" is a space, "%xx" a byte; false when a "%" lacks its two digits.
bool url_decode(const std::string &in, std::string &out);
std::string extension_to_type(const std::string &extension);

// Thrown by a handler to answer with the stock reply of a status.
struct status_error {
  int status;
};

using handler_function = std::function<std::string(const std::string &path)>;

// What the server allows its peers. Its one expected client is a control
// point fetching a small document now and then; anyone else on the LAN may
// connect too.
struct server_limits {
  // For a connection's whole exchange, from its accept to the end of the reply.
  std::chrono::milliseconds request_deadline{10000};
  // Live connections of all peers. While they are all in use the server takes
  // no new one: those wait in the system's queue until one ends, so that a
  // peer reopening refused connections cannot keep the server busy.
  size_t max_connections = 64;
  // Live connections of one peer address. Beyond them the peer's new
  // connections are dropped by the system before they are made (those made
  // before are refused once accepted).
  size_t max_connections_per_peer = 8;
  // The wait after a failed accept (no descriptor left, say) before the next.
  std::chrono::milliseconds accept_backoff{100};
};

class server {
public:
  // Stops serving: the workers have ended on return.
  virtual ~server() = default;
  // ECMAScript pattern matched against the whole decoded path.
  virtual void add_handler(const std::string &pattern, handler_function handler) = 0;
  virtual int port() = 0;

  // Listening when it returns; threads <= 0 gives 8. Throws std::system_error
  // whose text names the failing step ("resolve", "set_option", "bind",
  // "listen", "local_endpoint").
  static std::unique_ptr<server> create(const std::string &address, unsigned short port,
                                        int threads, const server_limits &limits = {});
};

// The most a request line and its headers may take; more is answered with 400.
constexpr size_t max_request_size = 8192;

} // namespace http::server

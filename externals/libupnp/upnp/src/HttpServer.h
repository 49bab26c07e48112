#pragma once

// A small multi-threaded HTTP/1.0 server: one request per connection, paths
// routed to handlers by whole-path regular expressions.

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
                                        int threads);
};

// The most a request line and its headers may take; more is answered with 400.
constexpr size_t max_request_size = 8192;

} // namespace http::server

/*
 * A small HTTP/1.0 server built on asio that answers GET and HEAD with registered handlers. One
 * strand owns the acceptor. Each accepted socket gets its own strand, where request_parser
 * consumes the bytes until it has a full request or rejects it. Then HandlerList picks the first
 * handler whose regex matches, the reply is written, and the connection closes. Each connection
 * serves one request. server_state is shared by all connections: the limits, the handlers, a
 * rate-limited log of unusual events, and a PeerBudget of connections in total and per peer. While
 * the budget is full, accepting pauses until a connection ends and slot_freed posts a resume to
 * the acceptor strand.
 */
#include "HttpServer.h"

#include "IOContext.h"
#include "PeerBudget.h"
#include "PublishLog.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace http::server {

namespace {

// The table is built once, on first use. Each entry holds the status line with CRLF and an HTML
// body. Every line says HTTP/1.0. 200 and 405 have an empty body.
const std::map<int, std::pair<std::string, std::string>> &statuses() {
  static const std::map<int, std::pair<std::string, std::string>> table = [] {
    const std::pair<int, const char *> names[] = {{200, "OK"},
                                                  {201, "Created"},
                                                  {202, "Accepted"},
                                                  {204, "No Content"},
                                                  {300, "Multiple Choices"},
                                                  {301, "Moved Permanently"},
                                                  {302, "Moved Temporarily"},
                                                  {304, "Not Modified"},
                                                  {400, "Bad Request"},
                                                  {401, "Unauthorized"},
                                                  {403, "Forbidden"},
                                                  {404, "Not Found"},
                                                  {405, "Method Not Allowed"},
                                                  {500, "Internal Server Error"},
                                                  {501, "Not Implemented"},
                                                  {502, "Bad Gateway"},
                                                  {503, "Service Unavailable"}};
    std::map<int, std::pair<std::string, std::string>> result;
    for (const auto &[code, name] : names) {
      const std::string number = std::to_string(code);
      // The 204 body says "204 Content", as it always has.
      const std::string heading = code == 204 ? "204 Content" : number + " " + name;
      const std::string body = code == 200 || code == 405
                                   ? std::string()
                                   : "<html><head><title>" + std::string(name) +
                                         "</title></head><body><h1>" + heading +
                                         "</h1></body></html>";
      result[code] = {"HTTP/1.0 " + number + " " + name + "\r\n", body};
    }
    return result;
  }();
  return table;
}

const std::pair<std::string, std::string> &statusEntry(int status) {
  const auto it = statuses().find(status);
  // An unlisted status uses the 500 entry. So stock_reply(418) sends a 500 status line and body,
  // while its status field stays 418.
  return it != statuses().end() ? it->second : statuses().at(500);
}

// The byte arrives as unsigned char, so values 128 to 255 fail here and are never token
// characters.
bool isChar(int c) {
  return c >= 0 && c <= 127;
}
bool isControl(int c) {
  return (c >= 0 && c <= 31) || c == 127;
}
bool isSpecial(int c) {
  switch (c) {
  case '(':
  case ')':
  case '<':
  case '>':
  case '@':
  case ',':
  case ';':
  case ':':
  case '\\':
  case '"':
  case '/':
  case '[':
  case ']':
  case '?':
  case '=':
  case '{':
  case '}':
  case ' ':
  case '\t':
    return true;
  default:
    return false;
  }
}
bool isDigit(int c) {
  return c >= '0' && c <= '9';
}
bool isToken(int c) {
  return isChar(c) && !isControl(c) && !isSpecial(c);
}

// Version numbers are not used; any count of digits is taken, the value
// stops growing where an int would overflow.
void appendDigit(int &value, int digit) {
  // Once the value reaches 100000, further digits are read but ignored. "1234567" yields 123456.
  if (value < 100000)
    value = value * 10 + (digit - '0');
}

// version_h through version_p must stay consecutive, because consume indexes with state_ -
// version_h and steps with ++state_.
enum State {
  method_start,
  method,
  uri,
  version_h,
  version_t_1,
  version_t_2,
  version_p,
  version_slash,
  version_major_start,
  version_major,
  version_minor_start,
  version_minor,
  expecting_newline_1,
  header_line_start,
  header_lws,
  header_name,
  space_before_header_value,
  header_value,
  expecting_newline_2,
  expecting_newline_3
};

struct Handler {
  std::regex expression;
  handler_function function;
};

class HandlerList {
public:
  void add(const std::string &pattern, handler_function function) {
    // The regex is compiled before the lock is taken. A bad pattern throws std::regex_error from
    // add, and nothing is added.
    Handler entry{std::regex(pattern, std::regex::ECMAScript), std::move(function)};
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(entry));
  }

  reply handle(const request &req) const {
    const bool head = req.method == "HEAD";
    // Any other method gets a 405 with an Allow header and an empty body.
    if (req.method != "GET" && !head) {
      reply refused;
      refused.status = 405;
      refused.headers = {{"Allow", "GET, HEAD"}, {"Content-Length", "0"}};
      return refused;
    }
    // A HEAD reply keeps the Content-Length that GET would send, so the header still states the
    // body's size.
    reply result = answer(req);
    // HEAD: the headers GET would give, the body's length included, and no body.
    if (head)
      result.content.clear();
    return result;
  }

private:
  reply answer(const request &req) const {
    std::string path;
    // The checks run on the decoded path, so an encoded "%2e%2e" is refused too.
    if (!url_decode(req.uri, path) || path.empty() || path[0] != '/' ||
        path.find("..") != std::string::npos)
      return reply::stock_reply(400);
    // A path ending in a slash gets index.html appended, so "/" becomes "/index.html".
    if (path.back() == '/')
      path += "index.html";
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // An extension counts only when the last dot comes after the last slash. "/a.b/c" has none and
    // is served as text/plain.
    const std::string extension =
        dot != std::string::npos && dot > slash ? path.substr(dot + 1) : std::string();
    handler_function function;
    {
      std::lock_guard lock(mutex_);
      for (const auto &entry : handlers_) {
        if (std::regex_match(path, entry.expression)) {
          // The handler is copied under the lock and run outside it, so a slow handler blocks
          // neither add nor other lookups.
          function = entry.function;
          break;
        }
      }
    }
    if (!function)
      return reply::stock_reply(404);
    try {
      reply result;
      result.status = 200;
      result.content = function(path);
      result.headers = {{"Content-Length", std::to_string(result.content.size())},
                        {"Content-Type", extension_to_type(extension)}};
      return result;
    } catch (const status_error &e) {
      return reply::stock_reply(e.status);
    } catch (const std::exception &e) {
      PUBLISH_LOG(ERROR, "http::server::handle", std::string("http: handler failed: ") + e.what());
      return reply::stock_reply(404);
    }
  }

  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

// Requests that are not a plain successful fetch, refused connections and
// failed accepts: any LAN peer can cause them at will, so they are logged at
// most once a second, with how many there were since the last line.
class UnusualEvents {
public:
  // Events that were counted but not yet reported are logged once at destruction.
  ~UnusualEvents() {
    if (count_ > 0)
      PUBLISH_LOG(INFO, function, text(count_, latest_));
  }

  void note(const std::string &what) {
    std::string line;
    {
      std::lock_guard lock(mutex_);
      ++count_;
      latest_ = what;
      const auto now = std::chrono::steady_clock::now();
      // The first event is always logged. Suppose events come at 0 s, 0.3 s, 0.6 s and 1.2 s: 0 s
      // is logged with a count of 1, and 1.2 s is logged with a count of 3, naming only the
      // latest.
      if (reported_ && now - *reported_ < std::chrono::seconds(1))
        return;
      reported_ = now;
      line = text(count_, latest_);
      count_ = 0;
    }
    // The logging happens after the lock is released, so other notes do not wait on it.
    PUBLISH_LOG(INFO, function, line);
  }

private:
  static constexpr const char *function = "http::server::UnusualEvents::note";

  static std::string text(unsigned count, const std::string &latest) {
    return "http: " + std::to_string(count) + " unusual request" + (count == 1 ? "" : "s") +
           " since the last report, latest: " + latest;
  }

  std::mutex mutex_;
  unsigned count_ = 0;
  std::string latest_;
  std::optional<std::chrono::steady_clock::time_point> reported_;
};

// What a request looks like in the log: bounded, and free of control
// characters (the parser refuses those in the method and the target).
std::string describe(const request &req) {
  constexpr size_t longest = 100;
  // The target is cut to 100 bytes plus "..." and the method to 16 bytes, so a peer cannot flood
  // the log.
  std::string target = req.uri.substr(0, longest);
  if (req.uri.size() > longest)
    target += "...";
  return req.method.substr(0, 16) + " " + target;
}

class connection;

// What the connections of one server share.
struct server_state {
  // PeerBudget gets the total and per-peer connection limits.
  explicit server_state(const server_limits &given)
      : limits(given), budget({given.max_connections, given.max_connections_per_peer}) {}

  void start(const std::shared_ptr<connection> &c);
  void stop(const std::shared_ptr<connection> &c);

  const server_limits limits;
  HandlerList handlers;
  UnusualEvents unusual;
  services::PeerBudget budget;
  // Called when a connection ends while all were in use; set before the first accept.
  std::function<void()> slot_freed;
  std::mutex mutex;
  std::set<std::shared_ptr<connection>> connections;
};

// One request and its reply. Its socket, its deadline and all its completions
// run on one strand.
class connection : public std::enable_shared_from_this<connection> {
public:
  // The peer's connection is counted in the budget already.
  connection(asio::ip::tcp::socket socket, server_state &state, std::string peer)
      : socket_(std::move(socket)), deadline_(socket_.get_executor()), state_(state),
        peer_(std::move(peer)) {}

  const std::string &peer() const { return peer_; }

  void start() {
    // The deadline is armed on the connection's strand before the first read, so a peer that never
    // finishes its request is closed after request_deadline.
    asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
      self->deadline_.expires_after(self->state_.limits.request_deadline);
      // The wait holds only a weak pointer, so the pending timer does not keep an ended connection
      // alive.
      self->deadline_.async_wait([weak = self->weak_from_this()](const asio::error_code &ec) {
        const auto self = weak.lock();
        // The cancel in stop arrives here as an error, so the deadline does nothing once the
        // exchange has ended.
        if (ec || !self)
          return;
        self->state_.unusual.note("a connection did not complete its exchange in time");
        self->state_.stop(self);
      });
      self->read();
    });
  }
  // On the connection's strand.
  void stop() {
    asio::error_code ignored;
    // Closing the socket aborts any pending read or write. Their handlers then see
    // operation_aborted and do not call stop again.
    socket_.close(ignored);
    deadline_.cancel();
  }

private:
  void read();
  void write();
  void answer(reply result);

  asio::ip::tcp::socket socket_;
  asio::steady_timer deadline_;
  server_state &state_;
  const std::string peer_;
  std::array<char, 8192> buffer_{};
  request request_;
  request_parser parser_;
  reply reply_;
  std::string replyText_;
  size_t received_ = 0;
};

// The set holds a strong reference from before the connection starts until stop erases it.
void server_state::start(const std::shared_ptr<connection> &c) {
  {
    std::lock_guard lock(mutex);
    connections.insert(c);
  }
  c->start();
}

// stop can run twice, from the deadline and from a failing read or write. Only the call that
// erases the connection releases its budget slot.
void server_state::stop(const std::shared_ptr<connection> &c) {
  bool erased = false;
  {
    std::lock_guard lock(mutex);
    erased = connections.erase(c) > 0;
  }
  c->stop();
  if (erased && budget.release(c->peer()))
    slot_freed();
}

void connection::read() {
  socket_.async_read_some(
      asio::buffer(buffer_), [self = shared_from_this()](asio::error_code ec, size_t size) {
        if (ec) {
          // operation_aborted means stop already ran; end of stream and other errors stop the
          // connection here.
          if (ec != asio::error::operation_aborted)
            self->state_.stop(self);
          return;
        }
        // Any bytes after a complete request in the same read are never looked at.
        for (size_t i = 0; i < size; ++i) {
          const auto verdict = self->parser_.consume(self->request_, self->buffer_[i]);
          if (verdict == request_parser::good) {
            self->answer(self->state_.handlers.handle(self->request_));
            return;
          }
          // received_ counts bytes across all reads, and a request longer than max_request_size
          // gets a 400. A byte that completes the request is accepted before the count is checked.
          if (verdict == request_parser::bad || ++self->received_ > max_request_size) {
            self->answer(reply::stock_reply(400));
            return;
          }
        }
        self->read();
      });
}

void connection::answer(reply result) {
  // Every reply other than 200, including 400, 404 and 405, is counted as unusual.
  if (result.status != 200)
    state_.unusual.note(std::to_string(result.status) + " for " + describe(request_));
  reply_ = std::move(result);
  write();
}

void connection::write() {
  // The text is kept in a member because async_write needs the buffer to live until it completes.
  replyText_ = reply_.to_text();
  asio::async_write(socket_, asio::buffer(replyText_),
                    [self = shared_from_this()](asio::error_code ec, size_t) {
                      if (!ec) {
                        asio::error_code ignored;
                        // After a successful write, shutdown lets the peer see the end of the
                        // reply before stop closes the socket.
                        self->socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                      }
                      if (ec != asio::error::operation_aborted)
                        self->state_.stop(self);
                    });
}

// Any setup error is thrown as std::system_error carrying the name of the failed step, and it
// leaves server::create that way.
void check(const asio::error_code &ec, const char *step) {
  if (ec)
    throw std::system_error(ec, step);
}

class ServerImpl : public server {
public:
  ServerImpl(const std::string &address, unsigned short port, int threads,
             const server_limits &limits)
      : strand_(asio::make_strand(io_)), acceptor_(strand_), backoff_(strand_), state_(limits) {
    // slot_freed is called from a connection's strand, so the resume is posted to strand_ rather
    // than run directly.
    state_.slot_freed = [this] { asio::post(strand_, [this] { resumeAccepting(); }); };
    asio::error_code ec;
    asio::ip::tcp::resolver resolver(io_);
    const auto results = resolver.resolve(address, std::to_string(port), ec);
    check(ec, "resolve");
    // Only the first resolved endpoint is used.
    const asio::ip::tcp::endpoint endpoint = *results.begin();
    acceptor_.open(endpoint.protocol(), ec);
    check(ec, "open");
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    check(ec, "set_option");
    acceptor_.bind(endpoint, ec);
    check(ec, "bind");
    acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    check(ec, "listen");
    // Binding to port 0 lets the system pick a port, and port_ records the one it chose.
    port_ = acceptor_.local_endpoint(ec).port();
    check(ec, "local_endpoint");
    state_.budget.guardListener(acceptor_.native_handle());
    // The first accept is queued before any worker runs io_, so its handler can only run once the
    // workers start.
    accept();
    // A thread count of zero or less means 8 workers.
    for (int i = 0; i < (threads <= 0 ? 8 : threads); ++i)
      // An error escaping a completion is logged and the worker serves on.
      workers_.emplace_back(
          [this, i] { utility::runWorker(io_, i, true, "http::server::ServerImpl::run"); });
  }

  // io_.stop() makes the workers return and join, so no handler runs while members are destroyed.
  // io_ is declared first, so it outlives the sockets, timers and strands made from it.
  ~ServerImpl() override {
    io_.stop();
    for (auto &worker : workers_)
      worker.join();
  }

  void add_handler(const std::string &pattern, handler_function handler) override {
    state_.handlers.add(pattern, std::move(handler));
  }
  int port() override { return port_; }

private:
  // The acceptor, its backoff timer and waiting_ live on strand_.
  void accept() {
    // Each accepted socket gets a fresh strand, and peer_ receives its remote endpoint. Only one
    // accept is outstanding at a time, because the next one is started only from this handler.
    acceptor_.async_accept(
        asio::make_strand(io_), peer_, [this](asio::error_code ec, asio::ip::tcp::socket socket) {
          // A closed acceptor or an aborted accept ends the accept chain for good.
          if (!acceptor_.is_open() || ec == asio::error::operation_aborted)
            return;
          if (ec) {
            // Out of descriptors, typically: accepting again at once would
            // only fail again, as fast as the workers can run.
            state_.unusual.note("accept failed: " + ec.message());
            // After a failed accept, the next accept starts only when accept_backoff has passed.
            backoff_.expires_after(state_.limits.accept_backoff);
            backoff_.async_wait([this](const asio::error_code &waited) {
              if (waited != asio::error::operation_aborted)
                accept();
            });
            return;
          }
          std::string peer = services::peerKey(peer_.data());
          const auto verdict = state_.budget.take(peer);
          // A connection is started only when the budget takes it. Any other verdict resets the
          // socket at once.
          if (verdict == services::PeerBudget::Verdict::Taken) {
            state_.start(std::make_shared<connection>(std::move(socket), state_, std::move(peer)));
          } else {
            state_.unusual.note("a connection beyond the " +
                                std::to_string(state_.limits.max_connections_per_peer) +
                                " of one peer was refused");
            refuse(socket);
          }
          // After each accept, whether taken or refused, the next accept starts only if there is
          // room.
          acceptWhileRoom();
        });
  }

  void acceptWhileRoom() {
    // While the budget is full, no accept is pending. waiting_ records that resumeAccepting must
    // start the next one.
    if (!state_.budget.full()) {
      accept();
      return;
    }
    // Nothing is taken meanwhile; a connection that ends starts accepting again.
    waiting_ = true;
    state_.unusual.note("all " + std::to_string(state_.limits.max_connections) +
                        " connections are in use, new ones wait");
  }

  void resumeAccepting() {
    // Without the waiting_ test, a freed slot while an accept is already pending would start a
    // second async_accept on peer_.
    if (!waiting_ || state_.budget.full())
      return;
    waiting_ = false;
    accept();
  }

  // A reset rather than an orderly close: this side keeps no closing state.
  static void refuse(asio::ip::tcp::socket &socket) {
    asio::error_code ignored;
    // A zero linger time makes close send a reset.
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
  }

  asio::io_context io_;
  asio::strand<asio::io_context::executor_type> strand_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::endpoint peer_;
  bool waiting_ = false;
  asio::steady_timer backoff_;
  server_state state_;
  int port_ = 0;
  std::vector<std::thread> workers_;
};

} // namespace

reply reply::stock_reply(int status) {
  reply result;
  result.status = status;
  // For 200 and 405 the body is empty, and Content-Length is 0.
  result.content = statusEntry(status).second;
  result.headers = {{"Content-Length", std::to_string(result.content.size())},
                    {"Content-Type", "text/html"}};
  return result;
}

std::string reply::to_text() const {
  // Headers are written in vector order, followed by a blank line and the content.
  std::string text = statusEntry(status).first;
  for (const auto &h : headers)
    text += h.name + ": " + h.value + "\r\n";
  text += "\r\n";
  text += content;
  return text;
}

// Consumes one byte at a time and returns indeterminate until the blank line after the headers.
// For example, "GET / HTTP/1.1", CRLF, CRLF gives method GET, uri "/" and version 1.1.
request_parser::result request_parser::consume(request &req, char byte) {
  const int c = static_cast<unsigned char>(byte);
  switch (static_cast<State>(state_)) {
  case method_start:
    if (!isToken(c))
      return bad;
    req.method.push_back(byte);
    state_ = method;
    return indeterminate;
  case method:
    // The method cannot be empty, because method_start requires one token character first.
    if (c == ' ') {
      state_ = uri;
      return indeterminate;
    }
    if (!isToken(c))
      return bad;
    req.method.push_back(byte);
    return indeterminate;
  case uri:
    // The target may hold any non-control byte, bytes of 128 and above included. Two spaces give
    // an empty uri, which answer later refuses with 400.
    if (c == ' ') {
      state_ = version_h;
      return indeterminate;
    }
    if (isControl(c))
      return bad;
    req.uri.push_back(byte);
    return indeterminate;
  case version_h:
  case version_t_1:
  case version_t_2:
  case version_p: {
    static const char expected[] = {'H', 'T', 'T', 'P'};
    if (c != expected[state_ - version_h])
      return bad;
    ++state_;
    return indeterminate;
  }
  case version_slash:
    if (c != '/')
      return bad;
    req.version_major = req.version_minor = 0;
    state_ = version_major_start;
    return indeterminate;
  case version_major_start:
  case version_major:
    // A dot is taken only after at least one major digit. Likewise, a CR is taken only after at
    // least one minor digit.
    if (c == '.' && state_ == version_major) {
      state_ = version_minor_start;
      return indeterminate;
    }
    if (!isDigit(c))
      return bad;
    appendDigit(req.version_major, c);
    state_ = version_major;
    return indeterminate;
  case version_minor_start:
  case version_minor:
    if (c == '\r' && state_ == version_minor) {
      state_ = expecting_newline_1;
      return indeterminate;
    }
    if (!isDigit(c))
      return bad;
    appendDigit(req.version_minor, c);
    state_ = version_minor;
    return indeterminate;
  case expecting_newline_1:
  case expecting_newline_2:
    if (c != '\n')
      return bad;
    state_ = header_line_start;
    return indeterminate;
  case header_line_start:
    if (c == '\r') {
      state_ = expecting_newline_3;
      return indeterminate;
    }
    // A line starting with a space or tab continues the previous header; before any header exists
    // it is bad.
    if (!req.headers.empty() && (c == ' ' || c == '\t')) {
      state_ = header_lws;
      return indeterminate;
    }
    if (!isToken(c))
      return bad;
    req.headers.push_back({std::string(1, byte), std::string()});
    state_ = header_name;
    return indeterminate;
  case header_lws:
    if (c == '\r') {
      state_ = expecting_newline_2;
      return indeterminate;
    }
    // The leading whitespace of a continuation line is skipped, and the rest is appended with no
    // separator. A value "a" continued by "  b" becomes "ab".
    if (c == ' ' || c == '\t')
      return indeterminate;
    if (isControl(c))
      return bad;
    req.headers.back().value.push_back(byte);
    state_ = header_value;
    return indeterminate;
  case header_name:
    if (c == ':') {
      state_ = space_before_header_value;
      return indeterminate;
    }
    if (!isToken(c))
      return bad;
    req.headers.back().name.push_back(byte);
    return indeterminate;
  case space_before_header_value:
    // Exactly one space must follow the colon, so "X:a" is bad. Any further spaces become part of
    // the value.
    if (c != ' ')
      return bad;
    state_ = header_value;
    return indeterminate;
  case header_value:
    if (c == '\r') {
      state_ = expecting_newline_2;
      return indeterminate;
    }
    if (isControl(c))
      return bad;
    req.headers.back().value.push_back(byte);
    return indeterminate;
  case expecting_newline_3:
    // The parser state is not reset after good, because a connection reads only one request.
    return c == '\n' ? good : bad;
  }
  return bad;
}

bool url_decode(const std::string &in, std::string &out) {
  out.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%') {
      // A '%' needs two more characters; "%4" at the end fails.
      if (i + 3 > in.size())
        return false;
      std::istringstream digits(in.substr(i + 1, 2));
      int value = 0;
      if (!(digits >> std::hex >> value))
        return false;
      out += static_cast<char>(value & 0xff);
      i += 2;
    } else if (in[i] == '+') {
      out += ' ';
    } else {
      out += in[i];
    }
  }
  return true;
}

std::string extension_to_type(const std::string &extension) {
  static const std::map<std::string, std::string> types = {
      {"gif", "image/gif"}, {"htm", "text/html"},     {"html", "text/html"}, {"jpg", "image/jpeg"},
      {"png", "image/png"}, {"svg", "image/svg+xml"}, {"xml", "text/xml"}};
  // Lookup is exact and case-sensitive, so "HTML" and any unknown extension give text/plain.
  const auto it = types.find(extension);
  return it == types.end() ? "text/plain" : it->second;
}

std::unique_ptr<server> server::create(const std::string &address, unsigned short port, int threads,
                                       const server_limits &limits) {
  return std::make_unique<ServerImpl>(address, port, threads, limits);
}

} // namespace http::server

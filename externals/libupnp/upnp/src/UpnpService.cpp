/*
 * Answers SSDP for one IPv4 interface address. A ServiceHandler bound to port 1900 joins the
 * multicast group on that interface, announces ssdp:alive through a MulticastSender when started
 * and ssdp:byebye when stopped, and answers M-SEARCH requests from its classful subnet with
 * unicast replies chosen by search_answers. The record comes from a Provider called anew for each
 * message. UpnpServiceImpl owns an eight-thread IOContext and the handler, and tears down the
 * handler first, then the context.
 */
#include "UpnpService.h"

#include "IOContext.h"
#include "PublishLog.h"

#include <asio.hpp>

#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <cctype>
#include <future>
#include <mutex>

namespace upnp {

class Session {
public:
  virtual ~Session() = default;
};

namespace service {
struct Service {
  std::string type;
  std::string usn;
  std::string location;
  std::string server;
  std::string deviceType;
};
using Provider = std::function<Service()>;
} // namespace service

namespace {

const char *const multicastAddress = "239.255.255.250";
constexpr unsigned short ssdpPort = 1900;
constexpr int maxAge = 1800;
constexpr size_t receiveBufferSize = 8192;
constexpr int maxSendAttempts = 5;

enum class NotificationKind { alive = 1, byebye = 2 };

const char *notificationText(NotificationKind kind) {
  return kind == NotificationKind::alive ? "ssdp:alive" : "ssdp:byebye";
}

void check(const asio::error_code &ec, const char *step) {
  if (ec)
    throw std::system_error(ec, step);
}

std::string trim(const std::string &text) {
  const char *const space = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(space);
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Headers by upper-case key; the first occurrence of a key counts.
std::map<std::string, std::string> parseHeaders(const std::string &datagram) {
  std::map<std::string, std::string> headers;
  size_t start = 0;
  // Only text followed by '\n' is read, so a last line without one is ignored; the '\r' before it
  // is trimmed with other whitespace.
  for (size_t end; (end = datagram.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = trim(datagram.substr(start, end - start));
    if (line.empty())
      continue;
    const auto colon = line.find(':');
    // A line without a colon, such as the request line "M-SEARCH * HTTP/1.1", is kept whole as a
    // key with an empty value and is not upper-cased.
    if (colon == std::string::npos) {
      headers.emplace(line, std::string());
      continue;
    }
    std::string key = trim(line.substr(0, colon));
    // Upper-casing lets "st:" and "St:" find the same "ST" entry; emplace leaves an earlier value
    // in place.
    for (auto &c : key)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!key.empty())
      headers.emplace(std::move(key), trim(line.substr(colon + 1)));
  }
  return headers;
}

// Sends one message at a time to the group, retrying a failed send once a
// second up to five attempts. A newer message replaces the one being retried.
class MulticastSender : public std::enable_shared_from_this<MulticastSender> {
public:
  explicit MulticastSender(asio::io_context &io)
      : group_(asio::ip::make_address_v4(multicastAddress), ssdpPort), socket_(io), retry_(io) {
    asio::error_code ec;
    socket_.open(group_.protocol(), ec);
    check(ec, "open");
  }

  // Each call starts a new generation with zero failures and cancels a pending retry, so
  // completions and timers of the older message see another generation and do nothing.
  void send(std::string message) {
    std::lock_guard lock(mutex_);
    message_ = std::make_shared<const std::string>(std::move(message));
    failures_ = 0;
    ++generation_;
    retry_.cancel();
    transmit();
  }

private:
  // Called with the lock held.
  void transmit() {
    // The handler holds the message's own shared pointer, so the buffer outlives its replacement
    // by a later send, and holds the sender so it lives until the completion runs.
    socket_.async_send_to(asio::buffer(*message_), group_,
                          [self = shared_from_this(), message = message_, generation = generation_](
                              const asio::error_code &ec, size_t) { self->sent(ec, generation); });
  }

  void sent(const asio::error_code &ec, unsigned generation) {
    if (!ec || ec == asio::error::operation_aborted)
      return;
    std::lock_guard lock(mutex_);
    // failures_ counts failed sends of the current message: the first four failures schedule a
    // retry, the fifth gives up, five attempts in all.
    if (generation != generation_ || ++failures_ >= maxSendAttempts)
      return;
    retry_.expires_after(std::chrono::seconds(1));
    retry_.async_wait([self = shared_from_this(), generation](const asio::error_code &ec) {
      if (ec == asio::error::operation_aborted)
        return;
      std::lock_guard lock(self->mutex_);
      // Checked again under the lock, since a newer send may have started after this wait was
      // already due.
      if (generation == self->generation_)
        self->transmit();
    });
  }

  const asio::ip::udp::endpoint group_;
  std::mutex mutex_;
  asio::ip::udp::socket socket_;
  asio::steady_timer retry_;
  std::shared_ptr<const std::string> message_;
  int failures_ = 0;
  unsigned generation_ = 0;
};

// The responder of one interface. Its receive completions and its closing
// run on one strand, so the socket is never used from two threads at once.
class ServiceHandler : public Session, public std::enable_shared_from_this<ServiceHandler> {
public:
  ServiceHandler(asio::io_context &io, const std::string &address, service::Provider provider)
      : strand_(asio::make_strand(io)), socket_(strand_), provider_(std::move(provider)) {
    asio::error_code ec;
    // The address must be dotted IPv4; otherwise std::system_error is thrown without a step name.
    address_ = asio::ip::make_address_v4(address, ec);
    if (ec)
      throw std::system_error(ec);
    netmask_ = class_netmask(address_.to_uint());
    sender_ = std::make_shared<MulticastSender>(io);
    socket_.open(asio::ip::udp::v4(), ec);
    check(ec, "open");
    // Lets other sockets that also ask for it bind port 1900 on the any address; the group is
    // joined on this interface's address only.
    socket_.set_option(asio::socket_base::reuse_address(true), ec);
    check(ec, "set_option");
    socket_.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), ssdpPort), ec);
    check(ec, "bind");
    PUBLISH_LOG(DEBUG, "ServiceHandler::ServiceHandler",
                "upnp: Joining multicast group on " + address_.to_string());
    socket_.set_option(
        asio::ip::multicast::join_group(asio::ip::make_address_v4(multicastAddress), address_), ec);
    check(ec, "set_option");
  }

  void start() {
    send_notification(NotificationKind::alive);
    start_receive();
  }

  // Says goodbye and closes the receive socket; its pending receive ends
  // with operation-aborted.
  void stop() {
    send_notification(NotificationKind::byebye);
    std::promise<void> closed;
    // The close runs on the strand so it cannot overlap a receive completion; waiting keeps the
    // captured this and promise valid until it has run.
    asio::post(strand_, [this, &closed] {
      asio::error_code ignored;
      socket_.close(ignored);
      closed.set_value();
    });
    closed.get_future().wait();
  }

private:
  static std::string line(const std::string &text) { return text + "\r\n"; }

  std::string location(const service::Service &record) const {
    return fill_template(record.location, {{"ip", address_.to_string()}});
  }

  void send_notification(NotificationKind kind) {
    const auto record = provider_();
    const bool alive = kind == NotificationKind::alive;
    std::string message =
        line("NOTIFY * HTTP/1.1") +
        line("HOST: " + std::string(multicastAddress) + ":" + std::to_string(ssdpPort));
    // Only alive carries CACHE-CONTROL, LOCATION, SERVER and BOOTID; a byebye has just HOST, NT,
    // NTS and USN.
    if (alive)
      message += line("CACHE-CONTROL: max-age = " + std::to_string(maxAge)) +
                 line("LOCATION: " + location(record));
    message += line("NT: " + record.type) + line("NTS: " + std::string(notificationText(kind)));
    if (alive)
      message += line("SERVER: " + record.server);
    message += line("USN: " + record.usn);
    if (alive)
      message += line("BOOTID.UPNP.ORG: " + std::to_string(boot_id_));
    message += "\r\n";
    sender_->send(std::move(message));
    PUBLISH_LOG(DEBUG, "ServiceHandler::send_notification",
                "upnp: Sent '" + std::string(notificationText(kind)) + "' notification to " +
                    multicastAddress);
  }

  void start_receive() {
    // One receive at a time fills the member buffer and sender endpoint; the captured shared
    // pointer keeps the handler alive while it is pending.
    socket_.async_receive_from(
        asio::buffer(buffer_), senderEndpoint_,
        [self = shared_from_this()](const asio::error_code &ec, size_t size) {
          self->handle_receive_from(ec, size);
        });
  }

  void handle_receive_from(const asio::error_code &ec, size_t size) {
    // Returning without a new receive ends the loop for good.
    if (ec == asio::error::operation_aborted || !socket_.is_open())
      return;
    if (ec) {
      // A stray error (an ICMP report of an earlier reply, say) must not
      // silence the responder.
      PUBLISH_LOG(ERROR, "ServiceHandler::handle_receive_from", "upnp: receive: " + ec.message());
      start_receive();
      return;
    }
    const auto sender = senderEndpoint_.address();
    PUBLISH_LOG(TRACE, "ServiceHandler::handle_receive_from",
                "Receiving data from: " + sender.to_string());
    // Ignores non-IPv4 senders and those whose address differs from this interface's in the bits
    // of the class mask.
    if (!sender.is_v4() ||
        (address_.to_uint() & netmask_) != (sender.to_v4().to_uint() & netmask_)) {
      PUBLISH_LOG(TRACE, "ServiceHandler::handle_receive_from", "Sender not on same subnet");
      start_receive();
      return;
    }
    std::string target;
    if (search_target(std::string(buffer_.data(), size), target)) {
      const auto record = provider_();
      // MX is not waited for: the answers go out at once.
      for (const auto &[st, usn] :
           search_answers(target, record.type, record.usn, record.deviceType))
        reply(record, st, usn);
    }
    // The next receive starts only after the replies, because reply sends to senderEndpoint_,
    // which a new receive would overwrite.
    start_receive();
  }

  void reply(const service::Service &record, const std::string &st, const std::string &usn) {
    const std::string message =
        line("HTTP/1.1 200 OK") + line("CACHE-CONTROL: max-age = " + std::to_string(maxAge)) +
        line("EXT:") + line("LOCATION: " + location(record)) + line("SERVER: " + record.server) +
        line("ST: " + st) + line("USN: " + usn) +
        line("BOOTID.UPNP.ORG: " + std::to_string(boot_id_)) + "\r\n";
    asio::error_code ec;
    // Sent synchronously from the strand; a failure loses only this answer and is logged.
    socket_.send_to(asio::buffer(message), senderEndpoint_, 0, ec);
    if (ec) {
      PUBLISH_LOG(ERROR, "ServiceHandler::handle_receive_from", "send_to: " + ec.message());
      return;
    }
    PUBLISH_LOG(TRACE, "ServiceHandler::handle_receive_from",
                "Sent reply to: " + senderEndpoint_.address().to_string());
  }

  asio::strand<asio::io_context::executor_type> strand_;
  asio::ip::udp::socket socket_;
  service::Provider provider_;
  asio::ip::address_v4 address_;
  uint32_t netmask_ = 0;
  std::array<char, receiveBufferSize> buffer_{};
  asio::ip::udp::endpoint senderEndpoint_;
  const int boot_id_ = 1;
  std::shared_ptr<MulticastSender> sender_;
};

} // namespace

std::string fill_template(const std::string &text,
                          const std::map<std::string, std::string> &values) {
  std::string result;
  size_t position = 0;
  for (;;) {
    // Text before "{{" and a known key's value are copied; an unknown key is dropped with its
    // braces, and a "{{" without a later "}}" ends the scan with the rest kept verbatim. Example:
    // "a{{x}}b{{y}}c" with x=1 gives "a1bc".
    const auto open = text.find("{{", position);
    const auto close = open == std::string::npos ? open : text.find("}}", open + 2);
    if (close == std::string::npos)
      return result + text.substr(position);
    result += text.substr(position, open - position);
    const auto value = values.find(text.substr(open + 2, close - open - 2));
    if (value != values.end())
      result += value->second;
    position = close + 2;
  }
}

uint32_t class_netmask(uint32_t address) {
  const uint32_t first = address >> 24;
  if (first < 128)
    return 0xff000000u;
  if (first < 192)
    return 0xffff0000u;
  if (first < 224)
    return 0xffffff00u;
  return 0xffffffffu;
}

std::vector<std::pair<std::string, std::string>> search_answers(const std::string &target,
                                                                const std::string &rootType,
                                                                const std::string &uuid,
                                                                const std::string &deviceType) {
  // The root device's answer keeps its plain uuid as USN: devices that
  // search for it rely on that form.
  const std::pair<std::string, std::string> root{rootType, uuid}, self{uuid, uuid},
      typed{deviceType, uuid + "::" + deviceType};
  // ssdp:all gets the root and uuid answers, plus the typed one when a device type is set;
  // otherwise the first matching target wins, so a root type equal to the uuid answers as root.
  if (target == "ssdp:all")
    return deviceType.empty() ? std::vector{root, self} : std::vector{root, self, typed};
  if (target == rootType)
    return {root};
  if (target == uuid)
    return {self};
  if (!deviceType.empty() && target == deviceType)
    return {typed};
  return {};
}

bool search_target(const std::string &datagram, std::string &target) {
  // Case-sensitive over the first eight bytes; a shorter datagram compares unequal. MAN and MX are
  // not checked; only an ST header is needed.
  if (datagram.compare(0, 8, "M-SEARCH") != 0)
    return false;
  const auto headers = parseHeaders(datagram);
  const auto st = headers.find("ST");
  if (st == headers.end())
    return false;
  target = st->second;
  return true;
}

} // namespace upnp

namespace services {

namespace {

class UpnpServiceImpl : public UpnpService {
public:
  // If the handler cannot be built, the exception leaves the constructor and the already running
  // context is destroyed with it.
  UpnpServiceImpl(const std::string &address, upnp::service::Provider provider)
      : context_(utility::IOContext::create(8)),
        handler_(std::make_shared<upnp::ServiceHandler>(context_->context(), address,
                                                        std::move(provider))) {
    handler_->start();
  }

  ~UpnpServiceImpl() override {
    try {
      // A failure in stop is logged, so the handler and context are still released below.
      handler_->stop();
    } catch (const std::exception &e) {
      PUBLISH_LOG(ERROR, "UpnpServiceImpl::~UpnpServiceImpl", e.what());
    }
    handler_.reset();
    // The byebye has been handed to the system before the context stops.
    context_.reset();
  }

private:
  std::shared_ptr<utility::IOContext> context_;
  std::shared_ptr<upnp::ServiceHandler> handler_;
};

} // namespace

std::unique_ptr<UpnpService> UpnpService::create(const std::string &address,
                                                 const std::string &identifier,
                                                 const std::string &location,
                                                 const std::string &type,
                                                 const std::string &deviceType) {
  // The USN is "uuid:" followed by the identifier; all values are copied into the provider, so
  // each call returns the same record.
  auto provider = [usn = "uuid:" + identifier, location, type, deviceType] {
    return upnp::service::Service{type, usn, location, "OS/1.0, UPnP/1.0, Product/1.0", deviceType};
  };
  return std::make_unique<UpnpServiceImpl>(address, std::move(provider));
}

std::vector<std::string> interface_addresses() {
  ifaddrs *list = nullptr;
  if (getifaddrs(&list) != 0)
    throw std::system_error(errno, std::system_category(), "getifaddrs");
  std::vector<std::string> addresses;
  for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
    // Entries without an address, or not IPv4, are skipped, as are loopback addresses below.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
      continue;
    const auto *ipv4 = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
    const asio::ip::address_v4 address(ntohl(ipv4->sin_addr.s_addr));
    if (!address.is_loopback())
      addresses.push_back(address.to_string());
  }
  freeifaddrs(list);
  // A machine with only loopback addresses ends here with an exception rather than an empty list.
  if (addresses.empty())
    throw std::runtime_error("no interface address found");
  return addresses;
}

} // namespace services

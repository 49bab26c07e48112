#pragma once

// SSDP advertising of a hosted endpoint's root device on one IPv4 interface:
// NOTIFY alive at the start and byebye at the end on 239.255.255.250:1900,
// and answers to searches from senders in the same subnet for its type, its
// uuid, its device type or everything ("ssdp:all").

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

class UpnpService {
public:
  // Says goodbye and stops answering.
  virtual ~UpnpService() = default;

  // Answering searches, with the alive notification handed to the system
  // (or being retried), when it returns. Throws std::system_error for an
  // address that is not IPv4 and when a socket step fails ("open",
  // "set_option", "bind"). Every {{ip}} in the location becomes the address.
  // The type is what it announces (the root device); the device type is the
  // one its description names.
  static std::unique_ptr<UpnpService> create(const std::string &address,
                                             const std::string &identifier,
                                             const std::string &location, const std::string &type,
                                             const std::string &deviceType);
};

// The IPv4 addresses of the computer's interfaces, loopback left out, in the
// system's order. Throws std::runtime_error "no interface address found"
// when there is none.
std::vector<std::string> interface_addresses();

} // namespace services

namespace upnp {

// Replaces each {{key}} by its value (unknown keys by nothing); a "{{"
// without a later "}}" ends the replacing.
std::string fill_template(const std::string &text,
                          const std::map<std::string, std::string> &values);

// The netmask of an IPv4 address by its class (host order).
uint32_t class_netmask(uint32_t address);

// The answers (ST, USN) to a search target: for "ssdp:all" one per target
// the device has (root, uuid, device type); for one of those its own; none
// for anything else. The uuid is given with its "uuid:" prefix.
std::vector<std::pair<std::string, std::string>> search_answers(const std::string &target,
                                                                const std::string &rootType,
                                                                const std::string &uuid,
                                                                const std::string &deviceType);

// What a search datagram asks for: the value of its ST header, or nothing
// when it is not an M-SEARCH or has no ST line.
bool search_target(const std::string &datagram, std::string &target);

} // namespace upnp

#include "PeerBudget.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace services {

PeerBudget::Verdict PeerBudget::take(const std::string &peer) {
  std::lock_guard lock(mutex_);
  if (live_ >= budget_.total)
    return Verdict::TotalFull;
  const auto found = perPeer_.find(peer);
  const std::size_t held = found == perPeer_.end() ? 0 : found->second;
  if (held >= budget_.perPeer)
    return Verdict::PeerFull;
  if (found == perPeer_.end())
    perPeer_.emplace(peer, 1);
  else
    ++found->second;
  ++live_;
  return Verdict::Taken;
}

bool PeerBudget::release(const std::string &peer) {
  std::lock_guard lock(mutex_);
  const auto found = perPeer_.find(peer);
  if (found == perPeer_.end())
    return false;
  const bool wasFull = live_ >= budget_.total;
  if (--found->second == 0)
    perPeer_.erase(found);
  --live_;
  return wasFull;
}

bool PeerBudget::full() const {
  std::lock_guard lock(mutex_);
  return live_ >= budget_.total;
}

std::size_t PeerBudget::live() const {
  std::lock_guard lock(mutex_);
  return live_;
}

std::size_t PeerBudget::liveOf(const std::string &peer) const {
  std::lock_guard lock(mutex_);
  const auto found = perPeer_.find(peer);
  return found == perPeer_.end() ? 0 : found->second;
}

std::string peerKey(const sockaddr *address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address == nullptr)
    return {};
  if (address->sa_family == AF_INET) {
    const auto *v4 = reinterpret_cast<const sockaddr_in *>(address);
    return inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? text : std::string();
  }
  if (address->sa_family == AF_INET6) {
    const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(address);
    if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) {
      in_addr v4{};
      std::memcpy(&v4, &v6->sin6_addr.s6_addr[12], sizeof v4);
      return inet_ntop(AF_INET, &v4, text, sizeof text) ? text : std::string();
    }
    return inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text) ? text : std::string();
  }
  return {};
}

} // namespace services

/*
 * Counts a server's live connections under one mutex, in total and per peer key: take refuses a
 * connection at either limit and release undoes one. When a peer reaches its share, or drops below
 * it, the classic BPF filter on the listening socket is rebuilt to list the IPv4 sources now at
 * their share, so the system drops their handshakes. peerKey turns a socket address into the text
 * key the counts use.
 */
#include "PeerBudget.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace services {

void PeerBudget::guardListener(int listener) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // A listener that is not IPv4, or whose address cannot be read, gets no filter; the counts still
  // apply.
  if (::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
      address.ss_family != AF_INET)
    return;
  std::lock_guard lock(mutex_);
  listener_ = listener;
  // Built at once, so peers already at their share are blocked from the start.
  refilterLocked();
}

// A classic socket filter, which an unprivileged process may attach: it
// runs for the packets that reach the listening socket (a new connection's
// handshake) and drops those whose IPv4 source is a peer at its share.
void PeerBudget::refilterLocked() {
  if (listener_ < 0)
    return;
  std::vector<uint32_t> blocked;
  for (const auto &[peer, held] : perPeer_) {
    in_addr address{};
    // Keys that do not parse as IPv4, such as IPv6 peers, stay out of the filter and are refused
    // only after accept.
    if (held >= budget_.perPeer && ::inet_pton(AF_INET, peer.c_str(), &address) == 1)
      blocked.push_back(ntohl(address.s_addr));
  }
  if (blocked.empty()) {
    int none = 0;
    ::setsockopt(listener_, SOL_SOCKET, SO_DETACH_FILTER, &none, sizeof none);
    return;
  }
  // At most total / perPeer peers, far below what an 8-bit jump reaches.
  const auto count = static_cast<unsigned char>(std::min<std::size_t>(blocked.size(), 200));
  std::vector<sock_filter> code;
  code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                          static_cast<uint32_t>(SKF_NET_OFF + 12))); // source address
  // Each comparison jumps past the remaining ones and the accept, landing on the drop. With two
  // sources the program is load, jeq a jt 2, jeq b jt 1, accept, drop: a match on a skips two
  // instructions, on b one; no match falls through to accept.
  for (unsigned char i = 0; i < count; ++i)
    code.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, blocked[i], static_cast<unsigned char>(count - i), 0));
  code.push_back(BPF_STMT(BPF_RET | BPF_K, 0xFFFFFFFFu)); // the whole packet passes
  code.push_back(BPF_STMT(BPF_RET | BPF_K, 0));           // dropped
  const sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
  ::setsockopt(listener_, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program);
}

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
  // Refiltered only on the connection that fills the share: with perPeer 8, the eighth.
  if (held + 1 == budget_.perPeer)
    refilterLocked();
  return Verdict::Taken;
}

bool PeerBudget::release(const std::string &peer) {
  std::lock_guard lock(mutex_);
  const auto found = perPeer_.find(peer);
  if (found == perPeer_.end())
    return false;
  // Read before the decrement, so the caller learns the total had been full and may accept again.
  const bool wasFull = live_ >= budget_.total;
  const bool peerWasAtShare = found->second == budget_.perPeer;
  if (--found->second == 0)
    perPeer_.erase(found);
  --live_;
  // Equality is enough because take never lets a count pass the share; falling below it removes
  // the peer from the filter.
  if (peerWasAtShare)
    refilterLocked();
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

#pragma once

// The connections a LAN server holds, counted per peer address: one host may
// hold only its share of the total, so that it can never shut the others out.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

struct sockaddr;

namespace services {

struct ConnectionBudget {
  // Live connections of all peers together.
  std::size_t total = 64;
  // Live connections of one peer address.
  std::size_t perPeer = 8;
};

class PeerBudget {
public:
  enum class Verdict { Taken, PeerFull, TotalFull };

  explicit PeerBudget(const ConnectionBudget &budget) : budget_(budget) {}

  // From now on keeps a filter on the listening socket (IPv4) that drops
  // the new connections of every peer holding its whole share: the system
  // refuses them before a connection exists, so a peer that keeps reopening
  // costs this side nothing. Without the filter (another family, or the
  // system refuses it) such connections are refused once accepted.
  void guardListener(int listener);
  // Counts a new connection of the peer unless that goes beyond a budget.
  Verdict take(const std::string &peer);
  // One connection of the peer has ended; true when the total was full before.
  bool release(const std::string &peer);
  bool full() const;
  std::size_t live() const;
  std::size_t liveOf(const std::string &peer) const;
  const ConnectionBudget &budget() const { return budget_; }

private:
  // The filter for the peers at their share now; mutex_ held.
  void refilterLocked();

  const ConnectionBudget budget_;
  mutable std::mutex mutex_;
  std::size_t live_ = 0;
  std::map<std::string, std::size_t> perPeer_;
  int listener_ = -1;
};

// The peer's address as the budget counts it: an IPv4 peer seen through an
// IPv6 socket is the same host as over IPv4. Empty for other families.
std::string peerKey(const sockaddr *address);

} // namespace services

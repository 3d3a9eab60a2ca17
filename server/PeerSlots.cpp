/*
 * Holds the host's peerCount just past the last slot in use: Fit narrows it, and each connection
 * request widens it by one.
 */
#include "server/PeerSlots.h"

#include <enet/enet.h>

#include <algorithm>

#include "platform/net/DatagramScan.h"

namespace platform::server {

PeerSlots::PeerSlots(ENetHost* host) : host_(host), capacity_(host->peerCount) { Fit(); }

void PeerSlots::Restore() { host_->peerCount = capacity_; }

void PeerSlots::OnDatagram(const uint8_t* data, size_t size) {
  // Only a datagram addressed to no peer yet can ask for a connection.
  if (size >= 2 && platform::net::DatagramScan::PeerId(data, size) == ENET_PROTOCOL_MAXIMUM_PEER_ID) host_->peerCount = std::min(capacity_, host_->peerCount + 1);
}

void PeerSlots::Fit() {
  size_t used = std::min(host_->peerCount, capacity_);
  while (used > 0 && host_->peers[used - 1].state == ENET_PEER_STATE_DISCONNECTED) --used;
  // With slot 9 the last in use, used is 10 and the walk covers 26 slots, or capacity_ when that
  // is less.
  host_->peerCount = std::min(capacity_, used + kMargin);
}

size_t PeerSlots::walked() const { return host_->peerCount; }

}  // namespace platform::server

#pragma once
// Keeps an ENet host's walks over its peer slots to the slots in use. ENet walks `peerCount`
// slots on every service call and flush and gives a new connection the lowest free slot, so the
// count is held at the highest slot in use plus a margin, and widened by one for each connection
// request before ENet reads it: a request always finds a free slot while the host has one.
// Called on the host's thread only; Restore gives the host back its full count before it goes.

#include <cstddef>
#include <cstdint>

typedef struct _ENetHost ENetHost;

namespace platform::server {

class PeerSlots {
 public:
  static constexpr size_t kMargin = 16;

  explicit PeerSlots(ENetHost* host);
  PeerSlots(const PeerSlots&) = delete;
  PeerSlots& operator=(const PeerSlots&) = delete;

  // A datagram ENet is about to read (from the host's intercept).
  void OnDatagram(const uint8_t* data, size_t size);
  // Narrows the walk to the slots in use and the margin (between service calls).
  void Fit();
  void Restore();
  size_t walked() const;
  size_t capacity() const { return capacity_; }

 private:
  ENetHost* host_;
  size_t capacity_;
};

}  // namespace platform::server

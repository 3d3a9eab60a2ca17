#pragma once
// Storage for a host's outgoing ENet packets, taken back when ENet frees a packet (once its peer
// acked it, or the peer went): sending in steady use allocates no packet data. Used on the
// host's thread only; the pool must outlive the host (ENet frees what it holds on destroy).

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _ENetPacket ENetPacket;

namespace platform::server {

class PacketBuffers {
 public:
  static constexpr size_t kKeptCapacity = 64 * 1024;  // larger storage goes back to the system

  PacketBuffers() = default;
  PacketBuffers(const PacketBuffers&) = delete;
  PacketBuffers& operator=(const PacketBuffers&) = delete;

  // An empty buffer to fill; Wrap hands it to ENet.
  std::vector<uint8_t>& Take();
  // An ENet packet over the buffer Take gave last.
  ENetPacket* Wrap(uint32_t flags);
  size_t made() const { return buffers_.size(); }

 private:
  struct Buffer {
    PacketBuffers* pool;
    std::vector<uint8_t> bytes;
  };
  static void Free(ENetPacket* packet);

  std::vector<std::unique_ptr<Buffer>> buffers_;
  std::vector<Buffer*> free_;
  Buffer* taken_ = nullptr;
};

}  // namespace platform::server

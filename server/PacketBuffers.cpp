/*
 * Lends byte buffers to ENet packets, which point at the bytes instead of copying them, and takes
 * each buffer back through the packet's freeCallback.
 */
#include "server/PacketBuffers.h"

#include <enet/enet.h>

namespace platform::server {

std::vector<uint8_t>& PacketBuffers::Take() {
  if (free_.empty()) {
    buffers_.push_back(std::make_unique<Buffer>(Buffer{this, {}}));
    free_.push_back(buffers_.back().get());
  }
  taken_ = free_.back();
  taken_->bytes.clear();
  return taken_->bytes;
}

ENetPacket* PacketBuffers::Wrap(uint32_t flags) {
  ENetPacket* packet =
      enet_packet_create(taken_->bytes.data(), taken_->bytes.size(), flags | ENET_PACKET_FLAG_NO_ALLOCATE);
  if (!packet) return nullptr;
  // The buffer leaves the free list only here, so a failed create or a Take with no Wrap after it
  // loses nothing.
  free_.pop_back();
  packet->userData = taken_;
  packet->freeCallback = &PacketBuffers::Free;
  taken_ = nullptr;
  return packet;
}

void PacketBuffers::Free(ENetPacket* packet) {
  auto* buffer = static_cast<Buffer*>(packet->userData);
  if (buffer->bytes.capacity() > kKeptCapacity) std::vector<uint8_t>().swap(buffer->bytes);
  buffer->pool->free_.push_back(buffer);
}

}  // namespace platform::server

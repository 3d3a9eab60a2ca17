// Outgoing packet storage is reused once ENet frees a packet.

#include <gtest/gtest.h>
#include <enet/enet.h>

#include "server/PacketBuffers.h"

namespace {

using platform::server::PacketBuffers;

TEST(PacketBuffers, AFreedPacketsStorageCarriesTheNextOne) {
  PacketBuffers pool;
  std::vector<ENetPacket*> inFlight;
  for (int round = 0; round < 3; ++round) {
    for (uint8_t i = 0; i < 4; ++i) {
      std::vector<uint8_t>& bytes = pool.Take();
      bytes.assign(100 + i, i);
      ENetPacket* packet = pool.Wrap(ENET_PACKET_FLAG_RELIABLE);
      ASSERT_NE(packet, nullptr);
      EXPECT_EQ(packet->data, bytes.data()) << "not copied";
      EXPECT_EQ(packet->dataLength, 100u + i);
      inFlight.push_back(packet);
    }
    for (ENetPacket* packet : inFlight) enet_packet_destroy(packet);
    inFlight.clear();
  }
  EXPECT_EQ(pool.made(), 4u);

  // Storage of a very large packet is not kept.
  pool.Take().resize(PacketBuffers::kKeptCapacity + 1);
  enet_packet_destroy(pool.Wrap(0));
  EXPECT_LE(pool.Take().capacity(), PacketBuffers::kKeptCapacity);
}

}  // namespace

// The room shards' reads: a service call reads what waits and stops right after the last datagram
// (its acks then wait for the shard's own send), at most kPerCall a call; the rest, read ahead or
// not, waits for the next call.

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/DatagramReader.h"

namespace servertest {
namespace {

using platform::net::DatagramReader;

class DatagramReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(enet_initialize(), 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    host = enet_host_create(&address, 8, 2, 0, 0);
    ASSERT_NE(host, nullptr);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    enet_socket_get_address(host->socket, &host->address);
    sender = socket(AF_INET, SOCK_DGRAM, 0);
  }
  void TearDown() override {
    close(sender);
    if (host) enet_host_destroy(host);
  }
  // Datagrams no peer sent: ENet drops them once read.
  void SendStray(int count, size_t bytes) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(host->address.port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::vector<char> data(bytes, '\x7f');
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(sendto(sender, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
                static_cast<ssize_t>(data.size()));
    pollfd fd{host->socket, POLLIN, 0};
    ASSERT_EQ(poll(&fd, 1, 5000), 1);
  }

  ENetHost* host = nullptr;
  int sender = -1;
};

TEST_F(DatagramReaderTest, ACallReadsWhatWaitsAndStopsAtTheLast) {
  DatagramReader reader(host);
  struct Case {
    int sent;
    size_t bytes;
  };
  for (const Case c : {Case{1, 40}, Case{10, 40}, Case{200, 200}}) {
    SendStray(c.sent, c.bytes);
    const DatagramReader::Read read = reader.Service();
    EXPECT_EQ(read.datagrams, c.sent) << c.sent;
    EXPECT_TRUE(read.stoppedAtLast) << c.sent;
    EXPECT_FALSE(read.failed) << c.sent;
  }
}

TEST_F(DatagramReaderTest, ADatagramTooLargeForEnetIsDroppedAndTheOthersRead) {
  DatagramReader reader(host);
  SendStray(1, 40);
  SendStray(1, ENET_PROTOCOL_MAXIMUM_MTU + 100);
  SendStray(1, 40);
  const DatagramReader::Read read = reader.Service();
  EXPECT_EQ(read.datagrams, 2);
  EXPECT_FALSE(read.failed);
  EXPECT_TRUE(read.stoppedAtLast);
}

TEST_F(DatagramReaderTest, AFloodIsReadAPieceACall) {
  DatagramReader reader(host);
  const int flood = DatagramReader::kPerCall + 44;
  SendStray(flood, 40);  // small: they fit the smallest receive buffer a system gives
  const DatagramReader::Read first = reader.Service();
  EXPECT_EQ(first.datagrams, DatagramReader::kPerCall);
  EXPECT_TRUE(first.capped);  // more wait: the shard sends, then reads on
  EXPECT_TRUE(first.stoppedAtLast);
  const DatagramReader::Read second = reader.Service();
  EXPECT_EQ(second.datagrams, 44);
  EXPECT_TRUE(second.stoppedAtLast);
  EXPECT_FALSE(second.capped);
}

TEST_F(DatagramReaderTest, AFullCallLeavesTheAcksOfWhatItReadForTheNextSend) {
  ENetHost* client = enet_host_create(nullptr, 1, 2, 0, 0);
  ASSERT_NE(client, nullptr);
  ENetPeer* peer = enet_host_connect(client, &host->address, 2, 0);
  ENetEvent event;
  for (int i = 0; i < 500 && (peer->state != ENET_PEER_STATE_CONNECTED || host->connectedPeers == 0); ++i) {
    enet_host_service(client, &event, 1);
    enet_host_service(host, &event, 1);
  }
  ASSERT_EQ(peer->state, ENET_PEER_STATE_CONNECTED);
  DatagramReader reader(host);
  for (int i = 0; i < DatagramReader::kPerCall + 20; ++i) {
    const uint8_t data[8] = {};
    enet_peer_send(peer, 0, enet_packet_create(data, sizeof data, ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(client);  // a datagram each
  }
  enet_host_flush(host);  // what the handshake left
  const uint32_t sentBefore = host->totalSentPackets;
  const DatagramReader::Read first = reader.Service();
  EXPECT_EQ(first.datagrams, DatagramReader::kPerCall);
  EXPECT_TRUE(first.capped);
  EXPECT_EQ(host->totalSentPackets, sentBefore);  // no datagram of acks alone
  enet_host_flush(host);  // the shard's send
  EXPECT_GT(host->totalSentPackets, sentBefore);
  EXPECT_EQ(reader.Service().datagrams, 20);
  enet_host_destroy(client);
}

}  // namespace
}  // namespace servertest

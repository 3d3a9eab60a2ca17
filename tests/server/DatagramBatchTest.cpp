// What ENet sends while a batch is open leaves when it closes, each datagram whole and in order,
// however many the batch holds; a send outside a batch leaves at once.

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/net/DatagramBatch.h"

namespace servertest {
namespace {

using platform::net::DatagramBatch;

class DatagramBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(enet_initialize(), 0);
    host = enet_host_create(nullptr, 1, 1, 0, 0);
    ASSERT_NE(host, nullptr);
    receiver = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(getsockname(receiver, reinterpret_cast<sockaddr*>(&at), &size), 0);
    to.host = at.sin_addr.s_addr;
    to.port = ntohs(at.sin_port);
  }
  void TearDown() override {
    close(receiver);
    if (host) enet_host_destroy(host);
  }
  // As ENet sends: a header and a body in two buffers.
  void Send(const std::string& head, const std::string& body) {
    ENetBuffer buffers[2] = {{const_cast<char*>(head.data()), head.size()}, {const_cast<char*>(body.data()), body.size()}};
    ASSERT_EQ(enet_socket_send(host->socket, &to, buffers, 2), static_cast<int>(head.size() + body.size()));
  }
  // What has arrived, without waiting for more than `waitMs` for the first.
  std::vector<std::string> Arrived(int waitMs) {
    std::vector<std::string> got;
    pollfd fd{receiver, POLLIN, 0};
    if (poll(&fd, 1, waitMs) != 1) return got;
    char bytes[ENET_PROTOCOL_MAXIMUM_MTU];
    for (ssize_t n; (n = recv(receiver, bytes, sizeof bytes, MSG_DONTWAIT)) >= 0;) got.emplace_back(bytes, n);
    return got;
  }

  ENetHost* host = nullptr;
  int receiver = -1;
  ENetAddress to{};
};

TEST_F(DatagramBatchTest, WhatABatchHoldsLeavesWhenItCloses) {
  DatagramBatch batch(host->socket);
  for (const int count : {3, DatagramBatch::kPerCall + 5}) {
    batch.Open();
    std::vector<std::string> sent;
    for (int i = 0; i < count; ++i) {
      Send("h" + std::to_string(i) + ":", std::string(static_cast<size_t>(i % 7) * 100, 'b'));
      sent.push_back("h" + std::to_string(i) + ":" + std::string(static_cast<size_t>(i % 7) * 100, 'b'));
    }
    if (count <= DatagramBatch::kPerCall) {
      EXPECT_TRUE(Arrived(50).empty());
    }
    batch.Close();
    std::vector<std::string> got;
    while (got.size() < sent.size()) {
      const auto more = Arrived(2000);
      if (more.empty()) break;
      got.insert(got.end(), more.begin(), more.end());
    }
    EXPECT_EQ(got, sent) << count;
    EXPECT_EQ(batch.refused(), 0u);
  }
}

TEST_F(DatagramBatchTest, ASendOutsideABatchLeavesAtOnce) {
  DatagramBatch batch(host->socket);
  batch.Open();
  batch.Close();
  Send("alone", "");
  EXPECT_EQ(Arrived(2000), std::vector<std::string>{"alone"});
}

}  // namespace
}  // namespace servertest

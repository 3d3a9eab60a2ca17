// A pass encodes each shared relay once; a message object reused in a later pass is encoded anew.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/RoomPacket.h"
#include "server/RelayBytes.h"

namespace {

using platform::rooms::Message;
using platform::server::RelayBytes;

std::vector<uint8_t> Encoded(const Message& m) {
  std::vector<uint8_t> bytes;
  platform::net::RoomPacket::AppendMessage(m, bytes);
  return bytes;
}

std::shared_ptr<Message> Call(int i) {
  auto m = std::make_shared<Message>();
  m->kind = platform::rooms::MessageKind::Rpc;
  m->text = "Call" + std::to_string(i);
  m->args.emplace_back(i);
  return m;
}

TEST(RelayBytes, EachRelayIsEncodedOnceAPassAndAReusedOneAnew) {
  RelayBytes relays;
  std::vector<std::shared_ptr<Message>> calls;
  for (int i = 0; i < 1000; ++i) calls.push_back(Call(i));  // past the first table's size
  for (int round = 0; round < 2; ++round)  // every receiver after the first reads the same bytes
    for (const auto& m : calls) {
      const auto bytes = relays.Of(m);
      ASSERT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Encoded(*m)) << m->text;
    }
  EXPECT_EQ(relays.size(), calls.size());

  // The pool writes a released message again: the next pass must not send its old bytes.
  relays.Clear();
  EXPECT_EQ(calls[7].use_count(), 1) << "a cleared pass lets go of its relays";
  calls[7]->text = "Rewritten";
  const auto bytes = relays.Of(calls[7]);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Encoded(*calls[7]));
}

}  // namespace

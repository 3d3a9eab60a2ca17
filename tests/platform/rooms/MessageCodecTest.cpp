#include <gtest/gtest.h>

#include "platform/rooms/MessageCodec.h"
#include "platform/rooms/RoomTypes.h"

using namespace platform;
using namespace platform::rooms;

namespace {

Message Sample() {
  Message m;
  m.kind = MessageKind::Rpc;
  m.actor = 3;
  m.target = -7;
  m.viewId = 3001;
  m.code = static_cast<int32_t>(RpcTarget::Owner);
  m.flags = kFlagOpen | kFlagOnline;
  m.time = 1234.5678;
  m.position = {1, -2, 3.5f};
  m.name = "CharMoveManager";
  m.text = "RPCMoveToVec";
  m.props = {{"a", 1}, {"b", 2.5f}, {"c", true}, {"d", "텍스트"}, {"e", Vector2{4, 5}}, {"f", 0.25}};
  m.extra = {{"gone", Value()}};
  m.args = {Value(), Value(false), Value(-9), Value(1.5f), Value(std::string("x\0y", 3)), Value(Vector2{-1, 1})};
  return m;
}

TEST(MessageCodecTest, RoundTripsEveryFieldAndValueKind) {
  std::vector<uint8_t> bytes;
  const Message m = Sample();
  MessageCodec::Encode(m, bytes);
  Message back;
  ASSERT_TRUE(MessageCodec::Decode(bytes, back));
  EXPECT_EQ(back, m);
}

TEST(MessageCodecTest, RejectsTruncatedPaddedAndUnknownInput) {
  std::vector<uint8_t> bytes;
  MessageCodec::Encode(Sample(), bytes);
  Message out;
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(MessageCodec::Decode(std::span(bytes.data(), n), out)) << n;

  std::vector<uint8_t> padded = bytes;
  padded.push_back(0);
  EXPECT_FALSE(MessageCodec::Decode(padded, out));

  std::vector<uint8_t> badKind = bytes;
  badKind[0] = 0xFF;
  EXPECT_FALSE(MessageCodec::Decode(badKind, out));

  // A list length far beyond the bytes present is refused before anything is reserved.
  Message empty;
  std::vector<uint8_t> small;
  MessageCodec::Encode(empty, small);
  for (int i = 1; i <= 4; ++i) small[small.size() - i] = 0xFF;
  EXPECT_FALSE(MessageCodec::Decode(small, out));
}

}  // namespace

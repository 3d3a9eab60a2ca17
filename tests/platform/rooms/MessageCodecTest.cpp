/*
 * Sends messages through Encode and Decode, expecting equality for sound input and refusal for the
 * rest. Broken input starts as the encoding of a message built here, and is then cut, extended or
 * overwritten in one place. Encode writes oversized tables and values that are not finite without
 * complaint, so refusing them falls to Decode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/rooms/MessageCodec.h"
#include "platform/rooms/RoomTypes.h"

using namespace platform;
using namespace platform::rooms;

namespace {

// Fields get values of their own, so one that the codec drops or mixes up breaks the equality
// check. A field added to Message is covered only once it is set here too. The string with a zero
// byte is built with its length, 3, as it would otherwise end at "x".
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
  // Tries each shorter length from 0 to one byte less than the whole, so a missing tail may not be
  // read as default values.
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
  // Overwrites the last four bytes, the count of the final list. Read as an unsigned 32-bit number
  // they now say 4294967295, with no bytes following.
  for (int i = 1; i <= 4; ++i) small[small.size() - i] = 0xFF;
  EXPECT_FALSE(MessageCodec::Decode(small, out));
}

TEST(MessageCodecTest, RefusesMessagesPastTheLimitsBeforeBuildingThem) {
  std::vector<PropertyTable::Entry> many;
  for (int i = 0; i < 80000; ++i) many.push_back({"k" + std::to_string(i), Value(i)});
  Message big;
  big.kind = MessageKind::SetRoomProps;
  big.props = PropertyTable::FromEntries(std::move(many));
  std::vector<uint8_t> bytes;
  MessageCodec::Encode(big, bytes);
  Message out;
  // The clock starts after encoding, so only the refusal is timed.
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(MessageCodec::Decode(bytes, out));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100));

  Message notFinite = Sample();
  notFinite.args.emplace_back(std::nan(""));
  bytes.clear();
  MessageCodec::Encode(notFinite, bytes);
  EXPECT_FALSE(MessageCodec::Decode(bytes, out));
}

TEST(MessageCodecTest, RepeatedKeysDecodeAsRepeatedSetsWould) {
  Message m;
  m.kind = MessageKind::SetPlayerProps;
  // Counting from 100 keeps the keys from "k100" to "k355" at four characters, so one can be
  // written over another without changing any length in the bytes.
  for (int i = 0; i < 256; ++i) m.props.Set("k" + std::to_string(100 + i), i);
  std::vector<uint8_t> bytes;
  MessageCodec::Encode(m, bytes);
  // Rename every third key to the one before it, in the bytes.
  for (int i = 1; i < 256; i += 3) {
    const std::string key = "k" + std::to_string(100 + i), previous = "k" + std::to_string(99 + i);
    auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    ASSERT_NE(at, bytes.end());
    std::copy(previous.begin(), previous.end(), at);
  }
  Message out;
  ASSERT_TRUE(MessageCodec::Decode(bytes, out));
  PropertyTable expected;
  // The later value wins: "k100" is set to 0 and then, in place of "k101", to 1. The 85 renamed
  // keys leave 171 entries.
  for (int i = 0; i < 256; ++i) expected.Set("k" + std::to_string(i % 3 == 1 ? 99 + i : 100 + i), i);
  EXPECT_EQ(out.props, expected);
}

}  // namespace

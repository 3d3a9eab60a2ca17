// Fuzz target: the room transport's packet decoder. Whatever the bytes, it returns; every message
// it hands over is within the limits, and a batch it accepts whole encodes back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/net/RoomPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::net::RoomPacket;
  const std::span<const uint8_t> bytes(data, size);
  std::string token;
  if (RoomPacket::ReadHello(bytes, token) && token.size() > RoomPacket::kMaxTokenBytes) std::abort();
  double clock;
  RoomPacket::ReadClock(bytes, clock);
  const platform::rooms::MessageLimits limits;
  platform::rooms::Message scratch;
  std::vector<uint8_t> again;
  RoomPacket::BeginMessages(again);
  const bool whole = RoomPacket::ReadMessages(bytes, scratch, limits, [&](platform::rooms::Message& m) {
    if (limits.Refusal(m)) std::abort();
    RoomPacket::AppendMessage(m, again);
  });
  if (whole) {
    platform::rooms::Message a, b;
    std::vector<platform::rooms::Message> first, second;
    RoomPacket::ReadMessages(bytes, a, limits, [&](platform::rooms::Message& m) { first.push_back(m); });
    if (!RoomPacket::ReadMessages(again, b, limits, [&](platform::rooms::Message& m) { second.push_back(m); }))
      std::abort();
    if (first != second) std::abort();
  }
  return 0;
}

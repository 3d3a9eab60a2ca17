/*
 * Builds and parses the packets with shifts, so the layout does not depend on the host's byte
 * order. A sender calls BeginMessages once and then AppendMessage for each message on the same
 * buffer, while Hello and Clock make a whole packet in one call. The readers check the type byte
 * and the lengths before they use a payload, and return false on a mismatch.
 */
#include "platform/net/RoomPacket.h"

#include <cmath>
#include <cstring>

#include "platform/rooms/MessageCodec.h"

namespace platform::net {

namespace {

void PutU32(uint32_t v, std::vector<uint8_t>& out) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

void RoomPacket::BeginMessages(std::vector<uint8_t>& out) {
  out.clear();
  out.push_back(kMessages);
}

void RoomPacket::AppendMessage(const platform::rooms::Message& m, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  // The length is known only after the codec has run, so four zero bytes hold its place: at = 1
  // and a 10-byte message turn bytes 1 to 4 into 10, 0, 0, 0.
  PutU32(0, out);
  platform::rooms::MessageCodec::Encode(m, out);
  const uint32_t size = static_cast<uint32_t>(out.size() - at - 4);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(size >> (8 * i));
}

void RoomPacket::Hello(const std::string& token, std::vector<uint8_t>& out) {
  out.clear();
  out.push_back(kHello);
  PutU32(static_cast<uint32_t>(token.size()), out);
  out.insert(out.end(), token.begin(), token.end());
}

void RoomPacket::Clock(double seconds, std::vector<uint8_t>& out) {
  out.clear();
  out.push_back(kClock);
  uint64_t bits;
  std::memcpy(&bits, &seconds, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

bool RoomPacket::ReadHello(std::span<const uint8_t> packet, std::string& token) {
  if (packet.size() < 5 || packet[0] != kHello) return false;
  const uint32_t size = GetU32(packet.data() + 1);
  // The token must fill the packet exactly: 3 bytes of token make a packet of 8, and one more byte
  // fails.
  if (size > kMaxTokenBytes || size != packet.size() - 5) return false;
  token.assign(reinterpret_cast<const char*>(packet.data() + 5), size);
  return true;
}

bool RoomPacket::ReadClock(std::span<const uint8_t> packet, double& seconds) {
  if (packet.size() != 9 || packet[0] != kClock) return false;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= uint64_t(packet[1 + i]) << (8 * i);
  std::memcpy(&seconds, &bits, sizeof bits);
  // `seconds` is already overwritten when NaN or infinity is refused, so go by the return value.
  return std::isfinite(seconds);
}

bool RoomPacket::ReadMessages(std::span<const uint8_t> packet, platform::rooms::Message& scratch,
                              const platform::rooms::MessageLimits& limits,
                              const std::function<void(platform::rooms::Message&)>& each) {
  if (packet.empty() || packet[0] != kMessages) return false;
  size_t at = 1;
  while (at < packet.size()) {
    if (packet.size() - at < 4) return false;
    const uint32_t size = GetU32(packet.data() + at);
    at += 4;
    // Must come before subspan, which is undefined past the end.
    if (size > packet.size() - at) return false;
    scratch.Reset();
    if (!platform::rooms::MessageCodec::Decode(packet.subspan(at, size), scratch, limits)) return false;
    at += size;
    each(scratch);
  }
  return true;
}

}  // namespace platform::net

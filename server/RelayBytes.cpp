/*
 * Finds a message's encoded bytes by its address, in an open-addressed table with linear probing.
 * The encodings lie end to end in bytes_ and a slot keeps an offset, not a pointer, so entries
 * stay right when bytes_ moves as it grows.
 */
#include "server/RelayBytes.h"

#include <algorithm>

#include "platform/net/RoomPacket.h"

namespace platform::server {

namespace {

constexpr size_t kFirstSlots = 256;

size_t Hash(const platform::rooms::Message* m) {
  const auto bits = reinterpret_cast<uintptr_t>(m);
  return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20);
}

}  // namespace

RelayBytes::Slot& RelayBytes::SlotOf(const platform::rooms::Message* m) {
  const size_t mask = slots_.size() - 1;
  for (size_t i = Hash(m) & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.generation != generation_ || s.message == m) return s;
  }
}

void RelayBytes::Grow() {
  std::vector<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.generation == generation_) SlotOf(s.message) = s;
}

std::span<const uint8_t> RelayBytes::Of(const std::shared_ptr<const platform::rooms::Message>& m) {
  // Keeps the table at most half full, so SlotOf's probe meets a free slot and ends: the first
  // message makes 256 slots, the 129th makes 512.
  if ((held_.size() + 1) * 2 > slots_.size()) Grow();
  Slot& s = SlotOf(m.get());
  if (s.generation != generation_) {
    s = {m.get(), generation_, static_cast<uint32_t>(bytes_.size()), 0};
    platform::net::RoomPacket::AppendMessage(*m, bytes_);
    s.length = static_cast<uint32_t>(bytes_.size() - s.at);
    held_.push_back(m);
  }
  return {bytes_.data() + s.at, s.length};
}

void RelayBytes::Clear() {
  if (held_.empty()) return;
  held_.clear();
  bytes_.clear();
  // Moving the generation on frees the slots without touching them.
  if (++generation_ == 0) {  // wrapped: no slot may read as this pass's
    std::fill(slots_.begin(), slots_.end(), Slot{});
    generation_ = 1;
  }
}

}  // namespace platform::server

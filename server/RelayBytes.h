#pragma once
// A shard pass's relays as encoded: each message several peers share is encoded once, the first
// time a peer's packet takes it, and its bytes are copied into every later packet. The table is
// flat and kept from pass to pass (a generation tells this pass's entries), so a steady pass
// allocates nothing. Used on the shard's thread only; Clear ends the pass.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rooms/Message.h"

namespace platform::server {

class RelayBytes {
 public:
  // The bytes of `m` as a packet's message; valid until the next call or Clear.
  std::span<const uint8_t> Of(const std::shared_ptr<const platform::rooms::Message>& m);
  // Forgets this pass's relays and lets go of them.
  void Clear();
  size_t size() const { return held_.size(); }

 private:
  struct Slot {
    const platform::rooms::Message* message = nullptr;
    uint32_t generation = 0;  // the slot is in use this pass when it matches generation_
    uint32_t at = 0, length = 0;
  };
  Slot& SlotOf(const platform::rooms::Message* m);
  void Grow();

  std::vector<Slot> slots_;  // open addressing, a power of two in size
  uint32_t generation_ = 1;
  std::vector<uint8_t> bytes_;
  // Held through the pass: no other message takes a relay's address meanwhile.
  std::vector<std::shared_ptr<const platform::rooms::Message>> held_;
};

}  // namespace platform::server

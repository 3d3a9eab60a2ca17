// Fuzz target: the room message decoder. Whatever the bytes, decoding returns, stays within the
// limits, and a message it accepts encodes back to bytes that decode to the same message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/rooms/MessageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::rooms::MessageCodec;
  platform::rooms::Message m;
  if (!MessageCodec::Decode(std::span(data, size), m)) return 0;
  if (platform::rooms::MessageLimits().Refusal(m)) std::abort();
  std::vector<uint8_t> again;
  MessageCodec::Encode(m, again);
  platform::rooms::Message back;
  if (!MessageCodec::Decode(again, back) || !(back == m)) std::abort();
  return 0;
}

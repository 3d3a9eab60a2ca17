#pragma once
// Base64 of RFC 4648: the standard alphabet (A-Z a-z 0-9 + /) with '=' padding, as the engine's
// Convert.ToBase64String writes it. Decoding skips white space (as Convert.FromBase64String does)
// and refuses any other character, a length that is not a multiple of 4, or misplaced padding.

#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::data {

class Base64 {
 public:
  static std::string Encode(ByteSpan data);
  static std::string Encode(std::string_view data) { return Encode(AsBytes(data)); }
  static Result<Bytes> Decode(std::string_view text);
};

}  // namespace platform::data

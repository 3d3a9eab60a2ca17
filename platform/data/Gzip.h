#pragma once
// Gzip streams (RFC 1952) with zlib. Decompression of damaged, truncated or oversized input is an
// error value, never a crash; the output size is capped to refuse decompression bombs.

#include <cstddef>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::data {

class Gzip {
 public:
  static constexpr size_t kDefaultMaxOutput = 64u << 20;  // 64 MiB

  // One gzip member holding `data`. `level` 0..9, or -1 for zlib's default.
  static Bytes Compress(ByteSpan data, int level = -1);
  // The content of one or more concatenated gzip members. Errors: not gzip, damaged data, a
  // checksum or length mismatch, input that stops early, bytes after the stream that are not
  // another member, or more than `maxOutput` bytes of output.
  static Result<Bytes> Decompress(ByteSpan data, size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace platform::data

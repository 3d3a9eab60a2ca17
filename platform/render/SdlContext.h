#pragma once
// Process-wide start of the SDL parts we use. Each call is idempotent and thread-safe; the
// libraries stay up until the process exits.

#include "platform/data/Result.h"

namespace platform::render {

class SdlContext {
 public:
  static data::Status EnsureVideo();  // needs a display driver (dummy in tests)
  static data::Status EnsureTtf();
};

}  // namespace platform::render

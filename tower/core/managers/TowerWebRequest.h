#pragma once
// The tower's web request routine: a GET polled once a frame. No answer (no network, a time-out,
// an address that is not set) logs "Network error - code : <error>" and runs `failed`; any answer
// runs `success` and then `result` with the answer. Addresses are never logged (they may carry a key).

#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/http/Response.h"

namespace brisora {

class TowerWebRequest {
 public:
  using Result = std::function<void(const platform::http::Response&)>;
  using Done = std::function<void()>;

  // Run as a routine of the asking component; the callbacks die with it.
  static platform::Routine Get(std::string url, Result result, Done success, Done failed);
};

}  // namespace brisora

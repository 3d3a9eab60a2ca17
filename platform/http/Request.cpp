#include "platform/http/Request.h"

namespace platform::http {

void Request::Cancel() {
  cancelled_.store(true, std::memory_order_relaxed);
  callback_ = nullptr;
}

void Request::Finish(Response r) {
  response_ = std::move(r);
  done_ = true;
  if (cancelled()) return;
  Callback cb = std::move(callback_);
  callback_ = nullptr;
  if (cb) cb(response_);
}

}  // namespace platform::http

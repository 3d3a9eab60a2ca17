#pragma once
// A request under way: poll done() once a frame, or take the callback. Both happen on the main
// loop, in a frame after the request was made. Cancel() drops the callback (the answer is then
// never delivered).

#include <atomic>
#include <functional>
#include <memory>

#include "platform/http/Response.h"

namespace platform::http {

class Request {
 public:
  using Callback = std::function<void(const Response&)>;

  explicit Request(Callback done) : callback_(std::move(done)) {}

  bool done() const { return done_; }
  const Response& response() const { return response_; }
  void Cancel();
  bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  // Main loop: stores the answer and calls the callback once.
  void Finish(Response r);

 private:
  Callback callback_;
  Response response_;
  bool done_ = false;
  std::atomic<bool> cancelled_{false};  // also read by the worker that would fetch it
};

using RequestHandle = std::shared_ptr<Request>;

}  // namespace platform::http
